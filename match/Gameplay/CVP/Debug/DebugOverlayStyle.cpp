/*
 * Turns the screen height into a scale, design pixels into whole scaled sizes, and the current GUI
 * skin into box, text and title styles. Each builder changes a local copy of a skin style and
 * returns it by value.
 */
#include "match/Gameplay/CVP/Debug/DebugOverlayStyle.h"

#include <algorithm>

#include "platform/GUI/GUI.h"
#include "platform/Math/Mathf.h"

namespace Match {

float DebugOverlayStyle::Scale(float screenHeight, float minimum, float maximum) {
    // A 720-pixel screen gives 0.67, raised to 0.7 when that is the minimum.
    return std::clamp(screenHeight / 1080, minimum, maximum);
}

int32_t DebugOverlayStyle::Scaled(float pixels, float scale) {
    // 25 pixels at scale 1.5 are 37.5, which becomes 38.
    return engine::Mathf::RoundToInt(pixels * scale);
}

engine::GUIStyle DebugOverlayStyle::Box(int32_t padding, int32_t margin) {
    engine::GUIStyle style = engine::GUI::skin().box;
    style.padding = engine::RectOffset(padding, padding, padding, padding);
    style.margin = engine::RectOffset(margin, margin, margin, margin);
    return style;
}

engine::GUIStyle DebugOverlayStyle::Text(int32_t fontSize, engine::Color color, bool bold) {
    engine::GUIStyle style = engine::GUI::skin().label;
    style.fontSize = fontSize;
    style.normal.textColor = color;
    // Without `bold`, the skin label's own font style stays.
    if (bold) style.fontStyle = engine::FontStyle::Bold;
    style.wordWrap = true;
    return style;
}

engine::GUIStyle DebugOverlayStyle::Header(int32_t fontSize) {
    engine::GUIStyle style = engine::GUI::skin().label;
    style.fontSize = fontSize;
    style.fontStyle = engine::FontStyle::Bold;
    style.normal.textColor = engine::Color{1, 0.92156863f, 0.015686275f, 1};
    style.alignment = engine::TextAnchor::MiddleLeft;
    return style;
}

}  // namespace Match
