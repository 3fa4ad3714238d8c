/*
 * Checks how a ScrollRect moves its content through normalized positions, drags, flings and direct
 * moves of the content's own RectTransform. The fixture hangs a 3000-high list in a 1000-high
 * view, so 2000 units are hidden and the content's y runs from 0 at the top to 2000 at the bottom.
 * Normalized positions run the other way, from 1 at the top to 0 at the bottom. Reported positions
 * collect in seen, while moves counts calls to the overridden hook.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Events/Delegate.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollRect.h"
#include "platform/tests/support/EngineTest.h"

namespace engine::ui {
namespace {

// Counts the moves that reach the overridable hook, as a recycling list would.
class WatchedScrollRect final : public ScrollRect {
public:
    int moves = 0;

protected:
    void SetContentAnchoredPosition(Vector2 position) override {
        ++moves;
        // The base call does the actual move; without it the content would stay where it is.
        ScrollRect::SetContentAnchoredPosition(position);
    }
};

class UiScrollRectTest : public testing::EngineTest {
protected:
    // A 400 x 1000 view over a 3000-high list hanging from the view's top edge.
    void SetUp() override {
        EngineTest::SetUp();
        auto* view = GameObject::Create("List");
        viewRect = view->AddComponent<RectTransform>();
        viewRect->setSizeDelta({400, 1000});
        scroll = view->AddComponent<WatchedScrollRect>();
        content = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        // With the pivot and anchors on the top edge, the anchored y is simply the distance
        // scrolled down.
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 3000});
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->onValueChanged += Delegate<Vector2>::Lambda([this](Vector2 p) { seen.push_back(p.y); });
    }

    RectTransform* viewRect = nullptr;
    RectTransform* content = nullptr;
    WatchedScrollRect* scroll = nullptr;
    std::vector<float> seen;
};

TEST_F(UiScrollRectTest, NormalizedPositionMapsTheHiddenRangeAndIsClamped) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);

    struct Case {
        float set;
        float contentY;
        float reads;
    };
    // The content's y is (1 - p) * 2000, so 0.25 gives 1500. Settings outside 0 to 1 stop at the
    // nearest end.
    for (const Case c : {Case{0, 2000, 0}, Case{0.25f, 1500, 0.25f}, Case{-1, 2000, 0}, Case{1.5f, 0, 1}}) {
        scroll->setVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.contentY) << c.set;
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.reads) << c.set;
    }
    // Listeners get the clamped position: setting -1 is reported as 0, and 1.5 as 1.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0, 1}));

    scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
    // Without limits the same formula goes on past the end: 1.5 * 2000 = 3000.
    scroll->setVerticalNormalizedPosition(-0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 3000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), -0.5f);
}

TEST_F(UiScrollRectTest, DragMovesOnScrollingAxesWithinBoundsThroughTheHook) {
    // The x part is dropped because horizontal scrolling is off, and y stops at 2000.
    EXPECT_TRUE(scroll->Drag({50, 5000}));
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 2000));
    EXPECT_TRUE(scroll->Drag({0, -100}));
    // Dragging back by 100 leaves y at 1900, and (2000 - 1900) / 2000 is 0.05.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.05f);
    EXPECT_EQ(scroll->moves, 2);

    scroll->gameObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
    EXPECT_FALSE(scroll->Drag({0, 100}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1900);
}

TEST_F(UiScrollRectTest, FlingCoastsOnRealTimeAndStopsAtTheEdge) {
    scroll->Drag({0, 1000});
    // With game time stopped, only unscaled time can carry the fling on.
    Time::setTimeScale(0.0f);
    ASSERT_TRUE(scroll->Fling({0, 6000}));
    Step();
    const float afterOne = content->anchoredPosition().y;
    EXPECT_GT(afterOne, 1000);
    EXPECT_LT(scroll->velocity().y, 6000);
    Step(600);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2000);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));

    // This fling would pull the content away from the edge, so staying at 2000 shows that the stop
    // took effect.
    scroll->Fling({0, -600});
    scroll->StopMovement();
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2000);
}

TEST_F(UiScrollRectTest, OutsideMovesAreReportedAndPulledBackInsideAtFrameEnd) {
    // This bypasses the ScrollRect, which notices the change when the frame runs and reports 1 -
    // 500 / 2000 = 0.75.
    content->setAnchoredPosition({0, 500});
    Step();
    EXPECT_EQ(seen, std::vector<float>{0.75f});
    content->setAnchoredPosition({0, -300});
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

}  // namespace
}  // namespace engine::ui
