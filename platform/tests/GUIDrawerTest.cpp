/*
 * Drives the per-frame GUI passes with Step() and checks which drawers run, in which order, and
 * what they leave in GUI::DrawnItems() and GUI::DrawnLabels(). A drawer takes part while its
 * GUIDrawerRegistration lives, and one registered with an owner also needs that owner active and
 * enabled. GUI::Click() queues a click by label, and the next Step() delivers it in a MouseUp pass
 * ahead of the Repaint.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/GUI/GUI.h"
#include "platform/GUI/GUIDrawerRegistration.h"
#include "platform/GUI/GUIEvent.h"
#include "platform/GUI/GUILayout.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/FunctionDrawer.h"

namespace engine {
namespace {

using testing::FunctionDrawer;

// An overlay component: registered for its whole life, drawn only while active and enabled.
class Overlay : public Behaviour, public IGUIDrawer {
public:
    std::string text = "overlay";
    int clicks = 0;

    void OnGUI() override {
        GUILayout::Label(text);
        if (GUILayout::Button("Press")) ++clicks;
    }

protected:
    // Passing itself a second time, as the owner, ties drawing to the component's active and
    // enabled state; the FunctionDrawers in the tests are registered without one.
    void Awake() override { _registration = GUIDrawerRegistration(this, this); }
    // Puts the frame number in the text, so a test can tell that OnGUI ran after the LateUpdate of
    // the same frame.
    void LateUpdate() override { text = "late " + std::to_string(Time::frameCount()); }

private:
    GUIDrawerRegistration _registration;
};

class GUIDrawerTest : public testing::EngineTest {};

TEST_F(GUIDrawerTest, PassesRunLayoutThenRepaintAndAClickAddsMouseUp) {
    std::vector<EventType> passes;
    FunctionDrawer drawer([&] { passes.push_back(GUIEvent::current().type); });
    const GUIDrawerRegistration registration(&drawer);
    Step();
    EXPECT_EQ(passes, (std::vector<EventType>{EventType::Layout, EventType::Repaint}));
    passes.clear();
    testing::LogCapture log;
    GUI::Click("missing");
    Step();
    // A click adds a Layout and MouseUp pair before the usual pair, even when no button has the
    // label.
    EXPECT_EQ(passes, (std::vector<EventType>{EventType::Layout, EventType::MouseUp, EventType::Layout,
                                              EventType::Repaint}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "GUI: no button \"missing\" to click"));
}

TEST_F(GUIDrawerTest, ClickedButtonReturnsTrueOncePerClick) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    // Two clicks on one label are both delivered in a single frame, and the step after it shows
    // that neither is kept.
    GUI::Click("Press");
    GUI::Click("Press");
    Step();
    EXPECT_EQ(overlay->clicks, 2);
    Step();
    EXPECT_EQ(overlay->clicks, 2);
    // The first button with the label takes the click; the others stay up.
    int second = 0;
    FunctionDrawer other([&] { second += GUILayout::Button("Press") ? 1 : 0; });
    const GUIDrawerRegistration registration(&other);
    GUI::Click("Press");
    Step();
    EXPECT_EQ(overlay->clicks, 3);
    EXPECT_EQ(second, 0);
}

TEST_F(GUIDrawerTest, AThrowingButtonHandlerIsLoggedOnceAndTheFrameGoesOn) {
    FunctionDrawer drawer([] {
        // Button returns true just for the click, so the throw happens in MouseUp; the Layout and
        // Repaint that follow get past it and reach the label.
        if (GUILayout::Button("Fail")) throw std::runtime_error("handler failed");
        GUILayout::Label("after");
    });
    const GUIDrawerRegistration registration(&drawer);
    testing::LogCapture log;
    GUI::Click("Fail");
    Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "handler failed"));
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(GUI::DrawnLabels(), std::vector<std::string>{"after"});
}

TEST_F(GUIDrawerTest, AClickThatHidesTheOverlayIsLaidOutAgainBeforeRepaint) {
    bool visible = true;
    FunctionDrawer drawer([&] {
        if (!visible) return;
        GUILayout::Label("panel");
        // This changes the set of controls during MouseUp. A fresh Layout has to run before
        // Repaint, or the Repaint pass would no longer match the layout made while the panel was
        // visible.
        if (GUILayout::Button("Close")) visible = false;
    });
    const GUIDrawerRegistration registration(&drawer);
    testing::LogCapture log;
    GUI::Click("Close");
    Step();
    EXPECT_FALSE(visible);
    EXPECT_TRUE(GUI::DrawnItems().empty());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(GUIDrawerTest, DrawsAfterLateUpdateOnlyWhileTheOwnerIsActiveAndEnabled) {
    auto* object = GameObject::Create("Overlay");
    auto* overlay = object->AddComponent<Overlay>();
    Step();
    EXPECT_EQ(GUI::DrawnLabels(), std::vector<std::string>{"late " + std::to_string(Time::frameCount())});

    overlay->setEnabled(false);
    Step();
    EXPECT_TRUE(GUI::DrawnItems().empty());
    overlay->setEnabled(true);
    object->SetActive(false);
    Step();
    EXPECT_TRUE(GUI::DrawnItems().empty());
    object->SetActive(true);
    Step();
    // The label and the button of Overlay.
    EXPECT_EQ(GUI::DrawnItems().size(), 2u);

    Object::Destroy(object);
    Step();
    Step();
    EXPECT_TRUE(GUI::DrawnItems().empty());
}

TEST_F(GUIDrawerTest, DrawerAddedDuringAFrameStartsInTheNext) {
    FunctionDrawer late([] { GUILayout::Label("late"); });
    // Declared after late and before first: the callback captures it by reference, and it is
    // destroyed before the drawer it points at.
    GUIDrawerRegistration lateRegistration;
    FunctionDrawer first([&] {
        // The guard keeps later passes and frames from registering late again.
        if (!lateRegistration.registered()) lateRegistration = GUIDrawerRegistration(&late);
        GUILayout::Label("first");
    });
    const GUIDrawerRegistration registration(&first);
    Step();
    EXPECT_EQ(GUI::DrawnLabels(), std::vector<std::string>{"first"});
    Step();
    EXPECT_EQ(GUI::DrawnLabels(), (std::vector<std::string>{"first", "late"}));
}

TEST_F(GUIDrawerTest, SteadyFramesReuseTheirBuffersAndEmptyFramesDrawNothing) {
    FunctionDrawer drawer([] {
        GUILayout::BeginVertical();
        GUILayout::Label("a label long enough to live on the heap");
        GUILayout::EndVertical();
    });
    auto registration = std::make_unique<GUIDrawerRegistration>(&drawer);
    Step();
    // Item 0 is the vertical group and item 1 the label. Its text is too long for a string's
    // inline buffer, so equal pointers after the next step mean that both the item list and the
    // heap block of the text were reused.
    const GUIDrawnItem* items = GUI::DrawnItems().data();
    const char* text = GUI::DrawnItems()[1].text.data();
    Step();
    EXPECT_EQ(GUI::DrawnItems().data(), items);
    EXPECT_EQ(GUI::DrawnItems()[1].text.data(), text);

    registration.reset();
    Step();
    EXPECT_TRUE(GUI::DrawnItems().empty());
}

}  // namespace
}  // namespace engine
