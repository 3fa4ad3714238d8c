/*
 * Checks that GradeOf turns a score into a letter by comparing its share of the maximum with a
 * descending list of thresholds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match_flow/Gameplay/GameResult.h"

using MatchFlow::GameResult;

namespace {

struct Grade {
    int32_t score;
    int32_t maxScore;
    const char* letter;
};

class GameResultGradeTest : public ::testing::TestWithParam<Grade> {};

TEST_P(GameResultGradeTest, TheFirstThresholdReachedGivesTheLetter) {
    const Grade& grade = GetParam();
    EXPECT_EQ(GameResult::GradeOf({0.9f, 0.8f, 0.7f, 0.6f}, grade.maxScore, grade.score), grade.letter);
}

INSTANTIATE_TEST_SUITE_P(DefaultThresholds, GameResultGradeTest,
                         ::testing::Values(Grade{900, 1000, "S"}, Grade{1000, 1000, "S"},
                                           Grade{800, 1000, "A"}, Grade{750, 1000, "B"},
                                           Grade{700, 1000, "B"}, Grade{650, 1000, "C"},
                                           Grade{300, 1000, "C"}, Grade{0, 1000, "C"}, Grade{0, 0, "C"},
                                           Grade{500, 0, "C"}));

// The letter follows the threshold's position: 600 of 1000 is 0.6, which passes 0.5 at the second
// place for A, but at the fourth or fifth place for C.
TEST(GameResultGradeTableTest, WithoutThresholdsOrPastTheFourthEveryGradeIsC) {
    EXPECT_EQ(GameResult::GradeOf({}, 1000, 1000), "C");
    EXPECT_EQ(GameResult::GradeOf({0.99f, 0.98f, 0.97f, 0.96f, 0.5f}, 1000, 600), "C");
    EXPECT_EQ(GameResult::GradeOf({0.99f, 0.98f, 0.97f, 0.5f, 0.4f}, 1000, 600), "C");
    EXPECT_EQ(GameResult::GradeOf({0.99f, 0.5f}, 1000, 600), "A");
}

}  // namespace
