/*
 * Switches a stage camera on and off and tells when the blend into it has ended. Activation hands
 * this camera's blends to the brain, enables the objects, calls the before-blend hook and starts a
 * detached wait, which sets the completed flag and calls the after-blend hook. A new activation, a
 * deactivation or destruction cancels a wait still pending through _ctsBlending.
 */
#include "match_flow/VirtualCamera/VirtualCameraBase.h"

#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"

namespace MatchFlow {

void VirtualCameraBase::OnValidate() {
    if (VCamId.empty()) VCamId = gameObject()->name();
    if (!_vCam) _vCam = GetComponent<engine::VirtualCamera>();
}

void VirtualCameraBase::Init(engine::Ref<engine::CameraBrain> brain) {
    CameraBrain = std::move(brain);
}

void VirtualCameraBase::SetBlenderSettings(std::shared_ptr<engine::CameraBlenderSettings> settings) {
    BlenderSettings = std::move(settings);
}

void VirtualCameraBase::SetSpeedMultiplier(float speedMultiplier) {
    SpeedMultiplier = speedMultiplier;
}

void VirtualCameraBase::Reset() {
    SpeedMultiplier = 1;
}

void VirtualCameraBase::Play(VirtualCameraPlayType playType) {
    // Reset is virtual, so Restart also rewinds what a derived kind moves, and a multiplier set
    // before Play goes back to 1; Resume keeps both.
    if (playType == VirtualCameraPlayType::Restart) Reset();
    IsPlaying = true;
}

void VirtualCameraBase::Pause() {
    IsPlaying = false;
}

void VirtualCameraBase::Activate(bool isActive) {
    if (!isActive) {
        gameObject()->SetActive(false);
        if (_vCam) _vCam->gameObject()->SetActive(false);
        IsPlaying = false;
        _ctsBlending.Cancel();
        return;
    }
    // The blend into this camera uses its own table, an empty one too.
    if (CameraBrain) CameraBrain->CustomBlends = BlenderSettings;
    gameObject()->SetActive(true);
    if (_vCam) _vCam->gameObject()->SetActive(true);
    OnActivateBeforeBlend();

    // Activating twice in a row drops the first wait, so its after-blend hook does not run.
    _ctsBlending.Cancel();
    _ctsBlending = engine::CancellationTokenSource();
    _isBlendingCompleted = false;
    RunDetached([this, token = _ctsBlending.token()] { return WaitForBlendComplete(token); });
}

engine::Task<void> VirtualCameraBase::WaitForBlendComplete(engine::CancellationToken token) {
    // Gives the brain a frame to take up the newly enabled camera; read at once, IsBlending could
    // still be false and the blend would count as finished.
    co_await engine::NextFrame(token);
    if (CameraBrain) {
        // Reads the member as the routine does: a pointer fits the predicate without an allocation.
        co_await engine::WaitWhile([this] { return CameraBrain && CameraBrain->IsBlending(); }, token);
    }
    _isBlendingCompleted = true;
    OnActivateAfterBlend();
}

void VirtualCameraBase::OnDestroy() {
    _ctsBlending.Cancel();
}

}  // namespace MatchFlow
