/*
 * Plays out a matchmaking whose opponents are already known. Setup fills the song card and user
 * bars from the game params and the flow's player list but hides them, and WaitAndStartGame
 * reveals them step by step before handing the params back to the flow. Three pieces of work run
 * alongside with separate lifetimes: the reveal sequence, stopped through _cts, the text loop,
 * stopped through its own token source, and the music fade, stopped by killing its tween.
 * Coroutines and tween callbacks hold Refs, because the screen or its parts may be destroyed while
 * they wait.
 */
#include "screens/UI/Screens/FindMatchScreen.h"

#include <utility>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Async/Waits.h"
#include "platform/Events/Delegate.h"
#include "platform/Tween/Tweens.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Profile/Profile.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Screens/GoToScreen.h"

namespace Screens {

namespace {

using GameEventTracking = GameSettings::GameEventTracking;

// Counts as not done when the profile or its tutorial section is missing.
bool IsTopicDone(TutorialTopic topic) {
    const Profile* profile = PlayerProfile::Get();
    return profile && profile->Tutorial && profile->Tutorial->IsTopicDone(topic);
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void FindMatchScreen::Awake() {
    KViewBaseView::Awake();
    _instance = this;
    if (_cancelButton)
        _cancelButton->onClick += engine::Delegate<>(this, &FindMatchScreen::OnCancelButtonClicked);
}

void FindMatchScreen::OnDestroy() {
    // Clears the pointer only if it still names this screen, so destroying an old one cannot
    // unregister another that has since run Awake.
    if (_instance.get() == this) _instance = nullptr;
    StopTextAnimation();
    if (_cancelButton)
        _cancelButton->onClick -= engine::Delegate<>(this, &FindMatchScreen::OnCancelButtonClicked);
    KViewBaseView::OnDestroy();
}

engine::Task<> FindMatchScreen::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (_bottomBar) _bottomBar->SetActive(false);
    if (_data && _data->GameParams && _songCard) {
        const MatchFlow::GameParams& params = *_data->GameParams;
        _songCard->Setup(params.SongTitle, params.SongArtist, params.SongDifficulty, params.SongTempo,
                         params.SongCoverImage);
        SetActive(_songCard.get(), false);
    }
    for (size_t i = 0; i < _userBars.size(); ++i) {
        UserBar* bar = _userBars[i].get();
        if (!bar) continue;
        // Bar, player and loading effect share one index: slot 0 is the player, slots 1 and 2 are
        // the bots.
        if (_gameFlowController && i < _gameFlowController->PlayerInfoList.size())
            bar->Setup(_gameFlowController->PlayerInfoList[i]);
        SetActive(bar, false);
        if (i < _vfxLoading.size() && _vfxLoading[i]) {
            _vfxLoading[i]->gameObject()->SetActive(true);
            // RevealBot shrinks the effect to zero width and deactivates it, so both must be
            // undone here for the screen to be shown again.
            _vfxLoading[i]->setLocalScale({1, 1, 1});
        }
    }
    // Not a coroutine: everything above runs at the call itself, and the base class's task is
    // returned for the caller to await.
    return KViewBaseView::Setup(std::move(detail));
}

void FindMatchScreen::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    PlayLobbyMusic().Forget();
    // Ends any loop left from an earlier show; otherwise two loops would write different steps to
    // the same labels.
    StopTextAnimation();
    _matchmakingTextAnimationCts = std::make_shared<engine::CancellationTokenSource>();
    AnimateMatchingText(_matchmakingTextAnimationCts->token()).Forget();
}

void FindMatchScreen::OnBeforeHide() {
    KViewBaseView::OnBeforeHide();
    StopTextAnimation();
    FadeOutMusic();
}

void FindMatchScreen::StopTextAnimation() {
    if (!_matchmakingTextAnimationCts) return;
    _matchmakingTextAnimationCts->Cancel();
    _matchmakingTextAnimationCts.reset();
}

engine::Task<void> FindMatchScreen::AnimateMatchingText(engine::CancellationToken token) {
    const engine::Ref<FindMatchScreen> self(this);
    // The step wraps 0, 1, 2, 3, 0, so at 0.5 seconds a step the full cycle takes 2 seconds. The
    // screen is checked again after each delay, before its labels are touched.
    for (size_t step = 0; !token.IsCancellationRequested(); step = (step + 1) % MatchingTexts.size()) {
        if (!self) co_return;
        for (const auto& label : _textMatchmaking) {
            if (label) label->setText(MatchingTexts[step]);
        }
        co_await engine::Delay(TextStepSeconds, engine::DelayType::DeltaTime, token);
    }
}

// Plays the start clip once while fading it in, then swaps in the looping clip when the first has
// ended.
engine::Task<void> FindMatchScreen::PlayLobbyMusic() {
    if (!_audioSourceBgm || !_audioClipBgmStart || !_audioClipBgmLoop) co_return;
    const engine::Ref<FindMatchScreen> self(this);
    engine::AudioSource* source = _audioSourceBgm.get();
    source->setClip(_audioClipBgmStart);
    source->setLoop(false);
    source->setVolume(0);
    source->Play();
    const engine::Ref<engine::AudioSource> music(source);
    if (_bgmFadeMotionHandle) _bgmFadeMotionHandle->Kill();
    _bgmFadeMotionHandle = engine::Tweens::To(0, 1, 1, [music](float volume) {
        if (music) music->setVolume(volume);
    });
    _bgmFadeMotionHandle->SetLink(this);
    co_await engine::Tweens::AwaitCompletion(_bgmFadeMotionHandle);
    // Also ends when the audio source is destroyed, so the wait cannot hang on a missing source;
    // the check below then leaves.
    co_await engine::WaitUntil([music] { return !music || !music->isPlaying(); });
    if (!self || !music) co_return;
    music->setClip(_audioClipBgmLoop);
    music->setLoop(true);
    music->setVolume(1);
    music->Play();
}

void FindMatchScreen::FadeOutMusic() {
    // The fade-in must be killed first, or both tweens would set the volume in opposite
    // directions.
    if (_bgmFadeMotionHandle) _bgmFadeMotionHandle->Kill();
    _bgmFadeMotionHandle.reset();
    if (!_audioSourceBgm || !_audioSourceBgm->isPlaying()) return;
    const engine::Ref<engine::AudioSource> music(_audioSourceBgm.get());
    // Starts from the current volume: a fade-in cut short at 0.4 goes down from 0.4 without a
    // jump.
    auto fade = engine::Tweens::To(music->volume(), 0, 0.5f, [music](float volume) {
        if (music) music->setVolume(volume);
    });
    fade->OnComplete([music] {
        if (music) music->Stop();
    });
}

// Waits a random 1 to 3 seconds, then swaps the slot's loading effect for its user bar.
// Cancellation leaves as an exception, which passes through WaitAndStartGame and so keeps it from
// reaching FinishFindMatch.
engine::Task<void> FindMatchScreen::RevealBot(size_t slot, engine::CancellationToken token) {
    co_await engine::Delay(engine::Random::Range(MinBotWait, MaxBotWait), engine::DelayType::DeltaTime,
                           token);
    if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
    engine::Transform* vfx = slot < _vfxLoading.size() ? _vfxLoading[slot].get() : nullptr;
    UserBar* bar = slot < _userBars.size() ? _userBars[slot].get() : nullptr;
    const engine::Ref<UserBar> barRef(bar);
    if (!vfx) {
        SetActive(bar, true);
        co_return;
    }
    engine::Tweens::Kill(vfx);
    const engine::Ref<engine::Transform> vfxRef(vfx);
    const engine::Vector3 scale = vfx->localScale();
    // Only the width shrinks; y and z keep their scale. The tween is not awaited, so the next
    // bot's wait begins while this effect is still closing, and the bar appears when the tween
    // completes.
    engine::Tweens::Scale(vfx, {0, scale.y, scale.z}, 0.3f)
        ->SetEase(engine::Ease::InQuad)
        .OnComplete([vfxRef, barRef] {
            if (barRef) barRef->gameObject()->SetActive(true);
            if (vfxRef) vfxRef->gameObject()->SetActive(false);
        });
}

// Needs _data and its GameParams to be set, which WaitAndStartGame checks before calling. Solo
// games and fewer than two cached bot configs log nothing.
void FindMatchScreen::LogFoundAll() const {
    const auto& params = *_data->GameParams;
    const auto& slots = Match::BotMatchmakingService::cachedBotConfigs;
    if (params.IsSolo || slots.size() < 2) return;
    const auto idOf = [](const std::shared_ptr<Match::BotConfig>& slot) {
        return slot ? slot->BotId() : std::string();
    };
    const std::string difficulty = BalancyDataBindingExtensions::GetDisplayName(params.SongDifficulty);
    GameEventTracking::CoreloopMatchMakings::LogMatchmakingFoundAll(
        idOf(slots[0]), idOf(slots[1]), params.SongId, difficulty, PlayerProfile::Level());
    // Holds only between the two tutorials: the first gameplay tutorial is done, the one against
    // bots is not.
    if (!IsTopicDone(TutorialTopic::GameplayPvPTutorial) && IsTopicDone(TutorialTopic::FirstGameplayTutorial))
        GameEventTracking::FTUEEvents::LogS2MatchmakingFoundAll(
            idOf(slots[0]), idOf(slots[1]), idOf(slots[0]), params.SongId, params.SongTitle, difficulty);
}

engine::Task<void> FindMatchScreen::WaitAndStartGame() {
    if (!_data || !_data->GameParams) co_return;
    const engine::Ref<FindMatchScreen> self(this);
    const auto params = _data->GameParams;
    if (IsTopicDone(TutorialTopic::GameplayPvPTutorial) && _bottomBar) _bottomBar->SetActive(true);
    _cts = std::make_shared<engine::CancellationTokenSource>();
    const engine::CancellationToken token = _cts->token();
    // One branch is a temporary, so the conditional yields a copy of the list, kept alive by the
    // reference. Later changes to the flow's list do not reach this loop.
    const auto& players =
        _gameFlowController ? _gameFlowController->PlayerInfoList : std::vector<Match::MatchPlayerInfo>{};
    // Starts at 1 to skip the player. The ids are appended to the shared params, the same object
    // that FinishFindMatch receives at the end.
    for (size_t i = 1; i <= 2 && i < players.size(); ++i)
        params->DancerIds.push_back(players[i].Dancer);
    if (!_userBars.empty()) SetActive(_userBars[0].get(), true);
    SetActive(_songCard.get(), true);
    if (_songCard) {
        if (params->SongPlayType == Match::SongPlayType::specific) {
            _songCard->PlayFadeInAnimation();
        } else {
            _songCard->PlayShuffleAnimation();
            // This delay takes no token, so a cancel during the shuffle takes effect at the check
            // in RevealBot.
            co_await engine::Delay(_songCard->ShuffleDuration());
        }
    }
    co_await RevealBot(1, token);
    co_await RevealBot(2, token);
    if (!self) co_return;
    LogFoundAll();
    if (_bottomBar) _bottomBar->SetActive(false);
    co_await engine::Delay(FinalWait, engine::DelayType::DeltaTime, token);
    if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
    // From here on, a cancel click finds no token source, as the sequence has no waits of its own
    // left to stop.
    _cts.reset();
    if (_gameFlowController) co_await _gameFlowController->FinishFindMatch(params);
}

void FindMatchScreen::OnCancelButtonClicked() {
    const std::string songId = _data && _data->GameParams ? _data->GameParams->SongId : std::string();
    GameEventTracking::CoreloopMatchMakings::LogMatchmakingCancel("cancel_button_clicked", songId,
                                                                  PlayerProfile::Level());
    // Stops the reveal sequence before the flow is told and the home screen opens.
    if (_cts) _cts->Cancel();
    if (_gameFlowController) _gameFlowController->CancelFindMatch();
    GoToScreen::Home();
}

}  // namespace Screens
