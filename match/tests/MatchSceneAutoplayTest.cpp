#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/tests/support/MatchSceneFixture.h"

namespace {

using rhythm_test::MakeNote;

std::shared_ptr<SongNote> Swipe(float time, int32_t lane, std::string variant) {
    auto note = MakeNote(time, lane, "swipe");
    note->variant = std::move(variant);
    return note;
}

struct Chart {
    const char* name;
    std::vector<std::shared_ptr<SongNote>> (*notes)();
};

// Autoplay plays every note perfectly: it reaches exactly the chart's maximum.
class MatchSceneAutoplayTest : public match_test::MatchSceneFixture,
                               public ::testing::WithParamInterface<Chart> {};

TEST_P(MatchSceneAutoplayTest, AutoplayScoresExactlyTheMaximum) {
    context().isAutoPlay = true;
    Start(GetParam().notes());
    ASSERT_TRUE(PlayToEnd());
    const auto data = matchData();
    data->CalculateMaxScore();
    ASSERT_TRUE(data->MaxScore());
    EXPECT_GT(data->MaxScore()->TotalMaxScore, 0);
    EXPECT_EQ(data->score(), data->MaxScore()->TotalMaxScore);
    EXPECT_EQ(data->MissHits(), 0);
    EXPECT_EQ(data->PerfectHits(), data->MaxScore()->TotalTileCount);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, MatchSceneAutoplayTest,
    ::testing::Values(Chart{"ShortNotesInLanesOneToThree",
                            [] {
                                std::vector<std::shared_ptr<SongNote>> notes;
                                for (int32_t i = 0; i < 12; ++i)
                                    notes.push_back(MakeNote(1 + 0.35f * static_cast<float>(i), 1 + i % 3));
                                return notes;
                            }},
                      Chart{"MixedKinds",
                            [] {
                                return std::vector<std::shared_ptr<SongNote>>{MakeNote(1, 1),
                                                                              MakeNote(1.5f, 2, "long", 1),
                                                                              MakeNote(3, 1, "perfect"),
                                                                              Swipe(3.6f, 3, "up"),
                                                                              MakeNote(4.2f, 4),
                                                                              Swipe(4.8f, 2, "right"),
                                                                              MakeNote(5.4f, 1, "perfect"),
                                                                              MakeNote(6, 3, "long", 0.6f),
                                                                              MakeNote(7, 2, "perfect"),
                                                                              MakeNote(7.5f, 4, "default")};
                            }}),
    [](const ::testing::TestParamInfo<Chart>& info) { return std::string(info.param.name); });

}  // namespace
