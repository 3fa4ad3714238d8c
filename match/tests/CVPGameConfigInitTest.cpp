/*
 * Feeds small JSON live-content documents to CVPGameConfig and checks the scoring, streak and rank
 * tables it ends up with. Each test loads its document, if it has one, before it calls Init,
 * because the tables are compared right after that single call. The cases run from no content at
 * all, through full and partial tables, to numbers that have to be replaced. Float tables are
 * compared exactly, so a changed default shows up here at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/tests/LiveContentTest.h"

using namespace Match;

namespace {

// Scoring tables from a live-content document of each test's own.
class CVPGameConfigInitTest : public profile_testing::LiveContentTest {
protected:
    // The uid joins grade and score, so two rows of one grade still differ: grade 0 gives "s03"
    // with score 3 and "s09" with score 9. Floats are printed with six decimals, 0.2f as 0.200000,
    // which parses back to the same float.
    static std::string Score(int grade, float window, int score, float spacebar) {
        return "{\"uid\":\"s" + std::to_string(grade) + std::to_string(score) +
               "\",\"hitAccuracy\":" + std::to_string(grade) +
               ",\"timingWindowRatio\":" + std::to_string(window) + ",\"score\":" + std::to_string(score) +
               ",\"spacebarTiming\":" + std::to_string(spacebar) + "}";
    }
};

// With no document the score table has three grades and no entry for a miss; four entries appear
// only once ScoreConfig has rows.
TEST_F(CVPGameConfigInitTest, EmptyContentKeepsEveryDefault) {
    CVPGameConfig config;
    config.Init();
    EXPECT_EQ(config.perfectOffsetTolerance, (std::vector<float>{0.2f, 0.4f, 9999}));
    EXPECT_EQ(config.perfectScore, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(config.StreakThresholds(), (std::vector<int32_t>{1, 3, 6, 11}));
    EXPECT_EQ(config.StreakMultipliers(), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(config.BonusTileLongScore(), 1);
    EXPECT_EQ(config.GradeRankAccuracies(), (std::vector<float>{0.9f, 0.8f, 0.7f, 0.6f}));
}

TEST_F(CVPGameConfigInitTest, FullScoreTableGradesMissAndScoresItZero) {
    // The fifth row repeats grade 0 with other numbers and must lose to the first one. The grade 3
    // row asks for 5 points, yet its score ends up as 0.
    Load("{\"ScoreConfig\":[" + Score(0, 0.2f, 3, 0.3f) + "," + Score(1, 0.4f, 2, 0.5f) + "," +
         Score(2, 0.6f, 1, 0.7f) + "," + Score(3, 9999, 5, 9999) + "," + Score(0, 0.1f, 9, 0.1f) +
         "],\"BonusScore\":[{\"uid\":\"b\",\"tile\":\"tileLong\",\"score\":4}]}");
    CVPGameConfig config;
    config.Init();
    EXPECT_EQ(config.perfectScore, (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(config.spacebarOffsetTolerance, (std::vector<float>{0.3f, 0.5f, 0.7f, 9999}));
    EXPECT_EQ(config.BonusTileLongScore(), 4);
    struct Case {
        std::optional<float> diff;
        int32_t grade;
    };
    // Windows include their upper edge and ignore the sign: 0.2 is still grade 0 and -0.4 is grade
    // 1. A difference beyond the last window, 9999.5 against 9999, has no grade and gives -1.
    for (const Case& c : {Case{0.2f, 0}, Case{-0.4f, 1}, Case{0.6f, 2}, Case{0.61f, 3}, Case{9999.5f, -1}}) {
        // Without a note the regular windows apply: 0.61 is over 0.6 and gives grade 3, where the
        // spacebar windows would give 2, since 0.61 is under 0.7.
        const int32_t grade = config.GetPerfectTolerance(c.diff, nullptr);
        EXPECT_EQ(grade, c.grade) << *c.diff;
        // A grade of -1 cast to size_t would index far outside the table.
        if (grade >= 0)
            EXPECT_EQ(config.perfectScore[static_cast<size_t>(grade)], (std::vector{3, 2, 1, 0})[grade]);
    }
}

TEST_F(CVPGameConfigInitTest, MissingRowsFallBackPerEntry) {
    // Only grade 0 has a row, so grades 1 to 3 take the per-row defaults 0.5, 1 and 9999. These
    // are wider than the windows used when there is no content, 0.2 and 0.4.
    Load("{\"ScoreConfig\":[" + Score(0, 0.15f, 7, 0.25f) + "]}");
    CVPGameConfig config;
    config.Init();
    EXPECT_EQ(config.perfectOffsetTolerance, (std::vector<float>{0.15f, 0.5f, 1, 9999}));
    EXPECT_EQ(config.spacebarOffsetTolerance, (std::vector<float>{0.25f, 0.5f, 1, 9999}));
    EXPECT_EQ(config.perfectScore, (std::vector<int32_t>{7, 2, 1, 0}));
    // No "tileLong" bonus row.
    EXPECT_EQ(config.BonusTileLongScore(), 1);
}

TEST_F(CVPGameConfigInitTest, StreakAndGradeTablesKeepTheirRowOrder) {
    Load(R"({"StreakConfig":[{"uid":"a","streakThresholds":5,"streakMultipliers":3},
                              {"uid":"b","streakThresholds":2,"streakMultipliers":2}],
             "GradeRankAccuracy":[{"uid":"g","rankName":"S","accuracy":0.95},{"uid":"h","rankName":"A","accuracy":0.5}]})");
    CVPGameConfig config;
    config.Init();
    // The thresholds stay 5, 2 and are not sorted, and each multiplier stays beside its own
    // threshold.
    EXPECT_EQ(config.StreakThresholds(), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(config.StreakMultipliers(), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(config.GradeRankAccuracies(), (std::vector<float>{0.95f, 0.5f}));
    // A document that lacks ScoreConfig leaves the three-entry default score table alone.
    EXPECT_EQ(config.perfectScore, (std::vector<int32_t>{3, 2, 1}));
}

// Values the rules cannot use are replaced, each with a warning naming the row: a timing window that is
// negative by its grade's default, points and multipliers at the int limits by the nearest bound.
TEST_F(CVPGameConfigInitTest, UnusableValuesAreReplacedWithAWarning) {
    Load(
        R"({"ScoreConfig":[{"uid":"p","hitAccuracy":0,"timingWindowRatio":-1,"score":2147483647,"spacebarTiming":0.3},
                             {"uid":"g","hitAccuracy":1,"timingWindowRatio":0.5,"score":-2147483648,"spacebarTiming":-0.5}],
             "BonusScore":[{"uid":"b","tile":"tileLong","score":-2147483648}],
             "StreakConfig":[{"uid":"s","streakThresholds":1,"streakMultipliers":2147483647}]})");
    // The capture has to exist before Init, which is when the warnings are logged.
    engine::testing::LogCapture log;
    CVPGameConfig config;
    config.Init();
    EXPECT_EQ(config.perfectOffsetTolerance, (std::vector<float>{0.25f, 0.5f, 1, 9999}));
    EXPECT_EQ(config.spacebarOffsetTolerance, (std::vector<float>{0.3f, 0.5f, 1, 9999}));
    // The two zeros differ in origin: the second entry was raised from the int minimum to the
    // lower bound, the fourth is the miss entry.
    EXPECT_EQ(config.perfectScore, (std::vector<int32_t>{100000, 0, 1, 0}));
    EXPECT_EQ(config.BonusTileLongScore(), 0);
    EXPECT_EQ(config.StreakMultipliers(), (std::vector<int32_t>{1000}));
    // The whole list is compared, so the order of the warnings counts too, and the absent rows for
    // grades 2 and 3 must not add one.
    EXPECT_EQ(
        log.messages(engine::LogType::Warning),
        (std::vector<std::string>{
            "[CVPGameConfig] ScoreConfig p: timingWindowRatio -1 is not a usable timing window; 0.25 is used",
            "[CVPGameConfig] ScoreConfig p: score 2147483647 lies outside 0 to 100000; 100000 is used",
            "[CVPGameConfig] ScoreConfig g: spacebarTiming -0.5 is not a usable timing window; 0.5 is used",
            "[CVPGameConfig] ScoreConfig g: score -2147483648 lies outside 0 to 100000; 0 is used",
            "[CVPGameConfig] BonusScore b: score -2147483648 lies outside 0 to 100000; 0 is used",
            "[CVPGameConfig] StreakConfig s: streakMultipliers 2147483647 lies outside 0 to 1000; 1000 is "
            "used"}));
}

}  // namespace
