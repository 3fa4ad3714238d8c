#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"

namespace TileMesh {

// Follows a target at an offset, smoothing each axis on its own; a goal too far away is jumped to.
class CameraFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0, 3, -6};
    float smoothTimeX = 0.2f;
    float smoothTimeY = 0.2f;
    float smoothTimeZ = 0.2f;
    float maxDistance = 5.0f;
    // Smoothing velocity per axis, carried between frames.
    engine::Vector3 velocity{0, 0, 0};

    // Critically damped step of current towards target over deltaTime, without a speed limit.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime);

protected:
    void LateUpdate() override;
};

}  // namespace TileMesh
