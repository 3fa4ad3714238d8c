/*
 * Shows sub-cameras in turn by activating one and deactivating the rest. A detached routine paces
 * the cuts, and a new Play or destruction cancels it through _cts.
 */
#include "match_flow/VirtualCamera/VirtualCameraFlashCut.h"

#include "platform/Async/Waits.h"

namespace MatchFlow {

void VirtualCameraFlashCut::Activate(bool isActive) {
    VirtualCameraGroup::Activate(isActive);
    if (isActive) Reset();
}

void VirtualCameraFlashCut::Reset() {
    VirtualCameraGroup::Reset();
    ActivateCamByIndex(0);
}

void VirtualCameraFlashCut::ActivateCamByIndex(int index) {
    // An index outside the list matches no sub-camera and so switches them all off; empty slots
    // are skipped.
    for (size_t k = 0; k < _vCams.size(); ++k) {
        if (_vCams[k]) _vCams[k]->Activate(static_cast<int>(k) == index);
    }
}

void VirtualCameraFlashCut::Play(VirtualCameraPlayType playType) {
    VirtualCameraGroup::Play(playType);
    _cts.Cancel();
    _cts = engine::CancellationTokenSource();
    RunDetached([this, token = _cts.token()] { return RunCuts(token); });
}

engine::Task<void> VirtualCameraFlashCut::RunCuts(engine::CancellationToken token) {
    // With duration 1 and multiplier 0.5, sub-camera 0 shows at once, 1 after half a second and 2
    // after a full second.
    for (size_t i = 0; i < _vCams.size(); ++i) {
        ActivateCamByIndex(static_cast<int>(i));
        // A larger multiplier holds each cut longer.
        co_await engine::Delay(_duration * SpeedMultiplier, engine::DelayType::DeltaTime, token);
    }
}

void VirtualCameraFlashCut::OnDestroy() {
    VirtualCameraGroup::OnDestroy();
    _cts.Cancel();
}

}  // namespace MatchFlow
