#pragma once

#include <cstdint>
#include <string>

#include "platform/GUI/GUIStyle.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"

namespace engine {

// One control or group as the last Repaint pass drew it. Rects are in GUI space: pixels from the
// top-left corner of the screen, y downwards.
struct GUIDrawnItem {
    enum class Kind { Area, Vertical, Horizontal, ScrollView, Label, Button, Box, Space };

    Kind kind = Kind::Label;
    std::string text;
    GUIStyle style;
    Rect rect;
    // The region it can show in: the screen cut by every enclosing area and scroll view.
    Rect clip;
    // Some of it lies inside the clip region.
    bool visible = false;
    // Index of the enclosing area, group or scroll view in the drawn items, -1 at the top.
    int32_t parent = -1;
    // 0 at the top, one more per enclosing area, group or scroll view.
    int32_t depth = 0;
    // GUI::color when it was drawn.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
