/*
 * Drives the in-match display from two sources of events, the rhythm context and the shared CVP
 * event system. Init fetches the match data, fills the widgets and subscribes, while Awake wires
 * the buttons and OnDestroy undoes both. Stage values start the opening countdown, the title card
 * and the finish banner, and the show-time events start and stop the later countdown. Timed pieces
 * run as coroutines whose handles are kept, so a newer stage can stop them. Widgets are tested
 * before use, so a scene may leave some of them out.
 */
#include "match_flow/Gameplay/GameUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/ChildWidget.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Gameplay/SFXPlayer.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/VerticalLayoutGroup.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "screens/Scene/Templates/SongCardTemplate.h"
#include "screens/UI/Common/SongCard.h"

namespace MatchFlow {

namespace {

// Seconds of lead before the first note: four countdown steps end two seconds before it.
constexpr float kCountdownLead = 4;
// The start-of-game countdown subtracts this on top of the lead, while the countdown to the end of
// a stage uses the lead alone and finishes right on that end.
constexpr float kCountdownTail = 2;
// Each step lasts one second, so this has to stay equal to kCountdownLead for the steps to fill
// the lead exactly.
constexpr int32_t kCountdownSteps = 4;
// The title card shows 6 s after the intro starts, for 4 s, and takes 2 s to fade out.
constexpr float kTitleCardDelay = 6;
constexpr float kTitleCardShown = 4;
constexpr float kTitleCardFade = 2;

// The card's difficulty for the asset's difficulty text; anything unknown reads as the easiest.
LiveContent::SongDifficulty DifficultyOf(const std::string& text) {
    // The match is exact and case-sensitive, so "hard" reads as Easy.
    if (text == "Normal") return LiveContent::SongDifficulty::Medium;
    if (text == "Hard") return LiveContent::SongDifficulty::Hard;
    return LiveContent::SongDifficulty::Easy;
}

// A countdown length as whole steps; a value with no integer form counts no step.
int32_t WholeSteps(float duration) {
    // Converting a float outside the integer range is undefined, so NaN, infinities and huge
    // values are turned away before the cast. 3.7 gives 3, and a negative result makes the
    // countdown loop run no step.
    if (!std::isfinite(duration)) return 0;
    const float truncated = std::trunc(duration);
    // The largest int32 rounds up to 2147483648 as a float, which no longer fits, hence >= and not
    // >.
    if (truncated >= static_cast<float>(std::numeric_limits<int32_t>::max())) return 0;
    if (truncated <= static_cast<float>(std::numeric_limits<int32_t>::min())) return 0;
    return static_cast<int32_t>(truncated);
}

// The chart's notes, less those the match cannot play (such as the tutorial's meta notes off the lanes):
// they are never hit, so counting them would keep the accuracy from ever reaching 100%.
int32_t ChartNoteCount(const Rhythm::RhythmContext& rhythm) {
    // Gives 0 while no chart is loaded, which OnTileStatusChanged takes as not counted yet.
    if (!rhythm.songNotes()) return 0;
    return rhythm.songNotes()->noteCount() - rhythm.playableNotes().ignoredCount();
}

}  // namespace

// Fills in the widgets the scene did not assign and leaves the assigned ones alone. Awake attaches
// click handlers to the buttons present at that moment, so a back button made here responds only
// if it exists before Awake. No skip button is made here, and the code using it copes without one.
void GameUI::CreateMissingWidgets() {
    engine::Transform* parent = transform();
    if (!_countdownTimer) {
        _countdownTimer = AddChildWidget<engine::ui::VisualState>(parent, "CountdownTimer");
        // These names must match the ones CountdownTimer sets: the numbers 3 to 1 as text, then
        // "Dance".
        _countdownTimer->setStateNames({"3", "2", "1", "Dance"});
    }
    if (!_backButton) _backButton = AddChildWidget<engine::ui::Button>(parent, "BackButton");
    if (!_accuracyText) _accuracyText = AddChildWidget<engine::ui::Text>(parent, "AccuracyText");
    if (!_comboText) _comboText = AddChildWidget<engine::ui::Text>(parent, "ComboText");
    if (!_progressBar) _progressBar = AddChildWidget<engine::ui::Slider>(parent, "ProgressBar");
    if (!_scoreDisplay) {
        engine::GameObject* block = engine::GameObject::Create("ScoreDisplay");
        block->transform()->SetParent(parent);
        // The score display works on the same rhythm context as this object.
        _scoreDisplay = block->AddComponent<CVPScoreDisplay>(sharedContext());
        _scoreDisplay->_totalScoreText =
            AddChildWidget<engine::ui::Text>(block->transform(), "TotalScoreText");
        _scoreDisplay->_streakText = AddChildWidget<engine::ui::Text>(block->transform(), "StreakText");
    }
    if (!_textFinish) {
        _textFinish = AddChildWidget<engine::ui::Image>(parent, "TextFinish");
        _textFinish->gameObject()->SetActive(false);
    }
    if (!_rankingUI) {
        // Prefabs are registered by name, so the template is added just once even if another
        // ranking list has already needed it.
        if (!engine::Prefabs::Has(RankItemTemplate))
            engine::Prefabs::Register(RankItemTemplate, &RankItem::BuildDefault);
        _rankingUI = AddChildWidget<CVPRankingUI>(parent, "RankingUI");
        engine::GameObject* rows = engine::GameObject::Create("Rows");
        rows->transform()->SetParent(_rankingUI->transform());
        rows->AddComponent<engine::RectTransform>()->setSizeDelta({300, 300});
        rows->AddComponent<engine::ui::VerticalLayoutGroup>();
        _rankingUI->_rankingContainer = rows->transform();
        _rankingUI->_rankItemTemplate = engine::Prefab(RankItemTemplate);
    }
    if (!_songCard) {
        engine::GameObject* card = engine::GameObject::Create(Screens::SongCardTemplate::Name);
        card->transform()->SetParent(parent);
        // BuildCard has to run before the lookup below, which expects it to have put the SongCard
        // component on the object.
        Screens::SongCardTemplate::BuildCard(*card);
        _songCard = card->GetComponent<Screens::SongCard>();
    }
}

void GameUI::Awake() {
    RhythmBehaviour::Awake();
    if (_countdownTimer) _countdownTimer->gameObject()->SetActive(false);
    if (_backButton) _backButton->onClick += engine::Delegate<>(this, &GameUI::OnBackButtonClicked);
    if (_skipButton) _skipButton->onClick += engine::Delegate<>(this, &GameUI::OnSkipButtonClicked);
}

// Events go first, so no callback reaches a half-dismantled display. The finish pulse is killed by
// hand because it loops without end.
void GameUI::OnDestroy() {
    Unsubscribe();
    if (_backButton) _backButton->onClick -= engine::Delegate<>(this, &GameUI::OnBackButtonClicked);
    if (_skipButton) _skipButton->onClick -= engine::Delegate<>(this, &GameUI::OnSkipButtonClicked);
    if (_finishPulse) _finishPulse->Kill();
    _titleCardRoutine.Stop();
    _hideSongCardRoutine.Stop();
    RhythmBehaviour::OnDestroy();
}

// Does nothing without a context. Without CVP match data the display still runs, but the ranking
// is not initialised and the combo text is not updated.
void GameUI::Init() {
    RhythmBehaviour::Init();
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    _matchData = Match::CVPExtensions::cvpMatchData(*rhythm);
    SetupSongCard();
    Subscribe();
    if (_scoreDisplay) _scoreDisplay->Init();
    if (_rankingUI && _matchData) _rankingUI->Initialize(_matchData->GetRankingData());
    if (_progressBar) _progressBar->setValue(0);
    if (_textFinish) _textFinish->gameObject()->SetActive(false);
    // May still be 0 here if the chart is not loaded yet, in which case the first tile change
    // counts again.
    _totalTiles = ChartNoteCount(*rhythm);
    _hitTiles = 0;
}

void GameUI::Subscribe() {
    // Init may run more than once. The flag keeps handlers from being added twice, which would
    // count each hit double.
    if (_subscribed) return;
    _subscribed = true;
    auto& events = Match::CVPEventSystem::Events();
    events.OnStartIntro += engine::Delegate<>(this, &GameUI::OnStartIntro);
    // Show time starting has two handlers: this one counts down to the end of the current stage,
    // the next plays the sound.
    events.OnStartShowTime += engine::Delegate<>(this, &GameUI::ShowCountdownTimer);
    events.OnStartShowTime += engine::Delegate<>(this, &GameUI::OnStartShowTime);
    events.OnStopShowTime += engine::Delegate<>(this, &GameUI::HideCountdownTimer);
    Rhythm::RhythmContext* rhythm = context();
    rhythm->OnTileStatusChange += engine::Delegate<Rhythm::TileContext&>(this, &GameUI::OnTileStatusChanged);
    rhythm->OnGameScoreChange += engine::Delegate<int32_t>(this, &GameUI::OnScoreChanged);
    events.OnRankChange +=
        engine::Delegate<const std::vector<Match::RankData>&>(this, &GameUI::OnRankChanged);
    events.OnTileHitSound += engine::Delegate<const Match::TileHitSoundData&>(this, &GameUI::OnTileHitSound);
    rhythm->OnMetaChanged +=
        engine::Delegate<const std::string&, const std::string&>(this, &GameUI::OnMetaChanged);
}

// Mirrors Subscribe line by line, so a handler added there needs its removal here. Clearing the
// flag lets a later Init subscribe again.
void GameUI::Unsubscribe() {
    Rhythm::RhythmContext* rhythm = context();
    if (!_subscribed || !rhythm) return;
    _subscribed = false;
    auto& events = Match::CVPEventSystem::Events();
    events.OnStartIntro -= engine::Delegate<>(this, &GameUI::OnStartIntro);
    events.OnStartShowTime -= engine::Delegate<>(this, &GameUI::ShowCountdownTimer);
    events.OnStartShowTime -= engine::Delegate<>(this, &GameUI::OnStartShowTime);
    events.OnStopShowTime -= engine::Delegate<>(this, &GameUI::HideCountdownTimer);
    rhythm->OnTileStatusChange -= engine::Delegate<Rhythm::TileContext&>(this, &GameUI::OnTileStatusChanged);
    rhythm->OnGameScoreChange -= engine::Delegate<int32_t>(this, &GameUI::OnScoreChanged);
    events.OnRankChange -=
        engine::Delegate<const std::vector<Match::RankData>&>(this, &GameUI::OnRankChanged);
    events.OnTileHitSound -= engine::Delegate<const Match::TileHitSoundData&>(this, &GameUI::OnTileHitSound);
    rhythm->OnMetaChanged -=
        engine::Delegate<const std::string&, const std::string&>(this, &GameUI::OnMetaChanged);
}

void GameUI::ShowSkipButton(std::function<void()> onSkipToResult) {
    if (_skipButton) _skipButton->gameObject()->SetActive(true);
    // Replaces an action still waiting from an earlier call, so a click runs just the latest one.
    _onSkipToResult = std::move(onSkipToResult);
}

void GameUI::HideSkipButton() {
    if (_skipButton) _skipButton->gameObject()->SetActive(false);
    // Dropping the action also releases what it captured.
    _onSkipToResult = nullptr;
}

void GameUI::OnSkipButtonClicked() {
    if (_skipButton) _skipButton->gameObject()->SetActive(false);
    // Cleared before it is called, so it runs once per offer, and an action that shows the button
    // again does not have its new action wiped.
    const auto action = std::exchange(_onSkipToResult, nullptr);
    if (action) action();
}

void GameUI::OnBackButtonClicked() {
    if (_gameFlowController) _gameFlowController->EndGame().Forget();
}

void GameUI::SetScoreDisplayActive(bool active) {
    if (_scoreDisplay) _scoreDisplay->gameObject()->SetActive(active);
}

void GameUI::SetRankingSystemActive(bool active) {
    if (_rankingUI) _rankingUI->gameObject()->SetActive(active);
}

void GameUI::OnRankChanged(const std::vector<Match::RankData>& rankings) {
    if (_rankingUI) _rankingUI->UpdateRanking(rankings);
}

void GameUI::ResetSequence() {
    if (_matchData) _matchData->ResetSequence();
}

void GameUI::OnStartIntro() {
    engine::Debug::Log("GameUI.OnStartIntro called");
}

void GameUI::OnStartShowTime() {
    SFXPlayer::PlayShowTimeSound();
}

// Reacts to the "stage" key alone: "outro" shows the banner, "intro" starts the countdown,
// applause and title card, and "action" clears the card away. Show time is not handled here, since
// it arrives through the event system.
void GameUI::OnMetaChanged(const std::string& key, const std::string& value) {
    if (key != "stage") return;
    if (value == "outro") ShowFinishBanner();
    if (value == "intro") {
        ShowCountdownAtStartGame();
        SFXPlayer::PlayCrowdApplauseSound();
        _titleCardRoutine.Stop();
        _titleCardRoutine = StartCoroutine([this] { return TitleCard(); });
    }
    if (value == "action") HideSongCardOnAction();
}

void GameUI::SetupSongCard() {
    if (!_songCard) return;
    // Hidden before the data is tested, so a card without game data stays out of sight. TitleCard
    // is what shows it.
    _songCard->gameObject()->SetActive(false);
    if (!_gameData) return;
    _songCard->Setup(_gameData->SongTitle, _gameData->SongArtist, DifficultyOf(_gameData->SongDifficulty),
                     _gameData->SongTempo, _gameData->SongCoverImage);
}

// Stopping the routine first means that an action stage within 6 s of the intro keeps the card
// from appearing at all. If it is visible and not already fading, it fades now: with action at 8 s
// it is gone at 10 s, not 12 s.
void GameUI::HideSongCardOnAction() {
    _titleCardRoutine.Stop();
    if (_songCard && _songCard->gameObject()->activeSelf() && !_hideSongCardRoutine.IsRunning())
        StartHidingSongCard();
}

void GameUI::StartHidingSongCard() {
    if (!_songCard) return;
    _songCard->PlayFadeOutAnimation();
    _hideSongCardRoutine = StartCoroutine([this] { return HideSongCard(); });
}

// Counted from the intro, the card fades in at 6 s, begins to fade out at 10 s and is hidden at 12
// s.
engine::Task<void> GameUI::TitleCard() {
    co_await engine::Delay(kTitleCardDelay);
    if (!_songCard) co_return;
    _songCard->gameObject()->SetActive(true);
    _songCard->PlayFadeInAnimation();
    co_await engine::Delay(kTitleCardShown);
    // The hiding runs as a routine of its own, so stopping the title card does not cut a fade
    // short and leave the card active. The test keeps a fade in progress from starting over.
    if (!_hideSongCardRoutine.IsRunning()) StartHidingSongCard();
    co_await engine::Delay(kTitleCardFade);
}

// Waits out the fade animation, then deactivates the card so that activeSelf tells
// HideSongCardOnAction there is nothing left to hide.
engine::Task<void> GameUI::HideSongCard() {
    co_await engine::Delay(kTitleCardFade);
    if (_songCard) _songCard->gameObject()->SetActive(false);
}

// Brings the banner in from transparent and 0.7 size to full over 1.2 s, then lets it pulse.
void GameUI::ShowFinishBanner() {
    engine::ui::Image* banner = _textFinish.get();
    if (!banner) return;
    banner->gameObject()->SetActive(true);
    banner->setColor({1, 1, 1, 0});
    engine::Transform* transform = banner->transform();
    transform->setLocalScale({0.7f, 0.7f, 0.7f});
    // Tweens from an earlier showing are ended before new ones start, since both would drive the
    // same colour and scale. The pulse is killed through its own handle.
    engine::Tweens::Kill(banner->gameObject());
    if (_finishPulse) _finishPulse->Kill();
    engine::Tweens::Fade(banner, 1, 1.2f)->SetEase(engine::Ease::OutCubic);
    engine::Tweens::Scale(transform, {1, 1, 1}, 1.2f)
        ->SetEase(engine::Ease::OutBack, 0.5f)
        .OnComplete([self = engine::Ref<GameUI>(this), transform] {
            // The pulse starts only once the scale-in is done, because both write the same scale.
            // The Ref is tested as this object may be gone by then. Yoyo goes from 1 to 1.05 in
            // 0.8 s and back in another 0.8 s, without end.
            if (!self) return;
            self->_finishPulse = engine::Tweens::Scale(transform, {1.05f, 1.05f, 1.05f}, 0.8f);
            self->_finishPulse->SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
        });
}

void GameUI::ShowCountdownAtStartGame() {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->songNotes() || rhythm->songNotes()->notes.empty() || rhythm->nLanes() < 1) return;
    const auto& notes = rhythm->songNotes()->notes;
    // Lanes are numbered from 1. Null entries and notes off the lanes are passed over, as the
    // player cannot hit them and a countdown to one would point at nothing.
    const auto first = std::find_if(notes.begin(), notes.end(), [lanes = rhythm->nLanes()](const auto& note) {
        return note && note->lane >= 1 && note->lane <= lanes;
    });
    if (first == notes.end()) return;
    _countdownRoutine.Stop();
    // With the first playable note at 12 s the wait is 6 s, and the four steps run from 6 s to 10
    // s, two seconds ahead of the note. A note at 6 s or earlier gets no countdown.
    const float wait = (*first)->time - kCountdownLead - kCountdownTail;
    if (wait > 0) StartCountdown(kCountdownSteps, wait);
}

