#pragma once

#include <cstdint>

namespace Match {

// How the match layer scores and reports a tile; told apart by the tile's view.
enum class CVPTileKind : int32_t { Regular = 0, Spacebar = 1, Long = 2, Swipe = 3 };

}  // namespace Match
