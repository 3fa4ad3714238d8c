/*
 * Checks how RectTransform derives a rectangle and a position from anchors, pivot, size delta and
 * anchored position, and how those values react to changes in the parent or the Transform. The
 * fixture builds a root stretched over a 1080 x 1920 screen with a centred panel below it, and the
 * tests hang children from these. Expected values come in three spaces: the rectangle's own space
 * around its pivot, the parent's space for local positions, and world space for corners, which
 * here equals screen pixels. The panel's centre at (540, 960) is the base of most world sums.
 */
#include <gtest/gtest.h>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

class UiRectTransformTest : public testing::EngineTest {
protected:
    // A full-screen root and a 400 x 200 panel centred in it.
    void SetUp() override {
        EngineTest::SetUp();
        // The root takes its size from the screen, so the resolution must be known for the
        // expected numbers to hold.
        Screen::SetResolution(1080, 1920);
        canvas = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvas->setAnchorMin({0, 0});
        canvas->setAnchorMax({1, 1});
        // With anchors at opposite corners the size delta is added to the parent's size, so zero
        // means an exact fit.
        canvas->setSizeDelta({0, 0});
        panel = GameObject::Create("Panel", canvas->transform())->AddComponent<RectTransform>();
        panel->setSizeDelta({400, 200});
    }

    static RectTransform* Child(RectTransform* parent, const char* name = "Child") {
        return GameObject::Create(name, parent->transform())->AddComponent<RectTransform>();
    }

    RectTransform* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(UiRectTransformTest, RootStretchedOverScreenLiesInScreenPixels) {
    // The rectangle is measured from the pivot. With the pivot in the centre, its lower-left
    // corner is at minus half the size.
    EXPECT_EQ(canvas->rect(), Rect(-540, -960, 1080, 1920));
    const auto corners = canvas->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));
    EXPECT_EQ(panel->rect(), Rect(-200, -100, 400, 200));
    // Corners run from lower left to upper left to upper right. Index 1 is therefore (540 - 200,
    // 960 + 100).
    EXPECT_EQ(panel->GetWorldCorners()[1], Vector3(340, 1060, 0));
}

// The cases are filled in by position, so the order of these fields must match the tables that use
// them.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedRect;        // in the child's own space
    Vector2 expectedLocalXY;  // the Transform's position in the panel's space
};

TEST_F(UiRectTransformTest, RectAndPlacementFollowAnchorsPivotAndSize) {
    // Size is the anchor span times the parent's size plus the size delta: "stretched" gives 400 -
    // 20 = 380 by 200 - 40 = 160. Position is the anchor point plus the anchored position:
    // "top-left" gives (-200 + 5, 100 - 5). Where the anchors are apart, the pivot picks the point
    // between them, so "right half" with pivot x 1 sits at x 200.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}, {0, 0}},
        {"top-left", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {5, -5}, {0, -30, 50, 30}, {-195, 95}},
        {"right half", {0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 200, 200}, {200, 0}},
        {"bottom pivot", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {40, 40}, {0, 10}, {-20, 0, 40, 40}, {0, -90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = Child(panel, c.name);
        child->setAnchorMin(c.anchorMin);
        child->setAnchorMax(c.anchorMax);
        child->setPivot(c.pivot);
        child->setSizeDelta(c.sizeDelta);
        child->setAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->rect(), c.expectedRect);
        const Vector3 local = child->transform()->localPosition();
        EXPECT_EQ(Vector2(local.x, local.y), c.expectedLocalXY);
        EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(UiRectTransformTest, ResizingParentKeepsChildAnchoredPositions) {
    auto* stretched = Child(panel, "Stretched");
    stretched->setAnchorMin({0, 0});
    stretched->setAnchorMax({1, 1});
    stretched->setSizeDelta({0, 0});
    auto* corner = Child(stretched, "Corner");
    corner->setAnchorMin({1, 1});
    corner->setAnchorMax({1, 1});
    corner->setAnchoredPosition({-10, -10});

    panel->setSizeDelta({800, 600});

    EXPECT_EQ(stretched->rect().size(), Vector2(800, 600));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    // The resized panel's upper-right corner is (940, 1260). The child's centre lies 10 inside it
    // on both axes, and half its default size of 100 adds 50, which gives (980, 1300).
    EXPECT_EQ(corner->GetWorldCorners()[2], Vector3(540 + 400 - 10 + 50, 960 + 300 - 10 + 50, 0));
}

TEST_F(UiRectTransformTest, MovingTransformMovesAnchoredPosition) {
    auto* child = Child(panel);
    child->setAnchorMin({0, 0});
    child->setAnchorMax({0, 0});
    child->transform()->setLocalPosition({-150, -80, 3});
    // The anchor is the panel's lower-left corner, (-200, -100) in panel space, so (-150, -80)
    // lies (50, 20) from it.
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 20));
    child->setAnchoredPosition({0, 0});
    // Writing the anchored position changes x and y only; the depth of 3 survives.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-200, -100, 3));

    // Placed through its Transform before its rectangle was first used.
    auto* placed = GameObject::Create("Placed", panel->transform());
    placed->transform()->setLocalPosition({25, 0, 0});
    // Adding the component takes over the existing local position and does not reset it.
    EXPECT_EQ(placed->AddComponent<RectTransform>()->anchoredPosition(), Vector2(25, 0));
}

TEST_F(UiRectTransformTest, ReparentingKeepsAnchoredPositionInNewParent) {
    auto* child = Child(canvas);
    child->setAnchorMin({0, 0});
    child->setAnchorMax({0, 0});
    child->setAnchoredPosition({30, 0});
    // Passing false gives up the world position, so the anchored position is what carries over to
    // the new parent.
    child->transform()->SetParent(panel->transform(), false);
    panel->setAnchoredPosition({100, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(30, 0));
    // Anchored at the panel's lower-left corner now, not the screen's.
    EXPECT_EQ(child->GetWorldCorners()[0].x, 540 + 100 - 200 + 30 - 50);
}

TEST_F(UiRectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    auto* child = Child(panel);
    child->setAnchorMin({0, 0});
    child->setAnchorMax({1, 1});
    child->setSizeDelta({0, 0});
    child->setOffsetMin({10, 20});
    child->setOffsetMax({-30, -40});
    // The offsets move the edges inward: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    EXPECT_EQ(child->rect().size(), Vector2(360, 140));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(child->GetWorldCorners()[0], Vector3(340 + 10, 860 + 20, 0));

    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_EQ(child->rect().height, 50);
    // The vertical anchors span the panel's 200, so a height of 50 needs a size delta of 50 - 200
    // = -150.
    EXPECT_EQ(child->sizeDelta().y, -150);
}

TEST_F(UiRectTransformTest, WorldCornersFollowRotationAndScale) {
    panel->transform()->setLocalScale({2, 2, 1});
    panel->transform()->setLocalEulerAngles({0, 0, 90});
    // The lower-left corner (-200, -100) scales to (-400, -200), and the quarter turn takes it to
    // (200, -400) from the centre.
    const auto corners = panel->GetWorldCorners();
    // Scaled to 800 x 400 and turned a quarter anticlockwise about the centre of the screen.
    EXPECT_NEAR(corners[0].x, 540 + 200, 1e-3);
    EXPECT_NEAR(corners[0].y, 960 - 400, 1e-3);
}

}  // namespace
}  // namespace engine
