#pragma once

#include "platform/Math/Vector.h"
#include "platform/Splines/Spline.h"

namespace engine {

// Positions along a spline in knot units: 0 is the first knot, 1 the second, and so on. A closed spline
// wraps around (its last segment runs back to the first knot); an open one is held at its ends.
class SplineUtility {
public:
    // The number of Bezier segments: one per knot when closed, one fewer when open.
    static int SegmentCount(const Spline& spline);
    // The point at `position` in the spline's space; the origin for a spline without knots.
    static Vector3 EvaluatePosition(const Spline& spline, float position);
};

}  // namespace engine
