/*
 * Checks how touches and misses become points, streaks, sequences and hit counts in the match
 * data. A test starts a song of generated notes, touches them at chosen offsets from their time,
 * and compares the totals with the events raised on the way. Notes of type "perfect" are the
 * spacebar tiles: they drive the streak and close a sequence. Several tests turn to cases that
 * must add no points, such as statuses set by the clock or a second touch of one tile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/MaxScoreCalculator.h"
#include "match/tests/support/MatchTestScene.h"
#include "platform/tests/support/LogCapture.h"

using namespace Match;
using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

class CVPMatchDataTest : public match_test::MatchSceneTest {
protected:
    // The handlers are hooked before a test can call Start, so both lists hold the events from the
    // first touch on.
    void SetUp() override {
        MatchSceneTest::SetUp();
        CVPEventSystem& events = CVPEventSystem::Events();
        events.OnSpacebarStreakChange +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t s) { streaks.push_back(s); });
        events.OnSequenceCountChange +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t c) { sequenceCounts.push_back(c); });
    }

    // Points each touch adds, in order.
    std::vector<int32_t> TouchAll(const std::vector<float>& diffs) {
        std::vector<int32_t> points;
        for (size_t i = 0; i < diffs.size(); ++i) {
            const int32_t before = matchData()->score();
            // The position in the list is the tile index, so offsets must follow note order.
            // EXPECT is used because ASSERT cannot return from a function that yields a value.
            EXPECT_TRUE(TouchAt(static_cast<int32_t>(i), diffs[i]));
            points.push_back(matchData()->score() - before);
        }
        return points;
    }

    // Notes lie one second apart and cycle through lanes 1 to 4, so the fifth is back in lane 1.
    // Only a type that begins with 'l' gets a length, 0.5.
    static std::vector<std::shared_ptr<SongNote>> Notes(const char* type, int count, float from = 3) {
        std::vector<std::shared_ptr<SongNote>> notes;
        for (int i = 0; i < count; ++i)
            notes.push_back(
                MakeNote(from + static_cast<float>(i), 1 + i % 4, type, type[0] == 'l' ? 0.5f : 0));
        return notes;
    }

    std::vector<int32_t> streaks;
    std::vector<int32_t> sequenceCounts;
};

TEST_F(CVPMatchDataTest, SpacebarStreakMultipliesPerfectsOnly) {
    Start(Notes("perfect", 6));
    // A perfect is worth 3. Streaks 1 and 2 double it to 6, streaks 3 to 5 triple it to 9. The
    // touch at 0.3 is a great: it adds a plain 2 and ends the streak.
    EXPECT_EQ(TouchAll({0, 0, 0, 0, 0, 0.3f}), (std::vector<int32_t>{6, 6, 9, 9, 9, 2}));
    const auto data = matchData();
    EXPECT_EQ(data->score(), 41);
    // Only the perfects count here: 6 + 6 + 9 + 9 + 9 = 39. The great's 2 points are in the score
    // of 41 alone.
    EXPECT_EQ(data->TotalSpacebarScore(), 39);
    EXPECT_EQ(data->SpacebarPerfectStreak(), 0);
    EXPECT_EQ(streaks, (std::vector<int32_t>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(data->PerfectHits(), 5);
    EXPECT_EQ(data->GreatHits(), 1);
    // The great closes its sequence as well, so six tiles make six sequences.
    EXPECT_EQ(data->CompletedSequencesCount(), 6);
    EXPECT_EQ(data->CurrentSequenceScore(), 0);
}

TEST_F(CVPMatchDataTest, SequenceHoldsThePointsUpToItsSpacebarTile) {
    std::vector<int32_t> sequenceScores;
    CVPEventSystem::Events().OnSequenceScoreChange +=
        engine::Delegate<int32_t>::Owned(this, [&](int32_t s) { sequenceScores.push_back(s); });
    Start({MakeNote(3, 1), MakeNote(4, 2), MakeNote(5, 3, "perfect"), MakeNote(6, 4)});
    EXPECT_EQ(TouchAll({0, 0.3f, 0, 0}), (std::vector<int32_t>{3, 2, 6, 3}));
    // The spacebar tile first adds its 6 points to the running 5, then the sequence restarts at 0;
    // the last note opens a new one with 3.
    EXPECT_EQ(sequenceScores, (std::vector<int32_t>{3, 5, 11, 0, 3}));
    EXPECT_EQ(sequenceCounts, (std::vector<int32_t>{1}));
    EXPECT_EQ(matchData()->CurrentSequenceScore(), 3);
    // The regular notes give 3 + 2 + 3 = 8; the spacebar tile's 6 is kept out.
    EXPECT_EQ(matchData()->RegularTileScore(), 8);
}

TEST_F(CVPMatchDataTest, HitSoundMarksTheFirstSpacebarHitOfShowTime) {
    std::vector<TileHitSoundData> sounds;
    CVPEventSystem::Events().OnTileHitSound += engine::Delegate<const TileHitSoundData&>::Owned(
        this, [&](const TileHitSoundData& sound) { sounds.push_back(sound); });
    auto notes = Notes("perfect", 4);
    notes[0]->metas.push_back(SongData::Meta{"stage", "verse"});
    notes[2]->metas.push_back(SongData::Meta{"stage", "showTime"});
    Start(notes);
    // Touched a little late, so that the stage of each note's time is in force.
    TouchAll({-0.1f, -0.1f, -0.1f, 0.3f});
    struct Expected {
        int32_t grade;
        bool inShowTime;
        bool start;
        int32_t streak;
    };
    // The start mark is set once, on the third hit, while the streak carries over from the verse.
    // The last touch comes 0.3 s early, at 5.7, still after show time began at 5; it is a great
    // and so reports streak 0.
    const std::vector<Expected> expected{
        {0, false, false, 1}, {0, false, false, 2}, {0, true, true, 3}, {1, true, false, 0}};
    ASSERT_EQ(sounds.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sounds[i].ToleranceIndex, expected[i].grade) << i;
        EXPECT_EQ(sounds[i].IsInShowTime, expected[i].inShowTime) << i;
        EXPECT_EQ(sounds[i].IsShowTimeStart, expected[i].start) << i;
        EXPECT_EQ(sounds[i].Streak, expected[i].streak) << i;
    }
}

TEST_F(CVPMatchDataTest, StreakMultiplierFollowsTheTableSteps) {
    struct Case {
        std::vector<int32_t> thresholds;
        std::vector<int32_t> multipliers;
        int32_t streak;
        int32_t multiplier;
    };
    Start(Notes("short", 1));
    // The highest threshold reached picks the multiplier: streak 10 has passed 6 but not 11 and
    // gives 4. A threshold with no multiplier beside it gives 1, not the last known value.
    // Thresholds have to ascend: with 5 before 2, streak 3 gives 1 although it has passed 2.
    for (const Case& c : {Case{{1, 3, 6, 11}, {2, 3, 4, 5}, 2, 2}, Case{{1, 3, 6, 11}, {2, 3, 4, 5}, 3, 3},
                          Case{{1, 3, 6, 11}, {2, 3, 4, 5}, 10, 4}, Case{{1, 3, 6, 11}, {2, 3, 4, 5}, 11, 5},
                          Case{{1, 3, 6, 11}, {2, 3, 4}, 11, 1}, Case{{1, 3, 6, 11}, {2, 3, 4}, 0, 1},
                          Case{{}, {}, 4, 1}, Case{{5, 2}, {7, 8}, 3, 1}}) {
        config->SetStreakTable(c.thresholds, c.multipliers);
        EXPECT_EQ(matchData()->GetStreakMultiplier(c.streak), c.multiplier) << c.streak;
    }
}

TEST_F(CVPMatchDataTest, LongTileAddsItsBonusOnlyWhenCompleted) {
    Start(Notes("long", 2));
    ASSERT_TRUE(TouchAt(0, 0.3f));
    // The bonus depends on this view flag when the touch ends, so it is set by hand before
    // EndTileTouch.
    ViewOf(*context->GetTileContext(0))->completed = true;
    EXPECT_TRUE(config->EndTileTouch(0));
    ASSERT_TRUE(TouchAt(1, 0));
    EXPECT_TRUE(config->EndTileTouch(1));
    const auto data = matchData();
    // The completed great gives 2 plus the bonus of 1; the second tile is a perfect worth 3 but
    // was not completed. Base points of long tiles are booked here too, which leaves the regular
    // score at 0.
    EXPECT_EQ(data->LongTileBonusScore(), 2 + 1 + 3);
    EXPECT_EQ(data->RegularTileScore(), 0);
    EXPECT_EQ(data->score(), 6);
}

TEST_F(CVPMatchDataTest, SpacebarMissBreaksTheStreakWithoutAStreakEvent) {
    Start(Notes("perfect", 2));
    ASSERT_TRUE(TouchAt(0, 0));
    const auto data = matchData();
    ASSERT_TRUE(StepUntil([&] { return data->MissHits() > 0; }));
    EXPECT_EQ(data->MissHits(), 1);
    EXPECT_EQ(data->SpacebarPerfectStreak(), 0);
    // A great would announce streak 0, but a miss resets it silently, so listeners have only seen
    // 1.
    EXPECT_EQ(streaks, (std::vector<int32_t>{1}));
    // The missed spacebar tile still closes its sequence.
    EXPECT_EQ(sequenceCounts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(data->missedTile()->index, 1);
}

TEST_F(CVPMatchDataTest, StatusesFromTheClockNeverScore) {
    // The long notes cover 3 to 5 and 3.5 to 5.5, so the seek to 4.2 lands inside both.
    Start({MakeNote(3, 1, "long", 2), MakeNote(3.5f, 2, "long", 2), MakeNote(6, 3)});
    StepToAudioTime(2);
    // Seeking into the held part of the long notes makes them Touching from the clock, as a revive does.
    context->SeekToGameTime(4.2f + context->gameDepartTime());
    const auto data = matchData();
    ASSERT_EQ(context->GetTileContext(0)->Status(), TileStatus::Touching);
    EXPECT_EQ(data->score(), 0);
    EXPECT_EQ(data->PerfectHits(), 0);
    const auto tile = context->GetTileContext(1);
    // Clearing the status lets the direct call below make the same change from the clock once
    // more, again without points.
    tile->SetStatus(TileStatus::None);
    config->UpdateNoteStatusFromTime(*tile, *tile->note);
    EXPECT_EQ(tile->Status(), TileStatus::Touching);
    EXPECT_EQ(data->score(), 0);
}

TEST_F(CVPMatchDataTest, StartScoresOnceEvenWhenTouchedAgainAfterAReset) {
    Start(Notes("short", 1));
    ASSERT_TRUE(TouchAt(0, 0));
    const auto tile = context->GetTileContext(0);
    tile->SetStatus(TileStatus::None);
    // The touch is accepted again, yet the points and the perfect from the first one must not be
    // added twice.
    EXPECT_TRUE(config->BeginTileTouch(0));
    EXPECT_EQ(matchData()->score(), 3);
    EXPECT_EQ(matchData()->PerfectHits(), 1);
}

TEST_F(CVPMatchDataTest, AutoplayScoresExactlyTheMaximum) {
    std::vector<std::shared_ptr<SongNote>> notes;
    float time = 3;
    for (const char* type :
         {"short", "perfect", "long", "swipe", "perfect", "perfect", "short", "long", "perfect"}) {
        // Lanes 1 and 4 are filled at each time, which gives 18 notes. The spacebar tiles
        // therefore come in pairs, and the calculator has to advance the streak through them as
        // real play does.
        for (int32_t lane = 1; lane <= 4; lane += 3)
            notes.push_back(MakeNote(time, lane, type, type[0] == 'l' ? 0.4f : 0));
        time += 0.75f;
    }
    context->isAutoPlay = true;
    Start(notes);
    const auto data = matchData();
    // The maximum is worked out before the song plays, so the score is measured against a
    // forecast.
    data->CalculateMaxScore();
    ASSERT_TRUE(data->MaxScore());
    // After the loop the time is 9.75 and the last notes start at 9, so stepping to 10.75 plays
    // them all.
    StepToAudioTime(time + 1);
    EXPECT_EQ(data->MaxScore()->TotalTileCount, static_cast<int32_t>(notes.size()));
    EXPECT_EQ(data->score(), data->MaxScore()->TotalMaxScore);
    EXPECT_EQ(data->MissHits(), 0);
}

TEST_F(CVPMatchDataTest, GradeOutsideTheScoreTableScoresNothing) {
    // Two scores leave grade 2 without an entry. A touch at 0.5 falls into that grade: it is
    // accepted, but adds neither points nor a cool hit and logs a warning.
    config->perfectScore = {3, 2};
    Start(Notes("short", 1));
    engine::testing::LogCapture log;
    ASSERT_TRUE(TouchAt(0, 0.5f));
    EXPECT_EQ(matchData()->score(), 0);
    EXPECT_EQ(matchData()->CoolHits(), 0);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "PerfectTolerance does not Match with perfectScore list"));
}

// The same note gives different pairs, so the recorded wrong tap alone makes the change, and it
// lasts until Reset clears it.
TEST_F(CVPMatchDataTest, DeathTimingDependsOnAWrongTap) {
    Start(Notes("short", 1));
    const auto data = matchData();
    const SongNote& note = *context->songNotes()->notes[0];
    EXPECT_EQ(data->GetDeathTiming(note), (std::pair<float, float>{0.1f, 1.5f}));
    data->SetTapWrongPosition({0.5f, 0, 0});
    EXPECT_EQ(data->GetDeathTiming(note), (std::pair<float, float>{1.5f, 0.0f}));
    data->Reset();
    EXPECT_EQ(data->GetDeathTiming(note), (std::pair<float, float>{0.1f, 1.5f}));
}

}  // namespace
