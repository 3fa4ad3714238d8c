#pragma once

#include <cstdint>

namespace Toolkit::GUI {

// What becomes of a panel once hidden.
enum class GUIHideAction : int32_t { Disable = 0, Destroy = 1 };

}  // namespace Toolkit::GUI