// Counts down to the end of the current stage, provided another stage other than the outro follows
// and the end lies before the end of the audio.
void GameUI::ShowCountdownTimer() {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    // A stage with nothing after it is treated like one followed by the outro.
    const auto stage = rhythm->GetMetaLogic("stage");
    if (!stage || !stage->nextMeta || stage->nextMeta->value == "outro") return;
    _countdownRoutine.Stop();
    if (!stage->currentMeta) return;
    const float endTime = stage->currentMeta->endTime();
    if (endTime >= rhythm->audioDuration) return;
    // With the stage ending at 40 s and the song at 30 s the wait is 6 s, so the four steps end
    // exactly at 40 s.
    StartCountdown(kCountdownSteps, endTime - rhythm->audioTime() - kCountdownLead);
}

void GameUI::StartCountdown(int32_t countFrom, float duration) {
    _countdownRoutine =
        StartCoroutine([this, countFrom, duration] { return CountdownTimer(countFrom, duration); });
}

void GameUI::HideCountdownTimer() {
    // Stopping the routine freezes the display on its current step, so it has to be hidden
    // separately.
    _countdownRoutine.Stop();
    if (_countdownTimer) _countdownTimer->gameObject()->SetActive(false);
}

engine::Task<void> GameUI::CountdownTimer(int32_t countFrom, float duration) {
    if (_countdownTimer) _countdownTimer->gameObject()->SetActive(false);
    // A duration longer than the count is waited out before the full count. Otherwise the count
    // starts at once, with the duration's whole seconds as its steps: 3.7 gives three steps, "2",
    // "1" and "Dance", and 0 or less gives none.
    if (duration > static_cast<float>(countFrom))
        co_await engine::Delay(duration);
    else
        countFrom = WholeSteps(duration);
    if (!_countdownTimer) co_return;
    _countdownTimer->gameObject()->SetActive(true);
    for (; countFrom > 0; --countFrom) {
        // A count of 4 shows 3, 2, 1 and then "Dance" for step 0. The sound receives the same step
        // number.
        const int32_t step = countFrom - 1;
        _countdownTimer->SetState(step == 0 ? std::string("Dance") : std::to_string(step));
        SFXPlayer::PlayCountdownSound(step);
        co_await engine::Delay(1);
    }
    _countdownTimer->gameObject()->SetActive(false);
}

