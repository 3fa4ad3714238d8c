#pragma once

#include <memory>
#include <string>
#include <utility>

#include "match_flow/VirtualCamera/VirtualCameraPlayType.h"
#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/VirtualCameras/CameraBlenderSettings.h"
#include "platform/VirtualCameras/CameraBrain.h"
#include "platform/VirtualCameras/VirtualCamera.h"

namespace MatchFlow {

// A stage camera the director can cut to: wraps one virtual camera and gives every kind the same
// operations (activate, reset, play, pause, speed). Kinds differ in how the camera moves while it plays.
class VirtualCameraBase : public engine::Behaviour {
public:
    // Scene settings.
    std::string VCamId;
    engine::Ref<engine::VirtualCamera> _vCam;
    // The blends used when this camera becomes live; may be empty.
    std::shared_ptr<engine::CameraBlenderSettings> BlenderSettings;

    // Set by Init.
    engine::Ref<engine::CameraBrain> CameraBrain;
    // Between Play and Pause or deactivation.
    bool IsPlaying = false;
    float SpeedMultiplier = 1;

    // What the editor fills in when the camera is set up: the id from the object's name, the virtual
    // camera from the same object.
    virtual void OnValidate();
    virtual void Init(engine::Ref<engine::CameraBrain> brain);
    virtual void SetBlenderSettings(std::shared_ptr<engine::CameraBlenderSettings> settings);
    virtual void Activate(bool isActive);
    virtual void SetSpeedMultiplier(float speedMultiplier);
    virtual void Reset();
    virtual void Play(VirtualCameraPlayType playType);
    virtual void Pause();

    // The blend into this camera has finished since it was last activated.
    bool isBlendingCompleted() const { return _isBlendingCompleted; }

protected:
    VirtualCameraBase() = default;

    virtual void OnActivateBeforeBlend() {}
    virtual void OnActivateAfterBlend() {}
    void OnDestroy() override;

    // Starts a camera's own run so that it belongs to the camera alone, not to whatever routine asked for
    // it: a dolly or cut run outlives the shot that started it.
    template <typename Start>
    static void RunDetached(Start start) {
        const engine::AmbientToken::Scope detached{engine::CancellationToken::None()};
        start().Forget();
    }

private:
    engine::Task<void> WaitForBlendComplete(engine::CancellationToken token);

    engine::CancellationTokenSource _ctsBlending;
    bool _isBlendingCompleted = false;
};

}  // namespace MatchFlow
