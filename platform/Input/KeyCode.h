#pragma once

#include <cstdint>

namespace engine {

// Keyboard keys, numbered after their ASCII codes where they have one. Escape doubles as the device's back
// key on phones.
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

}  // namespace engine
