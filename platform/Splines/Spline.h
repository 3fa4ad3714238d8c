#pragma once

#include <vector>

#include "platform/Splines/BezierKnot.h"

namespace engine {

// A track of Bezier knots; a closed one runs from its last knot back to its first. Kept as data for the
// camera dollies that read it, never drawn.
struct Spline {
    std::vector<BezierKnot> Knots;
    bool Closed = false;
};

}  // namespace engine
