#pragma once

namespace engine {

// One sizing request for a layout control, made by GUILayout::Width, Height, ExpandWidth and friends.
struct GUILayoutOption {
    enum class Type { FixedWidth, FixedHeight, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth };

    Type type = Type::FixedWidth;
    // Pixels, or 1 / 0 for the expand options.
    float value = 0.0f;
};

}  // namespace engine
