/*
 * Builds the fallback skin by value, setting just the fields that differ from a fresh GUIStyle, so
 * font size, word wrap, fixed sizes, width stretching and the label's alignment keep their
 * declared defaults.
 */
#include "platform/GUI/GUISkin.h"

namespace engine {

GUISkin GUISkin::Default() {
    constexpr Color text{0.9f, 0.9f, 0.9f, 1.0f};
    GUISkin skin;
    skin.box.normal.textColor = text;
    skin.box.padding = {4, 4, 4, 4};
    skin.box.margin = {4, 4, 4, 4};
    skin.box.alignment = TextAnchor::UpperCenter;

    skin.label.normal.textColor = text;
    skin.label.padding = {2, 2, 1, 2};
    skin.label.margin = {4, 4, 2, 2};

    skin.button.normal.textColor = text;
    skin.button.padding = {6, 6, 3, 3};
    skin.button.margin = {4, 4, 2, 2};
    skin.button.alignment = TextAnchor::MiddleCenter;
    return skin;
}

}  // namespace engine
