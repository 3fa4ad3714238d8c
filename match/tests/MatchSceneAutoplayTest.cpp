#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/Bot/BotScoreManager.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/Loop/Clock.h"
#include "platform/Loop/PlayerLoop.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"

using namespace Match;
using namespace Rhythm;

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
    EXPECT_EQ(data->MaxScore()->TotalTileCount, context().playableNotes().playableCount());
    // The bots are judged on the same notes, each once.
    for (const BotData& bot : data->BotScoreManager()->Bots())
        EXPECT_EQ(bot.PerfectHits + bot.GreatHits + bot.CoolHits + bot.MissHits,
                  data->MaxScore()->TotalTileCount)
            << bot.Name;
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
                            }},
                      // Notes of lane 0 and 5, before the music, of a type no tile plays and a hold ending
                      // before it starts are left out of every count.
                      Chart{"WithNotesTheMatchCannotPlay",
                            [] {
                                auto backwards = MakeNote(2.5f, 3, "long");
                                backwards->controls.push_back(SongData::Control{});
                                backwards->controls.back().time = 2;
                                return std::vector<std::shared_ptr<SongNote>>{MakeNote(-0.5f, 1),
                                                                              MakeNote(1, 0),
                                                                              MakeNote(1, 2),
                                                                              MakeNote(1.5f, 5),
                                                                              MakeNote(2, 1, "long", 0.5f),
                                                                              backwards,
                                                                              MakeNote(3, 4, "hold"),
                                                                              MakeNote(3.5f, 2, "perfect")};
                            }}),
    [](const ::testing::TestParamInfo<Chart>& info) { return std::string(info.param.name); });

// A hold of an eighth note at 200 BPM lasts under ten frames at 60 fps and under five at 30: the frames of
// its completion window (fill 0.9 to 1) may all fall between two steps. Held to its end by autoplay, as by
// a finger, each still earns its completion bonus at any frame rate.
class MatchSceneShortHoldTest : public match_test::MatchSceneFixture,
                                public ::testing::WithParamInterface<int> {};

TEST_P(MatchSceneShortHoldTest, AutoplayCompletesEveryShortHold) {
    engine::PlayerLoop::SetClock(std::make_unique<engine::FixedClock>(1.0 / GetParam()));
    context().isAutoPlay = true;
    std::vector<std::shared_ptr<SongNote>> notes;
    for (int32_t i = 0; i < 8; ++i)
        notes.push_back(MakeNote(1 + 0.3f * static_cast<float>(i) + 0.0071f * static_cast<float>(i),
                                 1 + i % 4, "long", 0.15f));
    Start(notes);
    ASSERT_TRUE(PlayToEnd());
    const auto data = matchData();
    data->CalculateMaxScore();
    const int32_t holds = static_cast<int32_t>(notes.size());
    EXPECT_EQ(data->PerfectHits(), holds);
    EXPECT_EQ(data->LongTileBonusScore(), holds * (config().perfectScore[0] + config().BonusTileLongScore()));
    EXPECT_EQ(data->score(), data->MaxScore()->TotalMaxScore);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, MatchSceneShortHoldTest, ::testing::Values(30, 60, 144, 240),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "fps";
                         });

// In endless mode each run plays a quarter faster and scores every tile again for the player, the long
// bonus and the bots, on top of the score so far.
class MatchSceneEndlessTest : public match_test::MatchSceneFixture {};

TEST_F(MatchSceneEndlessTest, EachReplayIsFasterAndScoresItsTilesAgain) {
    struct Run {
        float speed;
        // The player's graded starts and misses, and each bot's rolled notes, so far.
        int32_t hits;
        int32_t misses;
        std::vector<int32_t> botNotes;
    };
    std::vector<Run> runs;
    std::vector<int32_t> scores;
    std::vector<int32_t> longPoints;
    context().OnGameStateChange +=
        engine::Delegate<const std::string&>::Owned(this, [&](const std::string& state) {
            if (state != GameEvent::GAME_START) return;
            const auto data = matchData();
            std::vector<int32_t> botNotes;
            for (const BotData& bot : data->BotScoreManager()->Bots())
                botNotes.push_back(bot.PerfectHits + bot.GreatHits + bot.CoolHits + bot.MissHits);
            runs.push_back({context().audioSpeed, data->PerfectHits() + data->GreatHits() + data->CoolHits(),
                            data->MissHits(), botNotes});
            scores.push_back(data->score());
            longPoints.push_back(data->LongTileBonusScore());
        });
    config().endlessMode = true;
    context().isAutoPlay = true;
    const std::vector<std::shared_ptr<SongNote>> notes{MakeNote(0.5f, 1), MakeNote(1, 2, "long", 0.6f),
                                                       Swipe(2, 3, "up"), MakeNote(2.5f, 4)};
    Start(notes);
    ASSERT_TRUE(StepUntil([&] { return runs.size() >= 3; }, 60 * 60));
    context().RemoveSubscriber(this);

    const auto data = matchData();
    data->CalculateMaxScore();
    const int32_t n = static_cast<int32_t>(notes.size());
    const int32_t bonus = config().BonusTileLongScore();
    ASSERT_GT(bonus, 0);
    const std::vector<Run> expected{
        {1, 0, 0, {0, 0}}, {1.25f, n, 0, {n, n}}, {1.5f, 2 * n, 0, {2 * n, 2 * n}}};
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(runs[i].speed, expected[i].speed) << i;
        EXPECT_EQ(runs[i].hits, expected[i].hits) << i;
        EXPECT_EQ(runs[i].misses, expected[i].misses) << i;
        EXPECT_EQ(runs[i].botNotes, expected[i].botNotes) << i;
    }
    // The first run plays perfectly; the faster one adds its own points on top, its long tile's completion
    // bonus included (autoplay's one-frame lateness grows with the speed, so its grades may be lower).
    EXPECT_EQ(scores[0], 0);
    EXPECT_EQ(scores[1], data->MaxScore()->TotalMaxScore);
    EXPECT_GE(scores[2] - scores[1], bonus + n);
    EXPECT_GE(longPoints[2] - longPoints[1], bonus + 1);
    // The replay's music starts on its own cue.
    StepToAudioTime(0.1f);
    EXPECT_TRUE(context().audioPlayer.get()->isPlaying());
    EXPECT_TRUE(context().IsPlaying());
}

}  // namespace
