#pragma once

#include <cstdint>

namespace Toolkit::GUI {

// How a panel animates its show and hide: not at all, with clips, or by moving its children from code.
enum class GUIAnimationType : int32_t { None = 0, AnimationClip = 1, Scripting = 2 };

}  // namespace Toolkit::GUI
