/*
 * Turns phase requests into clips: the phase methods pick a dance from their list and pass it
 * through PlayPhase to Play, which sets the clip's start position and speed. Init must come first,
 * since it fills the lists, finds the clip player and subscribes Prepare to the context's prepare
 * event. Prepare gathers the segments that PlayNormal searches by note time. The tempo and its
 * reference time are shared state: SetCurrentTempo writes them and Play reads them to place a clip
 * against the song clock.
 */
#include "match_flow/Stage/DanceController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/Events/BotScoreHitData.h"
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"
#include "match_flow/Stage/Follower.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Text/AsciiCase.h"
#include "platform/Util/Random.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaInfo.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

namespace MatchFlow {
namespace {

constexpr float kCrossFade = 0.25f;

// A style that is not an integer counts as style 0.
int32_t ParseStyle(const std::string& value) {
    int32_t style = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), style);
    // The end check rejects trailing characters, so "3" gives 3 while "3a" gives 0.
    return error == std::errc() && end == value.data() + value.size() ? style : 0;
}

// The first segment whose end lies after t (a note at a segment's very end belongs to the next); -1 for none.
int32_t SegmentAt(const std::vector<std::shared_ptr<Rhythm::MetaInfo>>& infos, float t) {
    // The first match wins, so the segments need to be in time order: with ends at 10 and 20, t =
    // 10 gives 1 and t = 25 gives -1.
    for (int32_t i = 0; i < static_cast<int32_t>(infos.size()); ++i) {
        if (infos[i]->endTime() > t) return i;
    }
    return -1;
}

const Match::DanceConfig::DanceAnimation* RandomOf(const AnimationList& list) {
    if (list.empty()) return nullptr;
    // A single dance needs no draw, which leaves the shared random sequence to the rest of the match.
    if (list.Animations.size() == 1) return &list.Animations.front();
    return &list.Animations[engine::Random::Range(0, static_cast<int32_t>(list.Animations.size()))];
}

}  // namespace

DanceController::~DanceController() {
    Unsubscribe();
}

void DanceController::Init(engine::GameObject* dancerObject, const Match::DanceConfig& danceConfig,
                           std::shared_ptr<Rhythm::RhythmContext> context) {
    // Must run before _context is replaced, because it removes the handler from the context still
    // held; a second Init then leaves none on the old one.
    Unsubscribe();
    _context = std::move(context);
    _idleDances = CreateAnimationList(danceConfig.IdleDances);
    _normalDances = CreateAnimationList(danceConfig.NormalDances);
    _showTimeDances = CreateAnimationList(danceConfig.ShowTimeDances);
    _winDances = CreateAnimationList(danceConfig.WinDances);
    _loseDances = CreateAnimationList(danceConfig.LoseDances);
    if (_context) _context->OnGamePrepare += engine::Delegate<>(this, &DanceController::Prepare);
    if (!dancerObject) return;

    engine::Transform* model = dancerObject->transform();
    model->SetParent(transform(), false);
    model->setLocalPosition({0, 0, 0});
    model->setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    _animationPlayer = dancerObject->GetComponent<engine::ClipPlayer>();
    if (!_animationPlayer) _animationPlayer = dancerObject->AddComponent<engine::ClipPlayer>();

    if (_shadowFollower) {
        engine::Transform* hips = FindChildWithNameContaining(model, "hips");
        _shadowFollower->Target = hips ? hips : model;
    }
}

void DanceController::Unsubscribe() {
    if (_context) _context->OnGamePrepare -= engine::Delegate<>(this, &DanceController::Prepare);
}

void DanceController::Prepare() {
    _actionMetaInfos.clear();
    _danceStyleMetaInfos.clear();
    if (!_context) return;
    if (const auto stage = _context->GetMetaLogic("stage")) {
        std::copy_if(stage->infos.begin(), stage->infos.end(), std::back_inserter(_actionMetaInfos),
                     [](const auto& info) { return info->value == "action"; });
    }
    if (const auto style = _context->GetMetaLogic("danceStyle")) _danceStyleMetaInfos = style->infos;
}

float DanceController::CurrentAudioTime() const {
    return _context ? _context->audioTime() : 0;
}

float DanceController::Play(const DanceAnimation& danceAnimation, bool ignoreFragmentTime) {
    // The dance's tempo is a divisor below, so zero or less is refused and the running clip
    // carries on.
    if (!_animationPlayer || !danceAnimation.Clip || danceAnimation.Tempo <= 0) return 0;
    const engine::AnimationClip& clip = danceAnimation.Clip->Clip;
    // A clip with exactly one event starts at that event's time, otherwise at 0. With audio time
    // 12.5, TempoInitTime 2 and a 4-second clip, fmod(10.5, 4) then adds 2.5.
    float start = clip.events.size() == 1 ? clip.events.front().time : 0;
    // The clip's position follows the song clock from the tempo's beat reference.
    if (!ignoreFragmentTime && clip.length > 0)
        start += std::fmod(CurrentAudioTime() - TempoInitTime, clip.length);

    _state = _animationPlayer->Play(clip, kCrossFade);
    _state->SetTime(start);
    // A dance of tempo 120 played at 130 runs at about 1.08, so an 8-second clip is reported below
    // as about 7.4 seconds.
    _state->SetSpeed(static_cast<float>(_currentTempo) / static_cast<float>(danceAnimation.Tempo));
    _currentClipTempo = danceAnimation.Tempo;
    return _state->Speed() != 0 ? clip.length / _state->Speed() : 0;
}

