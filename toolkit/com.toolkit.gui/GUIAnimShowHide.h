#pragma once

#include <cstdint>

namespace Toolkit::GUI {

// The movement of a scripted show or hide.
enum class GUIAnimShowHide : int32_t {
    Direct = 0,
    MoveHorizontal = 1,
    MoveVertical = 2,
    RotateX = 3,
    RotateY = 4,
    RotateZ = 5,
    Zoom = 6
};

}  // namespace Toolkit::GUI