void GameUI::OnTileStatusChanged(Rhythm::TileContext& tile) {
    // The match scene loads its chart after the behaviours are initialised; count its notes once they are
    // there.
    if (_totalTiles == 0 && context()) _totalTiles = ChartNoteCount(*context());
    // Accuracy changes only with a touch, while the progress bar is refreshed on each status
    // change, hit or not.
    if (tile.Status() == Rhythm::TileStatus::Touching) {
        ++_hitTiles;
        RefreshAccuracy();
    }
    RefreshProgress();
}

void GameUI::RefreshAccuracy() {
    // The test also prevents a division by zero while the chart is uncounted. 45 hits out of 60
    // notes read "75.0%".
    if (!_accuracyText || _totalTiles <= 0) return;
    const float accuracy = static_cast<float>(_hitTiles) / static_cast<float>(_totalTiles) * 100.0f;
    _accuracyText->setText(fmt::format("Accuracy: {:.1f}%", accuracy));
}

void GameUI::RefreshProgress() {
    Rhythm::RhythmContext* rhythm = context();
    if (!_progressBar || !rhythm) return;
    const float progress = rhythm->audioDuration > 0 ? rhythm->audioTime() / rhythm->audioDuration : 0;
    // Finiteness is tested first because clamp does not remove NaN. A song without a duration
    // shows 0.
    _progressBar->setValue(std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f);
}

// The score itself is ignored. Its change is just the moment to read the current streak again from
// the match data.
void GameUI::OnScoreChanged(int32_t) {
    if (!_matchData || !_comboText) return;
    _comboText->setText(fmt::format("Combo: {}", _matchData->SpacebarPerfectStreak()));
}

void GameUI::OnTileHitSound(const Match::TileHitSoundData& data) {
    engine::Debug::Log(
        fmt::format("GameUI.OnTileHitSound called - ToleranceIndex: {}, IsInShowTime: {}, Streak: {}",
                    data.ToleranceIndex, data.IsInShowTime ? "True" : "False", data.Streak));
    // Tolerance index and streak are handed on for the sound, and IsInShowTime appears in the log
    // line alone.
    SFXPlayer::PlayTapTileSound(data.ToleranceIndex, data.Streak);
    engine::Debug::Log("GameUI.OnTileHitSound - PlayTapTileSound called");
}

}  // namespace MatchFlow
