/*
 * Performs one shot in a fixed order: switch, reset, optional delay, play, optional hold. A camera
 * that is not found does not shorten the shot: delay and hold still run, so later steps keep their
 * timing.
 */
#include "match_flow/VirtualCamera/VCamTweener.h"

#include "match_flow/VirtualCamera/VCamSwitcher.h"

namespace MatchFlow {

std::shared_ptr<VCamTweener> VCamTweener::Do(std::string_view vCamId, float duration, float speedMultiplier,
                                             float delay) {
    auto shot = engine::MakePooled<VCamTweener>(vCamId, duration);
    shot->SetDelay(delay).SetSpeedMultiplier(speedMultiplier);
    return shot;
}

engine::Task<void> VCamTweener::Tween(VCamSwitcher* vCamSwitcher, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // Held by reference: the camera may go away while the shot waits.
    engine::Ref<VirtualCameraBase> camera =
        vCamSwitcher ? vCamSwitcher->SwitchVCam(std::string_view(VCamId)) : nullptr;
    if (camera) camera->Reset();
    // The camera rests, active, during the delay.
    if (Delay > 0 && !co_await Wait(Delay, token)) co_return;
    if (camera) {
        // Play comes first because an animation camera passes a new multiplier on to its clip only
        // while that clip is playing.
        camera->Play(VirtualCameraPlayType::Resume);
        camera->SetSpeedMultiplier(SpeedMultiplier);
    }
    if (Duration > 0) co_await Wait(Duration, token);
}

void VCamTweener::Dispose() {
    VCamId.clear();
    Duration = 0;
    Delay = 0;
    SpeedMultiplier = 0;
}

}  // namespace MatchFlow
