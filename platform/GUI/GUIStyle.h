#pragma once

#include <cstdint>
#include <string_view>

#include "platform/GUI/FontStyle.h"
#include "platform/GUI/GUIStyleState.h"
#include "platform/GUI/RectOffset.h"
#include "platform/GUI/TextAnchor.h"
#include "platform/Math/Vector.h"

namespace engine {

// How a GUI control looks and measures its text. Copy one to derive a style from another.
//
// Nothing is rendered, so text is measured with fixed metrics: every code point is fontSize / 2 pixels
// wide and a line is ceil(fontSize * 1.2) pixels high. Word wrap breaks greedily at spaces within the
// width left inside the padding; a word longer than a line is cut into line-long pieces. "\n" always
// starts a line, and empty text still takes one line.
class GUIStyle {
public:
    // The size used when fontSize is 0.
    static constexpr int32_t DefaultFontSize = 14;

    GUIStyleState normal;
    int32_t fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset padding;
    RectOffset margin;
    bool wordWrap = false;
    // A fixed size in pixels replaces the measured one; 0 measures.
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    // Whether the control takes all the width its group offers when no option says otherwise.
    bool stretchWidth = true;

    // A style without padding, margin or stretch, for groups drawn without one.
    static const GUIStyle& none();

    int32_t effectiveFontSize() const { return fontSize > 0 ? fontSize : DefaultFontSize; }
    float lineHeight() const;
    float glyphWidth() const;

    // Unwrapped size of the text: widest line and line count, plus padding (fixed sizes win).
    Vector2 CalcSize(std::string_view text) const;
    // Height of the text laid out in `width` pixels (padding included), wrapped when wordWrap is on.
    float CalcHeight(std::string_view text, float width) const;
    // Lines the text takes in `width` pixels, padding included in the width.
    int32_t LineCount(std::string_view text, float width) const;

    bool operator==(const GUIStyle&) const = default;
};

}  // namespace engine
