#pragma once

#include <cstdint>

#include "platform/GUI/GUIStyle.h"
#include "platform/Math/Vector.h"

namespace Match {

// The styles and sizes the debug overlays share: built from the current skin, sized from the screen height
// so that the panels stay legible on small phones and modest on tablets.
class DebugOverlayStyle final {
public:
    // Screen height / 1080 within [minimum, maximum].
    static float Scale(float screenHeight, float minimum, float maximum);
    // round(pixels × scale), halves to even.
    static int32_t Scaled(float pixels, float scale);

    // The skin's box with `padding` and `margin` on all four sides.
    static engine::GUIStyle Box(int32_t padding, int32_t margin);
    // The skin's label in this size and colour, word-wrapped.
    static engine::GUIStyle Text(int32_t fontSize, engine::Color color, bool bold = false);
    // The skin's label as a section title: bold yellow, middle left.
    static engine::GUIStyle Header(int32_t fontSize);
};

}  // namespace Match
