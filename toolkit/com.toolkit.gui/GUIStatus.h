#pragma once

#include <cstdint>

namespace Toolkit::GUI {

// Where a panel is in its life: made, showing, shown, hiding or hidden.
enum class GUIStatus : int32_t { Invalid = 0, Ready = 1, Showing = 2, Showed = 3, Hiding = 4, Hidden = 5 };

}  // namespace Toolkit::GUI
