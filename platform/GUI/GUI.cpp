/*
 * Passes drawers, colour, controls and clicks on to the shared GUIRecorder; the only state kept
 * here is the current skin. While the system is installed, a PostLateUpdate step runs the recorder
 * once per pass of that phase. Removing the system takes the step out, then resets the recorder
 * and the skin together.
 */
#include "platform/GUI/GUI.h"

#include "platform/GUI/GUIRecorder.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

GUISkin& currentSkin() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static GUISkin skin = GUISkin::Default();
    return skin;
}

// After LateUpdate (PreLateUpdate) and the tweens, so overlays show the frame's final state.
const bool kInstalled = [] {
    Runtime::AddSystem(
        [] { PlayerLoop::AppendStep(LoopPhase::PostLateUpdate, GUI::StepMarker, [] { GUI::Step(); }); },
        [] {
            PlayerLoop::RemoveStep(LoopPhase::PostLateUpdate, GUI::StepMarker);
            GUI::Reset();
        });
    return true;
}();

}  // namespace

// Gives the live skin, not a copy: edits through the reference last until setSkin or Reset
// overwrites them.
GUISkin& GUI::skin() {
    return currentSkin();
}

void GUI::setSkin(const GUISkin& skin) {
    currentSkin() = skin;
}

Color GUI::color() {
    return GUIRecorder::Instance().color();
}

void GUI::setColor(Color color) {
    GUIRecorder::Instance().setColor(color);
}

void GUI::AddDrawer(IGUIDrawer* drawer, Behaviour* owner) {
    (void)kInstalled;
    GUIRecorder::Instance().AddDrawer(drawer, owner);
}

void GUI::RemoveDrawer(const IGUIDrawer* drawer) {
    GUIRecorder::Instance().RemoveDrawer(drawer);
}

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    GUIRecorder::Instance().FixedControl(GUIDrawnItem::Kind::Label, position, text, style);
}

void GUI::Box(const Rect& position, std::string_view text, const GUIStyle& style) {
    GUIRecorder::Instance().FixedControl(GUIDrawnItem::Kind::Box, position, text, style);
}

// Returns the recorder's result, which Label and Box discard.
bool GUI::Button(const Rect& position, std::string_view text, const GUIStyle& style) {
    return GUIRecorder::Instance().FixedControl(GUIDrawnItem::Kind::Button, position, text, style);
}

std::span<const GUIDrawnItem> GUI::DrawnItems() {
    return GUIRecorder::Instance().drawnItems();
}

// Copies the texts, so the result does not depend on the recorder's list; a label "A" beside a
// button "B" gives just "A".
std::vector<std::string> GUI::DrawnLabels() {
    std::vector<std::string> labels;
    for (const GUIDrawnItem& item : DrawnItems())
        if (item.kind == GUIDrawnItem::Kind::Label) labels.push_back(item.text);
    return labels;
}

void GUI::Click(std::string_view label) {
    GUIRecorder::Instance().QueueClick(label);
}

void GUI::Step() {
    GUIRecorder::Instance().RunFrame();
}

void GUI::Reset() {
    GUIRecorder::Instance().Reset();
    // Assigns in place, so references from skin() stay valid and now read the defaults.
    currentSkin() = GUISkin::Default();
}

}  // namespace engine
