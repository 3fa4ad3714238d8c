/*
 * Names the ways to cap a tile path's end.
 */
#pragma once

#include <cstdint>

namespace Match {

// TileCapProcessor gives Auto a zero offset, like None.
enum class TileCapMode : int32_t { None = 0, Extend = 1, Inset = 2, Auto = 3 };

}  // namespace Match
