#pragma once

#include "platform/Math/Vector.h"

namespace TileMesh {

// One sampled point of a curve with its accumulated |dz| and its fraction of the curve's length.
class CachePoint {
public:
    engine::Vector3 pos{0, 0, 0};
    float zDistance = 0.0f;
    float progress = 0.0f;

    CachePoint() = default;
    CachePoint(const engine::Vector3& pos, float zDistance, float progress)
        : pos(pos), zDistance(zDistance), progress(progress) {}
};

}  // namespace TileMesh
