/*
 * Solves a jump curve's coefficients from its two end heights and its peak.
 */
#include "tile_mesh/CurvyTile/Parabol.h"

#include <algorithm>
#include <cmath>

namespace TileMesh {

Parabol Parabol::Calculate(float hA, float hB, float hJump) {
    const float h = std::max(hA, hB) + hJump - hA;
    Parabol curve;
    // Heights 0 and 0 with jump 1 give h = 1, v0 = 4 and g = -8, peaking at t = 0.5.
    curve.v0 = 2 * h + 2 * std::sqrt(std::max(0.0f, h * (h - (hB - hA))));
    curve.y0 = hA;
    curve.g = 2 * (hB - hA - curve.v0);
    return curve;
}

}  // namespace TileMesh
