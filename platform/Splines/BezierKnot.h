#pragma once

#include "platform/Math/Vector.h"

namespace engine {

// One knot of a Bezier spline: its position and its tangents, relative to the knot, in the spline's space.
struct BezierKnot {
    Vector3 Position{0, 0, 0};
    Vector3 TangentIn{0, 0, 0};
    Vector3 TangentOut{0, 0, 0};
    Quaternion Rotation{1, 0, 0, 0};
};

}  // namespace engine
