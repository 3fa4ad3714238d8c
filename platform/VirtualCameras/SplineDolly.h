#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Splines/SplineContainer.h"

namespace engine {

// Moves its camera's object along the first spline of a container: the camera position is in knot units
// (SplineUtility), and setting it places the object at once, in the container object's world space.
class SplineDolly final : public Behaviour {
public:
    Ref<SplineContainer> Track;

    float CameraPosition() const { return _cameraPosition; }
    void SetCameraPosition(float position);

protected:
    // Follows a track that moved since the position was set.
    void LateUpdate() override { Place(); }

private:
    void Place();

    float _cameraPosition = 0;
};

}  // namespace engine
