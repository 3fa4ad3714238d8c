#pragma once

#include <array>
#include <cstdint>

#include "platform/Math/Vector.h"

namespace Toolkit::Vectrix {

// One vertex of a canvas element as its shader receives it: colour in 8 bits per channel and four-float
// texture-coordinate streams, so shape data fits beside the sprite's UV.
struct UIVertex {
    engine::Vector3 position{0, 0, 0};
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    engine::Vector4 uv0{0, 0, 0, 0};
    engine::Vector4 uv1{0, 0, 0, 0};
    engine::Vector3 normal{0, 0, 0};
    engine::Vector4 tangent{0, 0, 0, 0};

    bool operator==(const UIVertex&) const = default;
};

}  // namespace Toolkit::Vectrix
