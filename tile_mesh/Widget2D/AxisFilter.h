#pragma once

#include <cstdint>

namespace TileMesh {

// Which axes a layout rule acts on: bit 1 is x, bit 2 is y.
enum class AxisFilter : int32_t { None = 0, X = 1, Y = 2, XY = 3 };

constexpr bool HasX(AxisFilter axis) {
    return (static_cast<int32_t>(axis) & 1) != 0;
}
constexpr bool HasY(AxisFilter axis) {
    return (static_cast<int32_t>(axis) & 2) != 0;
}

}  // namespace TileMesh
