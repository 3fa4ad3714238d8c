/*
 * Plays real touches on a running match and checks how each is graded, scored or refused, and what
 * an untouched note costs. The parameterised test taps one note at a given offset; the last test
 * lets a note pass and plays the song to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/tests/support/MatchSceneFixture.h"
#include "platform/tests/support/LogCapture.h"

using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

struct Tap {
    const char* name;
    // Short-tile durations before the note; negative is late.
    float diff;
    // 0 Perfect, 1 Great, 2 Cool, -1 refused.
    int32_t grade;
};

// A finger on the tile at an offset from its note: the grade windows, their boundaries, and the touchable
// window's edge beyond which the touch is refused.
class MatchSceneTapTest : public match_test::MatchSceneFixture, public ::testing::WithParamInterface<Tap> {};

TEST_P(MatchSceneTapTest, TapsAreGradedByTheirOffsetFromTheNote) {
    const Tap& tap = GetParam();
    // Capturing has to begin before the tap, or the refusal's warning would be lost.
    engine::testing::LogCapture log;
    Start({MakeNote(2, 2)});
    TapAt(0, tap.diff);
    const auto tile = context().GetTileContext(0);
    ASSERT_TRUE(tile);
    const auto data = matchData();
    const std::vector<int32_t> hits{data->PerfectHits(), data->GreatHits(), data->CoolHits()};
    std::vector<int32_t> expected{0, 0, 0};
    if (tap.grade >= 0) {
        // The grade indexes both this list and perfectScore, so the two must keep the order
        // Perfect, Great, Cool.
        expected[static_cast<size_t>(tap.grade)] = 1;
        EXPECT_NEAR(tile->stTouchDiff, tap.diff, 1e-3f);
        EXPECT_EQ(data->score(), config().perfectScore[static_cast<size_t>(tap.grade)]);
    } else {
        // A refused touch leaves the tile as it was: no status, no points and, below, no hit of
        // any grade.
        EXPECT_EQ(tile->Status(), TileStatus::None);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ValidateTouch] Tile 0 is not touchable"));
        EXPECT_EQ(data->score(), 0);
    }
    EXPECT_EQ(hits, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, MatchSceneTapTest,
    ::testing::Values(Tap{"OnTime", 0, 0}, Tap{"EarlyInsidePerfect", 0.199f, 0},
                      Tap{"EarlyPastPerfect", 0.201f, 1}, Tap{"LateInsidePerfect", -0.199f, 0},
                      Tap{"LatePastPerfect", -0.201f, 1}, Tap{"EarlyInsideGreat", 0.399f, 1},
                      Tap{"EarlyPastGreat", 0.401f, 2}, Tap{"LatePastGreat", -0.401f, 2},
                      Tap{"EarliestTouchable", 0.999f, 2}, Tap{"LatestTouchable", -0.99f, 2},
                      Tap{"TooEarly", 1.01f, -1}),
    [](const ::testing::TestParamInfo<Tap>& info) { return std::string(info.param.name); });

class MatchSceneMissTest : public match_test::MatchSceneFixture {};

TEST_F(MatchSceneMissTest, AnUntouchedNoteIsMissedOnceAndTheSongGoesOn) {
    Start({MakeNote(1, 1), MakeNote(3, 3)});
    // Only the second note, index 1, is tapped, so the single miss comes from note 0 and the score
    // from note 1 alone.
    TapAt(1, 0);
    ASSERT_TRUE(PlayToEnd());
    const auto data = matchData();
    EXPECT_EQ(context().GetTileContext(0), nullptr);
    EXPECT_EQ(data->MissHits(), 1);
    EXPECT_EQ(data->PerfectHits(), 1);
    EXPECT_EQ(data->score(), config().perfectScore[0]);
}

}  // namespace
