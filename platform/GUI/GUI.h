#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GUI/GUIDrawnItem.h"
#include "platform/GUI/GUISkin.h"
#include "platform/GUI/GUIStyle.h"
#include "platform/GUI/IGUIDrawer.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"

namespace engine {

class Behaviour;

// The immediate-mode GUI. Registered drawers are called by a step after LateUpdate: a Layout pass, then for
// each click queued a MouseUp pass and a fresh Layout pass, then a Repaint pass. Nothing is rendered: the
// Repaint pass is recorded, and DrawnItems shows what the last frame drew. Frames without drawers skip the
// step entirely. Coordinates are GUI space: pixels from the screen's top-left corner, y downwards.
class GUI {
public:
    static constexpr const char* StepMarker = "engine.GUI";

    static GUISkin& skin();
    static void setSkin(const GUISkin& skin);
    // Tint recorded with every item drawn while it is set.
    static Color color();
    static void setColor(Color color);

    // A drawer with an owner is called only while the owner is active and enabled, and dropped once the
    // owner is destroyed. Adding a drawer again replaces its owner; a drawer added during a frame is first
    // called in the next one.
    static void AddDrawer(IGUIDrawer* drawer, Behaviour* owner = nullptr);
    static void RemoveDrawer(const IGUIDrawer* drawer);

    // Controls at a rect inside the enclosing area or scroll view content (the screen at the top); they take
    // no room in the layout.
    static void Label(const Rect& position, std::string_view text) { Label(position, text, skin().label); }
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    static void Box(const Rect& position, std::string_view text) { Box(position, text, skin().box); }
    static void Box(const Rect& position, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& position, std::string_view text) {
        return Button(position, text, skin().button);
    }
    static bool Button(const Rect& position, std::string_view text, const GUIStyle& style);

    // What the last frame's Repaint pass drew, in drawing order.
    static std::span<const GUIDrawnItem> DrawnItems();
    // The texts of the labels among them, in order, clipped or not.
    static std::vector<std::string> DrawnLabels();
    // The next frame's first button with this text returns true once, in a MouseUp pass; a click that finds
    // no button logs a warning.
    static void Click(std::string_view label);

    // Runs one frame of GUI passes; the installed step calls it.
    static void Step();
    // Forgets every drawer, queued click and drawn item, and restores the default skin and colour.
    static void Reset();
};

}  // namespace engine
