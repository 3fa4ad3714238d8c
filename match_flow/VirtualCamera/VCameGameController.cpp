/*
 * Turns song and match events into camera sequences. Init subscribes to the events, Start plays
 * the intro, and the handlers then build a sequence from a preset or switch cameras directly.
 * Intro, show time, outro and preview share one slot, _vCamSequence: NewSequence fills it, the
 * Append methods add shots, and then it is played. The short return to the play camera runs
 * outside any sequence, so it has its own cancellation source, _ctsInteractive, and looks at
 * _isInOutro after its wait.
 */
#include "match_flow/VirtualCamera/VCameGameController.h"

#include <algorithm>
#include <utility>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match_flow/VirtualCamera/Tweener.h"
#include "platform/Async/Waits.h"
#include "platform/UI/Animator.h"
#include "platform/Util/Random.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaInfo.h"

namespace MatchFlow {
namespace {

using MetaHandler = engine::Delegate<const std::string&, const std::string&>;

// How long the pre-play camera shows as show time ends.
constexpr float kPreInteractiveSeconds = 0.5f;

}  // namespace

void VCameGameController::Init() {
    RhythmBehaviour::Init();
    auto& events = Match::CVPEventSystem::Events();
    events.OnStartShowTime += engine::Delegate<>(this, &VCameGameController::SwitchToPerformance);
    events.OnStopShowTime += engine::Delegate<>(this, &VCameGameController::SwitchToInteractive);
    if (Rhythm::RhythmContext* rhythm = context()) {
        rhythm->OnMetaChanged += MetaHandler(this, &VCameGameController::OnMetaChanged);
        rhythm->OnAfterSeek += engine::Delegate<float>(this, &VCameGameController::OnAfterSeek);
    }
}

void VCameGameController::Start() {
    RhythmBehaviour::Start();
    PlayIntro().Forget();
}

void VCameGameController::OnDestroy() {
    if (Rhythm::RhythmContext* rhythm = context()) {
        auto& events = Match::CVPEventSystem::Events();
        events.OnStartShowTime -= engine::Delegate<>(this, &VCameGameController::SwitchToPerformance);
        events.OnStopShowTime -= engine::Delegate<>(this, &VCameGameController::SwitchToInteractive);
        rhythm->OnMetaChanged -= MetaHandler(this, &VCameGameController::OnMetaChanged);
        rhythm->OnAfterSeek -= engine::Delegate<float>(this, &VCameGameController::OnAfterSeek);
    }
    KillSequence();
    _ctsInteractive.Cancel();
    RhythmBehaviour::OnDestroy();
}

VirtualCameraBase* VCameGameController::SwitchVCam(std::string_view vCamId) {
    return VCamSwitcher ? VCamSwitcher->SwitchVCam(vCamId) : nullptr;
}

float VCameGameController::GetVCamDuration(const GameSettings::CameraConfig& cameraConfig) const {
    // Zero counts as a set duration and means no hold. With -1 and a first animator state 2.5
    // seconds long the result is 2.5; without an animator it stays -1, which the shot also treats
    // as no hold.
    if (cameraConfig.Duration >= 0 || !VCamSwitcher) return cameraConfig.Duration;
    const VirtualCameraBase* camera = VCamSwitcher->GetVCamById(cameraConfig.VCamId);
    const auto* animator = camera ? camera->GetComponent<engine::Animator>() : nullptr;
    if (!animator || animator->states().empty()) return cameraConfig.Duration;
    return animator->states().front().length;
}

void VCameGameController::KillSequence() {
    if (_vCamSequence) _vCamSequence->Kill();
    _vCamSequence.reset();
}

VCamSequence& VCameGameController::NewSequence() {
    KillSequence();
    _vCamSequence = VCamSequence::Create(VCamSwitcher);
    _vCamSequence->KillOn(GetCancellationTokenOnDestroy());
    return *_vCamSequence;
}

// The Append methods use _vCamSequence unchecked, so NewSequence must have run before them.
void VCameGameController::AppendShot(const GameSettings::CameraConfig& config) {
    _vCamSequence->Append(
        VCamTweener::Do(config.VCamId, GetVCamDuration(config), config.VCamSpeedFactor, config.Delay));
}

void VCameGameController::AppendInteractiveShot(float duration) {
    _vCamSequence->Append(VCamTweener::Do(kInteractive, duration, 1, 0));
}

void VCameGameController::AppendShots(const std::vector<GameSettings::CameraConfig>& configs, bool shuffled) {
    if (!shuffled) {
        for (const GameSettings::CameraConfig& config : configs)
            AppendShot(config);
        return;
    }
    // Each shot gets a uniform random key; the stored list keeps its order.
    std::vector<std::pair<float, const GameSettings::CameraConfig*>> keyed;
    keyed.reserve(configs.size());
    for (const GameSettings::CameraConfig& config : configs)
        keyed.emplace_back(engine::Random::value(), &config);
    // Keys 0.7, 0.2 and 0.5 for shots A, B and C give the order B, C, A. Only pointers into the
    // list are sorted, and they are used up before the method returns.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : keyed)
        AppendShot(*entry.second);
}

engine::Task<void> VCameGameController::PlayIntro() {
    auto& events = Match::CVPEventSystem::Events();
    // Announced before the wait for the match data, so listeners hear of the intro even when its
    // list arrives later.
    if (!events.OnStartIntro.empty()) events.OnStartIntro.Invoke();
    co_await WaitForIntroPerform();
}

engine::Task<void> VCameGameController::WaitForIntroPerform() {
    // The match data may get its intro list after the scene has started.
    co_await engine::WaitUntil([data = _gameData] { return data && data->IntroCamera; },
                               GetCancellationTokenOnDestroy());
    NewSequence();
    // The intro is never shuffled.
    AppendShots(_gameData->IntroCamera->CameraConfigs, false);
    // The second of hold only delays the end of the sequence; the play camera stays active after
    // it.
    AppendInteractiveShot(1);
    // The slot may be emptied or refilled during this wait; the running loop holds its own
    // reference to the sequence.
    co_await _vCamSequence->PlayAsync();
}

void VCameGameController::SwitchToPerformance() {
    if (!_gameData || _gameData->ShowTimeCamera.empty()) return;
    // Cancels a return to the play camera that is still waiting, which would otherwise cut into
    // the new show time up to half a second later.
    RestartInteractiveWait();
    // The index is raised after each use and wrapped only here: with three presets it runs 0, 1,
    // 2, then 3 becomes 0. Between show times it can therefore equal the list's size.
    if (_currentCameraConfigListIndex >= static_cast<int>(_gameData->ShowTimeCamera.size()))
        _currentCameraConfigListIndex = 0;
    const auto& list = _gameData->ShowTimeCamera[static_cast<size_t>(_currentCameraConfigListIndex)];

    NewSequence();
    AppendInteractiveShot(1);
    // An absent preset plays as an empty one.
    if (list) AppendShots(list->CameraConfigs, list->Shuffled);
    _vCamSequence->Play();
    ++_currentCameraConfigListIndex;
}

void VCameGameController::SwitchToInteractive() {
    if (_isInOutro) return;
    SwitchToInteractiveAsync().Forget();
}

void VCameGameController::RestartInteractiveWait() {
    _ctsInteractive.Cancel();
    _ctsInteractive =
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy());
}

