/*
 * Checks how movements become direction codes, how codes, names and game words relate, and how an
 * input record describes itself. A movement is first classified into a code, the code gives a name
 * such as "UpRight", and the name converts to the word "right-up" that notes are matched against.
 * Tables of cases sit close to the boundaries between results.
 */
#include <gtest/gtest.h>

#include "rhythm_engine/Input/DirectionUtil.h"
#include "rhythm_engine/Input/InputData.h"

using namespace Rhythm;

namespace {

using engine::Vector3;

// One axis wins when it is more than 2.414 times the other, roughly the tangent of 67.5 degrees,
// which makes the eight sectors about equally wide. For (30, 13) the limit is 31.4, so 30 is not
// enough and the result is diagonal.
TEST(DirectionUtilTest, ClassifiesMovementsIntoEightSectors) {
    struct Case {
        Vector3 movement;
        uint8_t direction;
    };
    const Case cases[] = {
        {{30, 12, 0}, DirectionUtil::Right},  // 30 > 12 * 2.414
        {{30, 13, 0}, DirectionUtil::UpRight},
        {{-30, 12, 0}, DirectionUtil::Left},
        {{0, -5, 0}, DirectionUtil::Down},
        {{12, 30, 0}, DirectionUtil::Up},
        {{-13, 30, 0}, DirectionUtil::UpLeft},
        {{-5, -5, 0}, DirectionUtil::DownLeft},
        {{5, -5, 0}, DirectionUtil::DownRight},
        {{5, 0, 0}, DirectionUtil::Right},
        {{0, 5, 0}, DirectionUtil::Up},
        {{-5, 0, 0}, DirectionUtil::Left},
        // Exactly at the ratio the diagonal wins.
        {{2.414f, 1, 0}, DirectionUtil::UpRight},
        {{-1, -2.414f, 0}, DirectionUtil::DownLeft},
        {{1, -2.414f, 0}, DirectionUtil::DownRight},
        {{0.01f, 0.01f, 0}, DirectionUtil::None},
        {{0, 0, 0}, DirectionUtil::None},
        // Only z: long enough to count, then neither axis wins and y <= 0, x <= 0.
        {{0, 0, 0.05f}, DirectionUtil::DownLeft},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionUtil::GetDirection(c.movement), c.direction)
            << c.movement.x << ", " << c.movement.y << ", " << c.movement.z;
    }
}

TEST(DirectionUtilTest, NamesWordsAndMatching) {
    const char* names[] = {"Right",  "Up",       "Left",      "Down", "UpRight",
                           "UpLeft", "DownLeft", "DownRight", "None"};
    const char* words[] = {"right",   "up",        "left",       "down", "right-up",
                           "left-up", "left-down", "right-down", "none"};
    // Both tables are in code order, from 0 for Right to 8 for None, so a changed code shows up
    // here.
    for (uint8_t code = 0; code < 9; ++code) {
        EXPECT_EQ(DirectionUtil::GetDirectionName(code), names[code]);
        EXPECT_EQ(DirectionUtil::ConvertToGameFormat(names[code]), words[code]);
    }
    EXPECT_EQ(DirectionUtil::GetDirectionName(200), "None");
    // Names are converted by exact spelling. Other text is just put in lower case, so "UPRIGHT"
    // does not become "right-up".
    EXPECT_EQ(DirectionUtil::ConvertToGameFormat("upright"), "upright");
    EXPECT_EQ(DirectionUtil::ConvertToGameFormat("UPRIGHT"), "upright");

    EXPECT_TRUE(DirectionUtil::IsDirectionMatch("RIGHT-UP", "UpRight"));
    EXPECT_TRUE(DirectionUtil::IsDirectionMatch("left-down", "DownLeft"));
    // The first argument may have any case, the second must be an exact name: "upright" stays
    // "upright" and differs from "right-up".
    EXPECT_FALSE(DirectionUtil::IsDirectionMatch("right-up", "upright"));
    EXPECT_FALSE(DirectionUtil::IsDirectionMatch("up", "UpRight"));
    EXPECT_FALSE(DirectionUtil::IsDirectionMatch(std::nullopt, "Up"));
    EXPECT_FALSE(DirectionUtil::IsDirectionMatch("up", std::nullopt));
}

// The minimum itself is enough: (30, 40) has length 50. A z of 100 cannot make up for a y that is
// slightly short.
TEST(DirectionUtilTest, SwipeDistanceIgnoresDepth) {
    EXPECT_TRUE(DirectionUtil::IsValidSwipeDistance({30, 40, 0}, 50));
    EXPECT_FALSE(DirectionUtil::IsValidSwipeDistance({30, 39.9f, 100}, 50));
    EXPECT_TRUE(DirectionUtil::IsValidSwipeDistance({0, 0, 0}, 0));
}

TEST(InputDataTest, PhaseDeltaDirectionAndText) {
    const InputData swipe(InputPhase::End, {1, -2.5f, 0.125f}, {3, 4, 0}, DirectionUtil::UpRight);
    EXPECT_TRUE(swipe.IsEnd());
    EXPECT_FALSE(swipe.IsStart());
    EXPECT_TRUE(swipe.HasDelta());
    EXPECT_TRUE(swipe.IsValidDirection());
    // 0.125 is an exact tie at two decimals, and 0.13 requires rounding it away from zero, where
    // rounding to even would print 0.12. Delta is shown as a length, 5 for (3, 4).
    EXPECT_EQ(swipe.ToString(), "InputData(Phase: End, Pos: (1.00, -2.50, 0.13), Delta: 5.00, Dir: UpRight)");

    const InputData tap(InputPhase::Start, {0, 0, 0}, {0.03f, 0, 0}, DirectionUtil::None);
    EXPECT_FALSE(tap.HasDelta());  // 0.0009 is not above 0.001
    EXPECT_FALSE(tap.IsValidDirection());
    EXPECT_EQ(tap.GetDirectionName(), "None");
    // Code 9 lies just past the last one and falls back to "None".
    EXPECT_EQ(InputData(InputPhase::Progress, {}, {}, 9).GetDirectionName(), "None");
}

}  // namespace
