/*
 * Forwards each layout call to the single GUIRecorder, which holds all the state; nothing is kept
 * here. End calls name the kind they close, so the recorder can match them with its open groups.
 * Missing styles are filled in on the way.
 */
#include "platform/GUI/GUILayout.h"

#include "platform/GUI/GUI.h"
#include "platform/GUI/GUIRecorder.h"

namespace engine {
namespace {

using Kind = GUIDrawnItem::Kind;

// The span only views the caller's list, which lives until the call ends, so the recorder has to
// copy what it needs.
std::span<const GUILayoutOption> Span(std::initializer_list<GUILayoutOption> options) {
    return {options.begin(), options.size()};
}

}  // namespace

void GUILayout::BeginArea(const Rect& rect) {
    GUIRecorder::Instance().BeginArea(rect, GUIStyle::none());
}

void GUILayout::BeginArea(const Rect& rect, const GUIStyle& style) {
    GUIRecorder::Instance().BeginArea(rect, style);
}

void GUILayout::EndArea() {
    GUIRecorder::Instance().EndGroup(Kind::Area);
}

void GUILayout::EndVertical() {
    GUIRecorder::Instance().EndGroup(Kind::Vertical);
}

void GUILayout::EndHorizontal() {
    GUIRecorder::Instance().EndGroup(Kind::Horizontal);
}

void GUILayout::EndScrollView() {
    GUIRecorder::Instance().EndGroup(Kind::ScrollView);
}

void GUILayout::Space(float pixels) {
    GUIRecorder::Instance().Space(pixels);
}

// A group without a style gets GUIStyle::none(), not a skin style as the controls below do.
void GUILayout::BeginVerticalWith(const GUIStyle* style, std::initializer_list<GUILayoutOption> options) {
    GUIRecorder::Instance().BeginGroup(Kind::Vertical, style ? *style : GUIStyle::none(), Span(options));
}

void GUILayout::BeginHorizontalWith(const GUIStyle* style, std::initializer_list<GUILayoutOption> options) {
    GUIRecorder::Instance().BeginGroup(Kind::Horizontal, style ? *style : GUIStyle::none(), Span(options));
}

Vector2 GUILayout::BeginScrollViewWith(Vector2 scrollPosition,
                                       std::initializer_list<GUILayoutOption> options) {
    return GUIRecorder::Instance().BeginScrollView(scrollPosition, Span(options));
}

void GUILayout::LabelWith(std::string_view text, const GUIStyle* style,
                          std::initializer_list<GUILayoutOption> options) {
    // The skin is read at the call, so a skin set halfway through OnGUI applies to the controls
    // after it.
    GUIRecorder::Instance().Control(Kind::Label, text, style ? *style : GUI::skin().label, Span(options));
}

bool GUILayout::ButtonWith(std::string_view text, const GUIStyle* style,
                           std::initializer_list<GUILayoutOption> options) {
    // True only in a MouseUp pass, for the button that takes the click.
    return GUIRecorder::Instance().Control(Kind::Button, text, style ? *style : GUI::skin().button,
                                           Span(options));
}

void GUILayout::BoxWith(std::string_view text, const GUIStyle* style,
                        std::initializer_list<GUILayoutOption> options) {
    GUIRecorder::Instance().Control(Kind::Box, text, style ? *style : GUI::skin().box, Span(options));
}

}  // namespace engine
