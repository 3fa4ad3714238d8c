#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/GUI/GUILayoutOption.h"
#include "platform/GUI/GUIStyle.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"

namespace engine {

template <typename... Options>
concept GUILayoutOptions = (std::same_as<Options, GUILayoutOption> && ...);

// Automatic layout for OnGUI. Controls stack top to bottom in vertical groups (and areas and scroll views)
// and left to right in horizontal ones, each inside its group's padding with its own style's margin around
// it; the margins of two neighbours overlap (the larger one counts).
//
// Widths: a fixed Width wins; a control that expands (ExpandWidth, else groups and styles that stretch)
// takes all the width of a vertical group, or an equal share of what a horizontal group has left after its
// other children; the rest take their text's width. Heights: Height wins; labels and buttons take their
// text's height (see GUIStyle), groups the height of their content plus padding, spaces their pixels.
// A scroll view without a Height is as tall as its content; with one it clips its content and shifts it by
// the scroll position, which the caller keeps (the returned position is clamped to the content).
class GUILayout {
public:
    static GUILayoutOption Width(float width) { return {GUILayoutOption::Type::FixedWidth, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Type::FixedHeight, height}; }
    static GUILayoutOption MinWidth(float width) { return {GUILayoutOption::Type::MinWidth, width}; }
    static GUILayoutOption MaxWidth(float width) { return {GUILayoutOption::Type::MaxWidth, width}; }
    static GUILayoutOption MinHeight(float height) { return {GUILayoutOption::Type::MinHeight, height}; }
    static GUILayoutOption MaxHeight(float height) { return {GUILayoutOption::Type::MaxHeight, height}; }
    static GUILayoutOption ExpandWidth(bool expand) {
        return {GUILayoutOption::Type::ExpandWidth, expand ? 1.0f : 0.0f};
    }

    // An area at a rect inside the enclosing area or scroll view content (the screen at the top); it takes no
    // room around it.
    static void BeginArea(const Rect& rect);
    static void BeginArea(const Rect& rect, const GUIStyle& style);
    static void EndArea();

    template <GUILayoutOptions... Options>
    static void BeginVertical(Options... options) {
        BeginVerticalWith(nullptr, {options...});
    }
    template <GUILayoutOptions... Options>
    static void BeginVertical(const GUIStyle& style, Options... options) {
        BeginVerticalWith(&style, {options...});
    }
    static void EndVertical();

    template <GUILayoutOptions... Options>
    static void BeginHorizontal(Options... options) {
        BeginHorizontalWith(nullptr, {options...});
    }
    template <GUILayoutOptions... Options>
    static void BeginHorizontal(const GUIStyle& style, Options... options) {
        BeginHorizontalWith(&style, {options...});
    }
    static void EndHorizontal();

    template <GUILayoutOptions... Options>
    static Vector2 BeginScrollView(Vector2 scrollPosition, Options... options) {
        return BeginScrollViewWith(scrollPosition, {options...});
    }
    static void EndScrollView();

    template <GUILayoutOptions... Options>
    static void Label(std::string_view text, Options... options) {
        LabelWith(text, nullptr, {options...});
    }
    template <GUILayoutOptions... Options>
    static void Label(std::string_view text, const GUIStyle& style, Options... options) {
        LabelWith(text, &style, {options...});
    }

    template <GUILayoutOptions... Options>
    static bool Button(std::string_view text, Options... options) {
        return ButtonWith(text, nullptr, {options...});
    }
    template <GUILayoutOptions... Options>
    static bool Button(std::string_view text, const GUIStyle& style, Options... options) {
        return ButtonWith(text, &style, {options...});
    }

    template <GUILayoutOptions... Options>
    static void Box(std::string_view text, Options... options) {
        BoxWith(text, nullptr, {options...});
    }
    template <GUILayoutOptions... Options>
    static void Box(std::string_view text, const GUIStyle& style, Options... options) {
        BoxWith(text, &style, {options...});
    }

    // Empty room of this many pixels along the group's direction.
    static void Space(float pixels);

    // The option-list forms the templates forward to; a null style means the skin's.
    static void BeginVerticalWith(const GUIStyle* style, std::initializer_list<GUILayoutOption> options);
    static void BeginHorizontalWith(const GUIStyle* style, std::initializer_list<GUILayoutOption> options);
    static Vector2 BeginScrollViewWith(Vector2 scrollPosition,
                                       std::initializer_list<GUILayoutOption> options);
    static void LabelWith(std::string_view text, const GUIStyle* style,
                          std::initializer_list<GUILayoutOption> options);
    static bool ButtonWith(std::string_view text, const GUIStyle* style,
                           std::initializer_list<GUILayoutOption> options);
    static void BoxWith(std::string_view text, const GUIStyle* style,
                        std::initializer_list<GUILayoutOption> options);
};

}  // namespace engine
