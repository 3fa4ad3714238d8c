/*
 * Checks a rectangle kept as a corner plus width and height, comparing derived edges, edge
 * setters, point containment and overlap with exact expected values, including rectangles whose
 * sizes are negative.
 */
#include <gtest/gtest.h>

#include "platform/Math/Rect.h"

namespace {

using engine::Rect;
using engine::Vector2;

TEST(MathfRectTest, EdgesAndDerivedValues) {
    const Rect rect(10.0f, 20.0f, 100.0f, 50.0f);
    EXPECT_EQ(rect.xMin(), 10.0f);
    EXPECT_EQ(rect.xMax(), 110.0f);
    EXPECT_EQ(rect.yMin(), 20.0f);
    EXPECT_EQ(rect.yMax(), 70.0f);
    EXPECT_EQ(rect.center(), Vector2(60.0f, 45.0f));
    EXPECT_EQ(rect.size(), Vector2(100.0f, 50.0f));
    EXPECT_EQ(rect.position(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 110.0f, 70.0f), rect);
}

TEST(MathfRectTest, MovingAMinimumEdgeKeepsTheMaximumEdge) {
    Rect rect(10.0f, 20.0f, 100.0f, 50.0f);
    // The opposite edge stays put: xMax remains 110, so the width drops to 80, and yMax remains
    // 70, so the height grows to 70.
    rect.setXMin(30.0f);
    rect.setYMin(0.0f);
    EXPECT_EQ(rect, Rect(30.0f, 0.0f, 80.0f, 70.0f));
    rect.setXMax(50.0f);
    EXPECT_EQ(rect.width, 20.0f);
    // The size is kept, so the corner lands half of 20 by 70 before the origin.
    rect.setCenter({0.0f, 0.0f});
    EXPECT_EQ(rect, Rect(-10.0f, -35.0f, 20.0f, 70.0f));
}

TEST(MathfRectTest, ContainsIncludesMinimumAndExcludesMaximumEdges) {
    const Rect rect(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(rect.Contains({0.0f, 0.0f}));
    EXPECT_TRUE(rect.Contains({9.99f, 5.0f}));
    EXPECT_FALSE(rect.Contains({10.0f, 5.0f}));
    EXPECT_FALSE(rect.Contains({5.0f, 10.0f}));
    EXPECT_FALSE(rect.Contains({-0.01f, 5.0f}));

    const Rect inverted(10.0f, 10.0f, -10.0f, -10.0f);
    EXPECT_FALSE(inverted.Contains({5.0f, 5.0f}));
    EXPECT_TRUE(inverted.Contains({5.0f, 5.0f}, true));
    // With negative sizes the stored corner (10, 10) is the included one, and (0, 0) is excluded
    // although it is the numeric minimum.
    EXPECT_TRUE(inverted.Contains({10.0f, 10.0f}, true));
    EXPECT_FALSE(inverted.Contains({0.0f, 0.0f}, true));
}

TEST(MathfRectTest, OverlapsNeedsSharedInterior) {
    const Rect rect(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(rect.Overlaps(Rect(5.0f, 5.0f, 10.0f, 10.0f)));
    EXPECT_FALSE(rect.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(rect.Overlaps(Rect(0.0f, -5.0f, 5.0f, 5.0f)));

    const Rect inverted(15.0f, 15.0f, -10.0f, -10.0f);
    // This rectangle covers 5 to 15 on both axes, which counts only when the flag is set.
    EXPECT_FALSE(rect.Overlaps(inverted));
    EXPECT_TRUE(rect.Overlaps(inverted, true));
}

}  // namespace
