#pragma once

#include "platform/Math/Vector.h"
#include "tile_mesh/Widget2D/AxisFilter.h"

namespace TileMesh {

// How a following widget takes its size from its source.
struct SizeHandler {
    AxisFilter axis = AxisFilter::None;
    bool keepRatio = false;
    float percentX = 1.0f;
    float percentY = 1.0f;
    engine::Vector2 sizeDelta{0, 0};
};

}  // namespace TileMesh
