#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "profile/tests/LiveContentTest.h"

using namespace Match;

namespace {

// Scoring tables from a live-content document of each test's own.
class CVPGameConfigInitTest : public profile_testing::LiveContentTest {
protected:
    static std::string Score(int grade, float window, int score, float spacebar) {
        return "{\"uid\":\"s" + std::to_string(grade) + std::to_string(score) +
               "\",\"hitAccuracy\":" + std::to_string(grade) +
               ",\"timingWindowRatio\":" + std::to_string(window) + ",\"score\":" + std::to_string(score) +
               ",\"spacebarTiming\":" + std::to_string(spacebar) + "}";
    }
};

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
    for (const Case& c : {Case{0.2f, 0}, Case{-0.4f, 1}, Case{0.6f, 2}, Case{0.61f, 3}, Case{9999.5f, -1}}) {
        const int32_t grade = config.GetPerfectTolerance(c.diff, nullptr);
        EXPECT_EQ(grade, c.grade) << *c.diff;
        if (grade >= 0)
            EXPECT_EQ(config.perfectScore[static_cast<size_t>(grade)], (std::vector{3, 2, 1, 0})[grade]);
    }
}

TEST_F(CVPGameConfigInitTest, MissingRowsFallBackPerEntry) {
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
    EXPECT_EQ(config.StreakThresholds(), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(config.StreakMultipliers(), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(config.GradeRankAccuracies(), (std::vector<float>{0.95f, 0.5f}));
    EXPECT_EQ(config.perfectScore, (std::vector<int32_t>{3, 2, 1}));
}

}  // namespace
