#pragma once

#include <cstdint>

namespace TileMesh {

// Corner style of a pivot; Auto means the generator's default style.
enum class CurveType : int32_t { Auto = 0, Uniform = 1, Stretch = 2, Straight = 3 };

}  // namespace TileMesh