void DanceController::SetCurrentTempo(int32_t tempo) {
    _currentTempo = tempo;
    // The running clip changes speed but keeps its position; the new TempoInitTime takes effect at
    // the next Play.
    if (_state && _currentClipTempo > 0) {
        _state->SetSpeed(static_cast<float>(tempo) / static_cast<float>(_currentClipTempo));
    }
    TempoInitTime = CurrentAudioTime();
}

float DanceController::PlayPhase(Phase phase, const DanceAnimation* dance, bool ignoreFragmentTime) {
    // The phase changes even when there is no dance to play, so later phase checks see the
    // request, not the clip on screen.
    _phase = phase;
    return dance ? Play(*dance, ignoreFragmentTime) : 0;
}

float DanceController::PlayIdle() {
    // A run of misses doesn't restart the idle clip, and a miss doesn't interrupt show time.
    if (_phase == Phase::Idle || _phase == Phase::ShowTime) return 0;
    return PlayPhase(Phase::Idle, _idleDances.CurrentAnim(), false);
}

float DanceController::PlayNormal(float noteTimeAppear, bool isSpacebar) {
    // A plain hit needs DanceAtSpace off and a phase other than Normal or ShowTime, such as Idle;
    // a spacebar hit skips these tests and picks a dance anew each time.
    if (!isSpacebar &&
        (GameSettings::GameConfig::DanceAtSpace || _phase == Phase::Normal || _phase == Phase::ShowTime)) {
        return 0;
    }
    // Notes past the last action segment, or a chart without any, fall back to segment 0.
    const int32_t segment = std::max(SegmentAt(_actionMetaInfos, noteTimeAppear), 0);
    const int32_t styleAt = SegmentAt(_danceStyleMetaInfos, noteTimeAppear);
    _currentDanceStyle = styleAt < 0 ? 0 : ParseStyle(_danceStyleMetaInfos[styleAt]->value);
    return PlayPhase(Phase::Normal, _normalDances.GetAnim(_currentDanceStyle, segment), false);
}

float DanceController::StartShowTime() {
    if (_phase == Phase::ShowTime) return 0;
    if (_playerIndicator) _playerIndicator->gameObject()->SetActive(false);
    const DanceAnimation* dance = _showTimeDances.GetCurrentAnimAndPrepareNext();
    engine::Debug::LogFormat("Start show time: {}", dance && dance->Clip
                                                        ? std::string_view(dance->Clip->Clip.name)
                                                        : std::string_view());
    // Passing true keeps the song clock from shifting the start, so the clip begins at its single
    // event or at 0.
    return PlayPhase(Phase::ShowTime, dance, true);
}

float DanceController::StopShowTime() {
    if (_phase != Phase::ShowTime) return 0;
    if (_playerIndicator) _playerIndicator->gameObject()->SetActive(true);
    return PlayPhase(Phase::Normal, _normalDances.CurrentAnim(), false);
}

float DanceController::PlayWinAnim() {
    return PlayPhase(Phase::Win, RandomOf(_winDances), false);
}

float DanceController::PlayLoseAnim() {
    return PlayPhase(Phase::Lose, RandomOf(_loseDances), false);
}

void DanceController::PlayHitVFX(const Match::BotScoreHitData& data) {
    // With ComboAtSpace on, hits other than spacebar hits show nothing, not even a miss.
    if (GameSettings::GameConfig::ComboAtSpace && !data.IsSpacebar) return;
    if (!_wowTextVFXPlayer) return;
    if (data.Score == 0) {
        _wowTextVFXPlayer->PlayMiss();
        return;
    }
    if (data.IsSpacebar && data.Streak >= 1) _wowTextVFXPlayer->UpdateStreakText(data.Streak);
    _wowTextVFXPlayer->Play(data.ToleranceIndex, data.IsSpacebar, true);
}

AnimationList DanceController::CreateAnimationList(const std::vector<DanceAnimation>& list) {
    AnimationList copy;
    copy.Animations = list;
    return copy;
}

engine::Transform* DanceController::FindChildWithNameContaining(engine::Transform* parent,
                                                                const std::string& nameContains) {
    // The parent's own name is not tested, and a match deep under the first child wins over a
    // matching second child.
    if (!parent) return nullptr;
    const std::string wanted = engine::AsciiCase::Lower(nameContains);
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (engine::AsciiCase::Lower(child->gameObject()->name()).find(wanted) != std::string::npos)
            return child;
        if (engine::Transform* found = FindChildWithNameContaining(child, nameContains)) return found;
    }
    return nullptr;
}

}  // namespace MatchFlow
