#pragma once

#include "tile_mesh/Widget2D/AxisFilter.h"

namespace TileMesh {

// How a following widget scales its transform to its source's size.
struct ScaleHandler {
    AxisFilter axis = AxisFilter::None;
    bool keepRatio = false;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Between fitting inside (0) and covering (1) with a uniform scale on both axes.
    float fitParameter = 0.0f;
};

}  // namespace TileMesh
