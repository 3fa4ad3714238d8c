/*
 * Checks the best score a chart can reach, with every note hit perfectly, and the texts and helper
 * results behind it. The `Chart` helper builds notes of the three scoring kinds,
 * `CalculateMaxScore` turns them into a result, and the tests compare its parts, its total and its
 * text. The streak helpers are tested directly as well, because the spacebar part depends on them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/MaxScoreCalculator.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Match;
using namespace Rhythm;

namespace {

// Notes start at 1 and stand one apart, all in the same lane. Regular notes alternate between
// "short" and "swipe", so both types have to count as regular, and the "perfect" type is the one
// scored as spacebar.
std::vector<std::shared_ptr<SongNote>> Chart(int regular, int longs, int spacebar, int32_t lane = 1) {
    std::vector<std::shared_ptr<SongNote>> notes;
    float time = 1;
    for (int i = 0; i < regular; ++i)
        notes.push_back(rhythm_test::MakeNote(time++, lane, i % 2 ? "swipe" : "short"));
    for (int i = 0; i < longs; ++i)
        notes.push_back(rhythm_test::MakeNote(time++, lane, "long", 0.5f));
    for (int i = 0; i < spacebar; ++i)
        notes.push_back(rhythm_test::MakeNote(time++, lane, "perfect"));
    return notes;
}

TEST(MaxScoreCalculatorTest, MixedChartWithItsText) {
    const CVPGameConfig config;
    const MaxScoreResult result = MaxScoreCalculator::CalculateMaxScore(Chart(10, 2, 12), config);
    EXPECT_EQ(result.TotalTileCount, 24);
    EXPECT_EQ(result.RegularTileMaxScore, 30);
    EXPECT_EQ(result.LongTileBonusScore, 8);
    // Each spacebar tile scores 3 times the multiplier of the streak it reaches: tiles 1 and 2 at
    // 2, 3 to 5 at 3, 6 to 10 at 4, 11 and 12 at 5. That is 4 + 9 + 20 + 10 = 43, and 43 × 3 =
    // 129.
    EXPECT_EQ(result.SpacebarTileMaxScore, 129);
    EXPECT_EQ(result.TotalMaxScore, 167);
    EXPECT_EQ(
        result.ToString(),
        "Max Score: 167\nRegular Tiles: 10 × 3 = 30\nSpacebar Tiles: 12 = 129\nLong Tile Bonus: 2 × 4 = 8");
}

TEST(MaxScoreCalculatorTest, TextGroupsThousandsAndKeepsSmallCountsWhole) {
    MaxScoreResult result;
    // The total is deliberately not the sum of the parts, so the text has to print the fields as
    // they stand. Counts left unset print as 0.
    result.TotalMaxScore = 12345;
    result.RegularTileCount = 1;
    result.RegularTileMaxScore = 3;
    result.LongTileCount = 0;
    EXPECT_EQ(
        result.ToString(),
        "Max Score: 12,345\nRegular Tiles: 1 × 3 = 3\nSpacebar Tiles: 0 = 0\nLong Tile Bonus: 0 × 0 = 0");
}

TEST(MaxScoreCalculatorTest, CountsTheConfiguredLanesOnly) {
    struct Case {
        int32_t lane;
        int32_t counted;
    };
    const CVPGameConfig config;
    // Lanes count from 1, so 0 and 5 fall just outside the default four.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 1}, Case{5, 0}}) {
        const MaxScoreResult result = MaxScoreCalculator::CalculateMaxScore(Chart(1, 0, 0, c.lane), config);
        EXPECT_EQ(result.TotalTileCount, c.counted) << c.lane;
    }
}

// Points at the int limits saturate instead of wrapping: each part and the total stop at the largest score.
TEST(MaxScoreCalculatorTest, PointsBeyondTheScoreRangeStopAtItsEnd) {
    CVPGameConfig config;
    config.perfectScore = {std::numeric_limits<int32_t>::max(), 2, 1};
    const MaxScoreResult result = MaxScoreCalculator::CalculateMaxScore(Chart(3, 2, 4), config);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(result.RegularTileMaxScore, kMax);
    EXPECT_EQ(result.LongTileBonusScore, kMax);
    EXPECT_EQ(result.SpacebarTileMaxScore, kMax);
    EXPECT_EQ(result.TotalMaxScore, kMax);
    EXPECT_EQ(MaxScoreCalculator::GetSpacebarScoreBreakdown(4, config).TotalScore, kMax);
}

TEST(MaxScoreCalculatorTest, EmptyChartIsAllZeros) {
    const CVPGameConfig config;
    const MaxScoreResult result = MaxScoreCalculator::CalculateMaxScore({}, config);
    EXPECT_EQ(result.TotalMaxScore, 0);
    EXPECT_EQ(result.TotalTileCount, 0);
    EXPECT_TRUE(MaxScoreCalculator::GetSpacebarScoreBreakdown(0, config).StreakScores.empty());
}

TEST(MaxScoreCalculatorTest, StreakMultipliersByStep) {
    struct Case {
        int32_t streak;
        int32_t multiplier;
    };
    const CVPGameConfig config;
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{5, 3}, Case{6, 4}, Case{10, 4},
                          Case{11, 5}, Case{40, 5}}) {
        EXPECT_EQ(MaxScoreCalculator::GetStreakMultiplier(c.streak, config), c.multiplier) << c.streak;
    }
    // Fewer multipliers than steps: the last step has none.
    EXPECT_EQ(MaxScoreCalculator::StreakMultiplierOf(11, {1, 3, 6, 11}, {2, 3, 4}), 1);
    EXPECT_EQ(MaxScoreCalculator::StreakMultiplierOf(3, {}, {2}), 1);
}

TEST(MaxScoreCalculatorTest, SpacebarBreakdownSplitsGreedily) {
    const CVPGameConfig config;
    // The largest step that still fits is taken first: 20 leaves 9 after 11, then 3 after 6, then
    // 0. With 2 tiles the step of 3 does not fit, so two single steps remain.
    EXPECT_EQ(MaxScoreCalculator::CalculateOptimalStreakDistribution(20, config),
              (std::vector<int32_t>{11, 6, 3}));
    EXPECT_EQ(MaxScoreCalculator::CalculateOptimalStreakDistribution(2, config),
              (std::vector<int32_t>{1, 1}));
    const SpacebarScoreBreakdown breakdown = MaxScoreCalculator::GetSpacebarScoreBreakdown(20, config);
    ASSERT_EQ(breakdown.StreakScores.size(), 3u);
    EXPECT_EQ(breakdown.StreakScores[0].Multiplier, 5);
    EXPECT_EQ(breakdown.StreakScores[2].Score, 9);
    // Here a whole streak scores once, 3 times its multiplier, giving 5 × 3, 4 × 3 and 3 × 3.
    EXPECT_EQ(breakdown.TotalScore, 15 + 12 + 9);
    EXPECT_TRUE(MaxScoreCalculator::IsSpecialSpacebarInStreak(10));
    EXPECT_FALSE(MaxScoreCalculator::IsSpecialSpacebarInStreak(7));
}

}  // namespace
