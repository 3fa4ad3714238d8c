/*
 * Checks where GUILayout and GUI place controls by drawing a frame and comparing the resulting
 * rectangles with sums worked out from margins, padding and font size. Styles built by
 * SmallLabel() and Box() fix those numbers, while Draw() registers a callback for one Step() and
 * hands back a copy of the items, which Find() searches by kind and text. The mismatch tests
 * register a broken drawer ahead of a sound one to show that errors are logged and don't leak into
 * the next drawer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/App/Screen.h"
#include "platform/GUI/GUI.h"
#include "platform/GUI/GUIDrawerRegistration.h"
#include "platform/GUI/GUIEvent.h"
#include "platform/GUI/GUILayout.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/FunctionDrawer.h"

namespace engine {
namespace {

using ItemKind = GUIDrawnItem::Kind;

using testing::FunctionDrawer;

// Font 10 labels (12 px lines) with the skin's label padding 2/2/1/2 and margin 4/4/2/2: 15 px high.
GUIStyle SmallLabel() {
    GUIStyle style(GUI::skin().label);
    style.fontSize = 10;
    return style;
}

// With ten pixels of padding and five of margin on each side, the box is 390 px wide in a 400 px
// area and its content 370 px.
GUIStyle Box() {
    GUIStyle style(GUI::skin().box);
    style.padding = {10, 10, 10, 10};
    style.margin = {5, 5, 5, 5};
    return style;
}

class GUILayoutTest : public testing::EngineTest {
protected:
    // Draws `draw` for one frame and returns what was drawn.
    std::vector<GUIDrawnItem> Draw(std::function<void()> draw) {
        // Both objects end with this call, the registration first, so the callback is drawn for
        // this frame alone and isn't called after the locals it captures are gone.
        FunctionDrawer drawer(std::move(draw));
        const GUIDrawerRegistration registration(&drawer);
        Step();
        // Copied because the GUI reuses its item buffers in the next frame.
        return {GUI::DrawnItems().begin(), GUI::DrawnItems().end()};
    }

    // Returns the first match in draw order as a reference into items, so the vector must outlive
    // it. The default empty text suits groups and boxes without text. On a miss the test is marked
    // as failed and the first item is returned, so items must not be empty.
    static const GUIDrawnItem& Find(const std::vector<GUIDrawnItem>& items, ItemKind kind,
                                    const std::string& text = {}) {
        for (const GUIDrawnItem& item : items)
            if (item.kind == kind && item.text == text) return item;
        ADD_FAILURE() << "nothing drawn with text " << text;
        return items.front();
    }
};

TEST_F(GUILayoutTest, VerticalGroupStacksLabelsInsidePaddingAndMargins) {
    const GUIStyle box = Box();
    const GUIStyle label = SmallLabel();
    const auto items = Draw([&] {
        GUILayout::BeginArea(Rect(10, 10, 400, 700));
        GUILayout::BeginVertical(box);
        GUILayout::Label("first", label);
        GUILayout::Label("second", label);
        GUILayout::Space(20);
        GUILayout::Label("third", label);
        GUILayout::EndVertical();
        GUILayout::EndArea();
    });
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].kind, ItemKind::Area);
    EXPECT_EQ(items[0].rect, Rect(10, 10, 400, 700));
    // The box sits inside its own margin; it is as tall as its content plus padding.
    EXPECT_EQ(items[1].rect, Rect(15, 15, 390, 10 + 2 + 15 + 2 + 15 + 2 + 20 + 2 + 15 + 2 + 10));
    EXPECT_EQ(items[1].parent, 0);
    // x is 15 + 10 padding + 4 margin = 29, y is 15 + 10 + 2 = 27, and the width is 390 - 20 - 8 =
    // 362.
    EXPECT_EQ(Find(items, ItemKind::Label, "first").rect, Rect(29, 27, 362, 15));
    // Neighbouring margins overlap; a space adds its pixels.
    EXPECT_EQ(Find(items, ItemKind::Label, "second").rect, Rect(29, 44, 362, 15));
    // The second label ends at 44 + 15 = 59; then come margin 2, the space of 20 and margin 2
    // again, as margins don't overlap across a space.
    EXPECT_EQ(Find(items, ItemKind::Label, "third").rect, Rect(29, 83, 362, 15));
    // Counted from 0 at the top: area, box, label.
    EXPECT_EQ(Find(items, ItemKind::Label, "third").depth, 2);
    EXPECT_EQ(Find(items, ItemKind::Label, "third").style.fontSize, 10);
}

TEST_F(GUILayoutTest, WrappedLabelGrowsWithItsLines) {
    GUIStyle label = SmallLabel();
    label.wordWrap = true;
    // 100 px wide area: label 92 px, 88 px of text, 17 glyphs a line.
    const auto items = Draw([&] {
        GUILayout::BeginArea(Rect(0, 0, 100, 500));
        // The first two words and the blank between them are exactly 17 glyphs and fill line one;
        // the third word wraps to line two.
        GUILayout::Label("aaaaaaaa bbbbbbbb cccccccc", label);
        GUILayout::Label("after", label);
        GUILayout::EndArea();
    });
    // Two 12 px lines plus 3 px of vertical padding make 27, so the next label starts at 2 + 27 +
    // 2 = 31.
    EXPECT_FLOAT_EQ(Find(items, ItemKind::Label, "aaaaaaaa bbbbbbbb cccccccc").rect.height, 2 * 12 + 3);
    EXPECT_FLOAT_EQ(Find(items, ItemKind::Label, "after").rect.y, 2 + 27 + 2);
}

// The layout option for button B and the widths that A and B must end up with.
struct RowCase {
    const char* name;
    GUILayoutOption second;
    float firstWidth;
    float secondWidth;
};

class GUILayoutRowTest : public GUILayoutTest, public ::testing::WithParamInterface<RowCase> {};

// A 300 px row of two buttons (margins 4) with a 10 px space: 26 px go to margins and the space.
TEST_P(GUILayoutRowTest, SharesWidthBetweenExpandingButtons) {
    const RowCase& row = GetParam();
    const auto items = Draw([&] {
        GUILayout::BeginArea(Rect(0, 0, 300, 500));
        GUILayout::BeginHorizontal();
        // The fixed height of A sets the height of the row, whatever option B is given.
        GUILayout::Button("A", GUILayout::Height(45));
        GUILayout::Space(10);
        GUILayout::Button("B", row.second);
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    const GUIDrawnItem& a = Find(items, ItemKind::Button, "A");
    const GUIDrawnItem& b = Find(items, ItemKind::Button, "B");
    EXPECT_EQ(a.rect, Rect(4, 2, row.firstWidth, 45));
    // The space stands between the two margins, so they don't overlap: with 137 for A, B starts at
    // 159 and ends at 296, which leaves its own 4 px margin.
    EXPECT_FLOAT_EQ(b.rect.x, 4 + row.firstWidth + 4 + 10 + 4);
    EXPECT_FLOAT_EQ(b.rect.width, row.secondWidth);
    EXPECT_FLOAT_EQ(Find(items, ItemKind::Horizontal).rect.height, 45 + 4);
}

// A takes what B leaves of 300 - 26 = 274 px: half when both expand, 255 beside the 19 px text
// button, and 214 beside a fixed 60.
INSTANTIATE_TEST_SUITE_P(Cases, GUILayoutRowTest,
                         ::testing::Values(RowCase{"BothExpand", GUILayout::Height(45), 137, 137},
                                           // The default button: 14 px font, 7 px glyph plus padding 12.
                                           RowCase{"SecondKeepsItsText", GUILayout::ExpandWidth(false),
                                                   274 - 19, 19},
                                           RowCase{"SecondFixed", GUILayout::Width(60), 214, 60}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GUILayoutTest, ScrollViewClipsAndShiftsByTheCallersPosition) {
    const GUIStyle label = SmallLabel();
    // Written again in each pass, so after a frame it holds what the Repaint pass returned.
    Vector2 returned;
    const auto draw = [&](Vector2 position) {
        return Draw([&, position] {
            GUILayout::BeginArea(Rect(0, 0, 200, 500));
            returned = GUILayout::BeginScrollView(position, GUILayout::Height(40));
            for (const char* text : {"l0", "l1", "l2", "l3", "l4"})
                GUILayout::Label(text, label);
            GUILayout::EndScrollView();
            GUILayout::Label("below", label);
            GUILayout::EndArea();
        });
    };
    // Content: 2 + 5 * 15 + 4 * 2 + 2 = 87 px in a 40 px view.
    auto items = draw({0, 0});
    // A reference into items, so it must not be used once items is assigned again below.
    const GUIDrawnItem& view = Find(items, ItemKind::ScrollView);
    EXPECT_EQ(view.rect, Rect(0, 0, 200, 40));
    // Label i starts at 2 + 17 * i: l1 covers 19 to 34, inside the 40 px view, while l3 starts at
    // 53.
    EXPECT_TRUE(Find(items, ItemKind::Label, "l1").visible);
    EXPECT_FALSE(Find(items, ItemKind::Label, "l3").visible);
    EXPECT_EQ(Find(items, ItemKind::Label, "l3").clip, view.rect);
    EXPECT_FLOAT_EQ(Find(items, ItemKind::Label, "below").rect.y, 40 + 2);
    // Labels scrolled out of view are still listed; visible and clip tell them apart.
    EXPECT_EQ(GUI::DrawnLabels(), (std::vector<std::string>{"l0", "l1", "l2", "l3", "l4", "below"}));

    items = draw({0, 30});
    // l0 now covers -28 to -13 and is out of view, while l3 has moved up to 23.
    EXPECT_FLOAT_EQ(Find(items, ItemKind::Label, "l0").rect.y, 2 - 30);
    EXPECT_FALSE(Find(items, ItemKind::Label, "l0").visible);
    EXPECT_TRUE(Find(items, ItemKind::Label, "l3").visible);
    EXPECT_EQ(returned, Vector2(0, 30));

    // Past the end the position is clamped to the content.
    items = draw({0, 500});
    EXPECT_EQ(returned, Vector2(0, 87 - 40));
    // At offset 47, l4 starts at 70 - 47 = 23 and ends at 38, so its bottom margin meets the edge
    // of the view.
    EXPECT_FLOAT_EQ(Find(items, ItemKind::Label, "l4").rect.yMax() + 2, 40);
}

TEST_F(GUILayoutTest, FixedControlsSitInTheirAreaAndTakeNoRoom) {
    const auto items = Draw([&] {
        GUILayout::BeginArea(Rect(50, 60, 300, 300));
        GUI::Box(Rect(0, 0, 100, 40), "");
        GUILayout::Label("flow");
        GUI::Label(Rect(10, 30, 80, 30), "placed");
        GUILayout::BeginScrollView(Vector2(0, 10), GUILayout::Height(50));
        // Makes the content 100 px tall in a 50 px view. Without it the position 10 would be
        // clamped to 0, as the placed label takes no room.
        GUILayout::Space(100);
        GUI::Label(Rect(0, 0, 80, 30), "scrolled");
        GUILayout::EndScrollView();
        GUILayout::EndArea();
    });
    EXPECT_EQ(Find(items, ItemKind::Box).rect, Rect(50, 60, 100, 40));
    EXPECT_EQ(Find(items, ItemKind::Label, "placed").rect, Rect(60, 90, 80, 30));
    // 60 plus the label's own 2 px margin: the box drawn before it hasn't pushed it down.
    EXPECT_FLOAT_EQ(Find(items, ItemKind::Label, "flow").rect.y, 62);
    // Inside a scroll view they move with its content.
    const GUIDrawnItem& view = Find(items, ItemKind::ScrollView);
    EXPECT_EQ(Find(items, ItemKind::Label, "scrolled").rect, Rect(view.rect.x, view.rect.y - 10, 80, 30));
}

TEST_F(GUILayoutTest, TopLevelControlsLayOutOverTheScreen) {
    Screen::SetResolution(720, 1280);
    const auto items = Draw([] { GUILayout::Label("top"); });
    // Outside an area the screen is the frame, so the label is 720 - 2 * 4 = 712 px wide. Its
    // height is one 17 px line of the default font plus 3 px of padding.
    EXPECT_EQ(items[0].rect, Rect(4, 2, 712, 17 + 3));
    EXPECT_EQ(items[0].depth, 0);
}

// A drawer that breaks the layout rules, with the type and text of the log entry it must cause.
struct MismatchCase {
    const char* name;
    std::function<void()> draw;
    LogType type;
    const char* error;
};

class GUILayoutMismatchTest : public GUILayoutTest, public ::testing::WithParamInterface<MismatchCase> {};

// Every broken pass logs one error a frame and the next drawer starts clean at the top.
TEST_P(GUILayoutMismatchTest, LogsAndRecoversAtTheEndOfThePass) {
    testing::LogCapture log;
    FunctionDrawer broken(GetParam().draw);
    FunctionDrawer next([] { GUILayout::Label("next"); });
    // Registered first, so the broken drawer runs before the sound one and could leave state
    // behind for it.
    const GUIDrawerRegistration first(&broken);
    const GUIDrawerRegistration second(&next);
    Step();
    EXPECT_TRUE(log.Contains(GetParam().type, GetParam().error))
        << ::testing::PrintToString(log.messages(GetParam().type));
    // Four of the five rows misbehave in Layout and Repaint alike, yet a single entry is allowed
    // for the frame.
    EXPECT_EQ(log.Count(GetParam().type), 1);
    const auto items = GUI::DrawnItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(GUI::DrawnLabels(), std::vector<std::string>{"next"});
    // Groups of the broken drawer may come earlier in the list, so the checks look at the last
    // item.
    EXPECT_EQ(items.back().text, "next");
    EXPECT_EQ(items.back().depth, 0);
    // The full-width rectangle at the top left shows that no group was left open: inside the area
    // at (100, 100) the label would start at x 104.
    EXPECT_EQ(items.back().rect, Rect(4, 2, static_cast<float>(Screen::width()) - 8, 20));
}

// The numbers in the messages follow from the groups opened: LeftOpen leaves the area and the row,
// so 2, and EndClosesInner has 1 group inside its area. A throw is logged as an Exception instead
// of an Error. A control that first appears in Repaint has no place from the Layout pass, so its
// label must be missing from the drawn ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, GUILayoutMismatchTest,
    ::testing::Values(MismatchCase{"EndWithoutBegin", [] { GUILayout::EndVertical(); }, LogType::Error,
                                   "EndVertical without a matching BeginVertical"},
                      MismatchCase{"LeftOpen",
                                   [] {
                                       GUILayout::BeginArea(Rect(100, 100, 50, 50));
                                       GUILayout::BeginHorizontal();
                                   },
                                   LogType::Error, "2 group(s) left open at the end of OnGUI"},
                      MismatchCase{"EndClosesInner",
                                   [] {
                                       GUILayout::BeginArea(Rect(100, 100, 50, 50));
                                       GUILayout::BeginVertical();
                                       GUILayout::EndArea();
                                   },
                                   LogType::Error, "EndArea closes 1 group(s) still open inside it"},
                      MismatchCase{"OnlyInRepaint",
                                   [] {
                                       if (GUIEvent::current().type == EventType::Repaint)
                                           GUILayout::Label("late");
                                   },
                                   LogType::Error,
                                   "the Repaint pass drew a Label where the Layout pass had none"},
                      MismatchCase{"Throws", [] { throw std::runtime_error("broken overlay"); },
                                   LogType::Exception, "broken overlay"}),
    [](const auto& info) { return info.param.name; });

TEST_F(GUILayoutTest, LayoutCallsOutsideOnGUIAreErrors) {
    testing::LogCapture log;
    // Runs between frames, when no pass is current: the call is logged, a button reports no click,
    // and the event type is Ignore.
    GUILayout::Label("stray");
    EXPECT_FALSE(GUILayout::Button("stray"));
    EXPECT_TRUE(log.Contains(LogType::Error, "GUI: Label called outside OnGUI"));
    EXPECT_EQ(GUIEvent::current().type, EventType::Ignore);
}

}  // namespace
}  // namespace engine
