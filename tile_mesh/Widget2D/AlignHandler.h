#pragma once

#include "platform/Math/Vector.h"
#include "tile_mesh/Widget2D/AxisFilter.h"

namespace TileMesh {

// Where a following widget sits within its source's rectangle.
struct AlignHandler {
    AxisFilter axis = AxisFilter::None;
    float alignX = 0.5f;
    float alignY = 0.5f;
    engine::Vector2 offset{0, 0};
    engine::Vector2 selfAlign{0, 0};
};

}  // namespace TileMesh
