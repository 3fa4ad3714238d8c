#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/Math/Vector.h"
#include "platform/VirtualCameras/CameraBlendDefinition.h"
#include "platform/VirtualCameras/CameraBlenderSettings.h"
#include "platform/VirtualCameras/VirtualCamera.h"

namespace engine {

// A change of the live camera as the brain took it: from which camera (empty for none) to which, and the
// blend it chose.
struct CameraActivation {
    std::string From;
    std::string To;
    CameraBlendDefinition Blend;
};

// Sits on the rendering camera and follows the live virtual camera: when the live camera changes it
// blends over, for the time its custom blend table (else its default blend) gives, on game time, and puts
// its own object at the blended pose. Runs in LateUpdate, after the frame's camera switches.
class CameraBrain final : public Behaviour {
public:
    CameraBrain();

    // Consulted at each change of the live camera; may be empty.
    std::shared_ptr<CameraBlenderSettings> CustomBlends;
    CameraBlendDefinition DefaultBlend;

    // The live camera as of the last update, or none.
    VirtualCamera* ActiveVirtualCamera() const { return _live.get(); }
    bool IsBlending() const { return _blending; }
    // The blend under way, or the last one taken.
    const CameraActivation& ActiveBlend() const { return _activation; }
    // Seconds of the blend under way so far.
    float BlendElapsed() const { return _elapsed; }

    // Raised on each change of the live camera.
    Event<const CameraActivation&> OnCameraActivated;

    // Takes up the live camera and places the rendering camera now, as LateUpdate does.
    void ManualUpdate(float deltaTime);

protected:
    void LateUpdate() override;

private:
    void Activate(VirtualCamera* live);
    void Place();

    Ref<VirtualCamera> _live;
    CameraActivation _activation;
    bool _blending = false;
    float _elapsed = 0;
    // The pose the rendering camera blends away from.
    Vector3 _fromPosition{0, 0, 0};
    Quaternion _fromRotation{1, 0, 0, 0};
};

}  // namespace engine