engine::Task<void> VCameGameController::SwitchToInteractiveAsync() {
    // The show-time sequence has to end first, or its next shot would take over from the cameras
    // chosen here.
    KillSequence();
    // The wait below takes its token from the renewed source, so a second stop announcement ends
    // the first wait and only the newer call goes on to the play camera.
    RestartInteractiveWait();
    if (VirtualCameraBase* camera = SwitchVCam(kPreInteractive)) camera->Play(VirtualCameraPlayType::Restart);
    if (!co_await Tweener::Wait(kPreInteractiveSeconds, _ctsInteractive.token())) co_return;
    // Activation only: the play camera is not told to play.
    if (!_isInOutro) SwitchVCam(kInteractive);
}

void VCameGameController::OnMetaChanged(const std::string& key, const std::string& value) {
    if (key != "stage" || value != "outro") return;
    PlayOutro().Forget();
}

engine::Task<void> VCameGameController::PlayOutro() {
    // Set before the outro shots are built: a return already in its half-second wait is not
    // cancelled here and finds out from this flag that it must not switch.
    _isInOutro = true;
    co_await WaitForOutroPerform();
}

engine::Task<void> VCameGameController::WaitForOutroPerform() {
    // Without an outro list the camera in use stays.
    if (!_gameData || !_gameData->OutroCamera) co_return;
    NewSequence();
    // No play-camera shot after the outro: its last camera stays.
    AppendShots(_gameData->OutroCamera->CameraConfigs, false);
    co_await _vCamSequence->PlayAsync();
}

void VCameGameController::OnAfterSeek(float /*time*/) {
    if (Rhythm::RhythmContext* rhythm = context()) {
        const auto stage = Match::CVPExtensions::CurrentStageMeta(*rhythm);
        // Inside show time the sequence plays on through the seek; a missing context or stage
        // entry counts as outside.
        if (stage && stage->value == "showTime") return;
    }
    // Killed before the switch, so that no shot still queued replaces the play camera.
    KillSequence();
    if (VirtualCameraBase* camera = SwitchVCam(kInteractive)) camera->Play(VirtualCameraPlayType::Restart);
}

engine::Task<void> VCameGameController::PlayPreset(std::shared_ptr<GameSettings::VCamPresetObject> preset,
                                                   bool showTime, bool backToInteractive) {
    if (!preset) co_return;
    NewSequence();
    if (showTime) AppendInteractiveShot(0.5f);
    // An empty preset without lead-in or return gives a sequence with no steps, which completes at
    // once and leaves the camera as it is.
    AppendShots(preset->List, preset->Shuffled);
    if (backToInteractive) AppendInteractiveShot(1);
    co_await _vCamSequence->PlayAsync();
}

}  // namespace MatchFlow
