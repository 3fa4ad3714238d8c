/*
 * Steps the match scene with the swipe debug panel switched on and compares what reaches the GUI
 * with what the swipe input reports through GetDebugPanel. Gestures are made with simulated
 * pointer input, one frame per action, so each step redraws the panel with the latest state. The
 * first test covers when the panel appears, the second its text, order and styles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/App/Application.h"
#include "platform/GUI/GUI.h"
#include "platform/Input/Input.h"

using namespace Match;

namespace {

using Kind = engine::GUIDrawnItem::Kind;

// The gesture panel of the match scene's swipe surface, drawn through the GUI.
class GlobalSwipeDebugTest : public match_test::MatchSceneFixture {
protected:
    GlobalSwipeInputManager& swipe() const { return *scene->swipeInput(); }

    static std::vector<std::string> Labels() { return engine::GUI::DrawnLabels(); }
};

TEST_F(GlobalSwipeDebugTest, ThePanelIsDrawnOnlyWhileItsSwitchIsOn) {
    Step();
    EXPECT_TRUE(engine::GUI::DrawnItems().empty());
    swipe().debugShowData = true;
    Step();
    // With no gesture open, the panel still shows its heading and a single placeholder line.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"=== Active Swipes Debug ===", "No active swipes"}));
    // The background is drawn first, so the labels lie on top of it.
    const engine::GUIDrawnItem& box = engine::GUI::DrawnItems().front();
    EXPECT_EQ(box.kind, Kind::Box);
    EXPECT_EQ(box.rect, swipe().GetDebugPanel().area);
    EXPECT_EQ(box.rect.width, 820);
    EXPECT_EQ(box.color, (engine::Color{0, 0, 0, 0.7f}));
    // Outside play the switch alone draws nothing.
    engine::Application::setIsPlaying(false);
    Step();
    EXPECT_TRUE(engine::GUI::DrawnItems().empty());
    // The playing flag belongs to the whole application, so it is put back before going on. The
    // next check then depends on the switch alone.
    engine::Application::setIsPlaying(true);
    swipe().debugShowData = false;
    Step();
    EXPECT_TRUE(engine::GUI::DrawnItems().empty());
}

TEST_F(GlobalSwipeDebugTest, AnOpenGestureIsListedLineByLineInItsStyles) {
    swipe().debugShowData = true;
    // A tie in the first decimal rounds away from zero, as every one-decimal text of the game does.
    const engine::Vector2 start{300.25f, 400};
    engine::Input::PressPointer(2, start);
    // A frame between press and move lets the gesture open at the press position; the move then
    // changes only the current point.
    Step();
    engine::Input::MovePointer(2, start + engine::Vector2(0, 40));
    Step();
    ASSERT_EQ(swipe().ActiveSwipesCount(), 1);
    const GlobalSwipeInputManager::DebugPanel panel = swipe().GetDebugPanel();
    std::vector<std::string> expected;
    // The expected text is taken from the panel itself and then compared twice: with the drawn
    // labels, to test the drawing, and with literal lines, to test the wording.
    for (const auto& line : panel.lines)
        expected.push_back(line.text);
    EXPECT_EQ(Labels(), expected);
    // The pointer moved from y 400 to 440 with x unchanged, so the delta is (0, 40) and the
    // distance 40. The x of 300.25 shows the rounding of ties, as 300.3. The gesture has reached
    // no tile, so it is untriggered and its list is empty.
    EXPECT_EQ(expected, (std::vector<std::string>{"=== Active Swipes Debug ===", "Pointer ID: 2",
                                                  "Start: (300.3, 400.0)", "Current: (300.3, 440.0)",
                                                  "Delta: (0.0, 40.0) | Distance: 40.0", "Direction: Up (1)",
                                                  "Triggered: False", "Processed Tiles: []"}));

    const auto items = engine::GUI::DrawnItems();
    // One item more than there are lines, for the background box. Line i is therefore drawn as
    // item i + 1.
    ASSERT_EQ(items.size(), panel.lines.size() + 1);
    for (size_t i = 0; i < panel.lines.size(); ++i) {
        const engine::GUIDrawnItem& item = items[i + 1];
        const auto& line = panel.lines[i];
        EXPECT_EQ(item.kind, Kind::Label);
        EXPECT_EQ(item.rect.y, line.y);
        EXPECT_EQ(item.style.normal.textColor, line.color);
        EXPECT_EQ(item.style.fontStyle, line.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
        EXPECT_EQ(item.style.fontSize, line.fontSize);
    }
    // Item 1 is the heading, which has its own size and colour; item 2 is the first line of the
    // gesture.
    EXPECT_EQ(items[1].style.fontSize, 24);
    EXPECT_EQ(items[1].style.normal.textColor, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(items[2].style.normal.textColor, (engine::Color{1, 1, 1, 1}));
    // Lines within a gesture are 30 apart.
    EXPECT_EQ(items[3].rect.y - items[2].rect.y, 30);

    // Releasing the pointer closes the gesture, and the panel falls back to its placeholder.
    engine::Input::ReleasePointer(2);
    Step();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"=== Active Swipes Debug ===", "No active swipes"}));
}

}  // namespace
