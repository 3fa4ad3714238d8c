/*
 * Runs short charts through the match driver frame by frame and compares the results with values
 * worked out in the tests. The fixture listens to game state changes and keeps two running
 * records, the states entered and the audio speed at each game start, which the song-end and
 * endless tests read after stepping. The other tests change a tile, a note or the clock directly,
 * step, and look at the view position, tile status, score or log. Charts are loaded either by
 * starting a game or by reloading the song alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/Tile/CV3TileData.h"
#include "match/tests/support/MatchTestScene.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"

using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

// The generic layer of the match driver: placement, the missed threshold, shadow notes, the end of the
// song and wrong-lane taps.
class CV3RhythmGameTest : public match_test::CVPGameSceneTest {
protected:
    // The base set-up has to run first, because the subscription needs the context it provides.
    // The speed is sampled inside the callback, so `speeds` gains exactly one entry per
    // GAME_START, holding the value in force at that moment.
    void SetUp() override {
        CVPGameSceneTest::SetUp();
        context->OnGameStateChange +=
            engine::Delegate<const std::string&>::Owned(this, [this](const std::string& state) {
                states.push_back(state);
                if (state == GameEvent::GAME_START) speeds.push_back(context->audioSpeed);
            });
    }

    std::vector<std::string> states;
    std::vector<float> speeds;
};

TEST_F(CV3RhythmGameTest, LiveTilesStandOnTheirLaneAtTheirTimeDistance) {
    Start({MakeNote(2, 1), MakeNote(2.5f, 3), MakeNote(3, 4)});
    StepToAudioTime(0.5f);
    ASSERT_EQ(context->tileMap().size(), 3u);
    // Worked out from the playfield's own measures, not from the geometry under test: lanes split the
    // width evenly about the centre; a second of song scrolls the visual speed in short tiles.
    const float lanes = static_cast<float>(config->laneCount());
    // Units of height per second of song: visual speed counts short tiles per second, so a speed
    // of 4 with tiles 4.8 high gives 19.2.
    const float perShortTile = context->visualSpeed() * config->shortTileHeight;
    const auto heightAt = [&](const Rhythm::SongNote& note, float line) {
        // The first term is the scroll distance, positive while the note is still ahead. The
        // second places the line relative to the screen centre: a line at 0.25 of a height of 19.2
        // gives -0.25 x 19.2 = -4.8.
        return (note.time - context->audioTime()) * perShortTile + (line - 0.5f) * config->screenHeight;
    };
    for (const auto& [index, tile] : context->tileMap()) {
        const engine::Vector3 at = tile->viewTrans()->localPosition();
        const float lane = static_cast<float>(tile->note->lane);
        // Lanes count from 1. With four lanes, lane 1 sits at 1 - 0.5 - 2 = -1.5 lane widths from
        // the centre and lane 4 at +1.5.
        EXPECT_NEAR(at.x, config->screenWidth / lanes * (lane - 0.5f - lanes / 2), 1e-4f) << index;
        EXPECT_NEAR(at.y, heightAt(*tile->note, config->perfectPos), 1e-3f) << index;
        EXPECT_FLOAT_EQ(at.z, 0) << index;
    }
    // Lane 1 of four lies left of the centre, lane 4 right of it, and a later note stands higher.
    const auto first = context->GetTileContext(0);
    const auto last = context->GetTileContext(2);
    EXPECT_LT(first->viewTrans()->localPosition().x, 0);
    EXPECT_GT(last->viewTrans()->localPosition().x, 0);
    EXPECT_GT(last->viewTrans()->localPosition().y, first->viewTrans()->localPosition().y);
    // A frozen line holds its tile where it was judged.
    first->perfectLinePos = 0.5f;
    Step();
    // `heightAt` reads the clock when called, so it allows for the frame just stepped. At 0.5 the
    // line term is zero, and the tile stands at its bare scroll distance from the centre, whatever
    // the configured line is.
    EXPECT_NEAR(first->viewTrans()->localPosition().y, heightAt(*first->note, 0.5f), 1e-3f);
}

TEST_F(CV3RhythmGameTest, EachPlacingInputReachesTheViewInTheFrameItChanges) {
    // A kind of tile data unrelated to CV3TileData. Placing must not take a position from it, so
    // the row that uses it expects the plain lane position.
    struct OtherData : Rhythm::ITileData {};
    Start({MakeNote(2, 1), MakeNote(2.5f, 3)});
    StepToAudioTime(0.5f);
    const auto tile = context->GetTileContext(0);
    ASSERT_NE(tile, nullptr);
    engine::Transform* view = tile->viewTrans();
    ASSERT_NE(view, nullptr);
    // Both lambdas read the note, the clock and the line when they are called, after the step, so
    // they follow the edits made by the rows below.
    const auto laneX = [&] { return config->GetXFromLane1N(static_cast<float>(tile->note->lane)); };
    const auto placedY = [&] {
        return config->GetY(tile->note->time - context->audioTime()) +
               config->GetPerfectY(tile->perfectLinePos.value_or(config->perfectPos));
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::function<float()> x;
    };
    // The rows build on each other and must keep their order. "tile position" edits the data
    // installed by the row before it, and the last two rows fall back to lane 4, set by the second
    // row. Data replaces only x: the height is still expected from the note time and the line,
    // although the installed position has y = 0.
    const std::vector<Change> changes = {
        {"note time", [&] { tile->note->time += 0.25f; }, laneX},
        {"note lane", [&] { tile->note->lane = 4; }, laneX},
        {"perfect line", [&] { tile->perfectLinePos = 0.25f; }, laneX},
        {"tile data",
         [&] {
             tile->SetTileData(
                 std::make_shared<Match::CV3TileData>(engine::Vector2(120, 0), engine::Vector2(10, 10), 0));
         },
         [] { return 120.0f; }},
        {"tile position", [&] { tile->GetTileData<Match::CV3TileData>()->tilePos.x = -45; },
         [] { return -45.0f; }},
        {"data of another layer", [&] { tile->SetTileData(std::make_shared<OtherData>()); }, laneX},
        {"no data", [&] { tile->data.reset(); }, laneX},
    };
    for (const Change& change : changes) {
        change.apply();
        // A single frame separates the change from the check, so a position refreshed one frame
        // late would fail here.
        Step();
        EXPECT_FLOAT_EQ(view->localPosition().x, change.x()) << change.what;
        EXPECT_FLOAT_EQ(view->localPosition().y, placedY()) << change.what;
    }
    // A view that is gone is no longer placed, though its object stays.
    engine::Object::Destroy(tile->GetView<match_test::MatchTileView>());
    Step();
    // Written by hand after the destruction has had its frame. Placing would put z back to 0, so
    // an unchanged position after the next step shows that nothing writes to the transform any
    // more.
    view->setLocalPosition({7, 7, 7});
    Step();
    EXPECT_EQ(view->localPosition(), engine::Vector3(7, 7, 7));
}

TEST_F(CV3RhythmGameTest, AnUntouchedNoteIsMissedOnceItPassesTheBottomEdge) {
    Start({MakeNote(1), MakeNote(6, 2)});
    // One frame has to pass before the threshold is computed, so that the chart's speed is already
    // in force.
    Step();
    // The chart's visual speed sets the short-tile duration.
    const float threshold =
        config->tileTotalVisibleTime() * config->perfectPos + 0.5f * config->shortTileDuration();
    EXPECT_FLOAT_EQ(game->GetMissedThreshold(), threshold);
    // The status is polled after the lookup is checked, since the index may have no tile at a
    // given moment. The count of 600 bounds the wait if the miss never comes.
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto tile = context->GetTileContext(0);
            return tile && tile->Status() == TileStatus::Missed;
        },
        600));
    // The first note's time is 1, so this is how late the clock stands when the miss is first
    // seen.
    const float late = context->audioTime() - 1;
    EXPECT_GT(late, threshold);
    // The miss must be set in the first frame beyond the threshold: at most one frame of 1/60 s
    // late, plus a margin for rounding.
    EXPECT_LE(late, threshold + 1.0f / 60 + 1e-4f);
}

TEST_F(CV3RhythmGameTest, ShadowNotesPlayAgainInTheOffsetLane) {
    struct Case {
        int32_t lane;
        std::string shift;
        int32_t copyLane;
    };
    // The meta's value is a signed offset added to the lane: 1 + 1 = 2 and 3 - 2 = 1. A zero
    // offset still produces a copy, in the same lane as its source.
    for (const Case& c : {Case{1, "1", 2}, Case{3, "-2", 1}, Case{2, "0", 2}}) {
        auto source = MakeNote(2, c.lane, "long", 1);
        source->controls.front().lane = c.lane;
        source->metas.push_back(SongData::Meta{"shadow", c.shift});
        // A second shadow meta on the same note has no effect. The total stays at three notes: the
        // plain one, the source and one copy.
        source->metas.push_back(SongData::Meta{"shadow", "9"});
        game->ReloadSong(std::vector{MakeNote(1, 4), source});
        const auto& notes = context->songNotes()->notes;
        ASSERT_EQ(notes.size(), 3u) << c.shift;
        std::vector<int32_t> lanes;
        // The note at 1 s sorts first, so indexes 1 and 2 hold the source and its copy. Which of
        // them comes first is left open, hence the sorted lanes below.
        for (const auto& note : {notes[1], notes[2]}) {
            EXPECT_FLOAT_EQ(note->time, 2);
            lanes.push_back(note->lane);
            ASSERT_EQ(note->controls.size(), 1u);
            // The copy's control has to move along with its note, or a hold would start in one
            // lane and lead to another.
            EXPECT_EQ(note->controls.front().lane, note->lane) << c.shift;
            // The copy keeps the shadow metas as well, yet is not copied again.
            EXPECT_EQ(note->metas, source->metas);
        }
        std::sort(lanes.begin(), lanes.end());
        EXPECT_EQ(lanes, (std::vector<int32_t>{std::min(c.lane, c.copyLane), std::max(c.lane, c.copyLane)}))
            << c.shift;
    }
}

TEST_F(CV3RhythmGameTest, TheSongEndStopsTheGameOutsideEndlessMode) {
    context->isAutoPlay = true;
    Start({MakeNote(0.5f), MakeNote(1, 2)}, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return context->GameState() == GameEvent::GAME_STOP; }, 600));
    // The round end is looked up in the recorded states because the game has already moved on to
    // GAME_STOP by now.
    EXPECT_NE(std::find(states.begin(), states.end(), GameEvent::GAME_END_ROUND), states.end());
    EXPECT_FALSE(context->IsPlaying());
    // Auto-play hits both notes for 3 points each.
    EXPECT_EQ(matchData()->score(), 6);
}

TEST_F(CV3RhythmGameTest, EndlessModeReplaysFasterAndKeepsTheScore) {
    // Set before the start, so that the first run already ends in endless mode.
    config->endlessMode = true;
    context->isAutoPlay = true;
    Start({MakeNote(0.5f), MakeNote(1, 2)}, 1.5f);
    std::vector<int32_t> scoreAtStart;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Adds one score for each recorded start, at the first check after it. This comes
            // before the return so that the third start is sampled too before the stepping stops.
            if (scoreAtStart.size() < speeds.size()) scoreAtStart.push_back(matchData()->score());
            return speeds.size() >= 3;
        },
        2400));
    // Each replay adds 0.25 to the speed of the run before.
    EXPECT_EQ(speeds, (std::vector<float>{1, 1.25f, 1.5f}));
    // Each run scores its two notes again.
    EXPECT_EQ(scoreAtStart, (std::vector<int32_t>{0, 6, 12}));
    EXPECT_TRUE(context->IsPlaying());
}

TEST_F(CV3RhythmGameTest, PreparingASongResetsTheScore) {
    context->isAutoPlay = true;
    Start({MakeNote(0.5f)});
    StepToAudioTime(0.6f);
    ASSERT_EQ(matchData()->score(), 3);
    // Loading alone must clear the score; no new game is started here.
    game->ReloadSong(std::vector{MakeNote(0.5f)});
    EXPECT_EQ(matchData()->score(), 0);
}

TEST_F(CV3RhythmGameTest, AWrongLaneTapIsLoggedAndKillsTheNote) {
    engine::testing::LogCapture log;
    Start({MakeNote(1)});
    StepToAudioTime(0.2f);
    const auto tile = context->GetTileContext(0);
    ASSERT_TRUE(tile);
    // The handler is called directly with the tile, so the test covers its reaction and not the
    // detection of a wrong lane.
    context->OnWrongLaneTap(*tile);
    EXPECT_TRUE(log.Contains("[RhythmGameT] OnWrongLaneTap: Tile 0"));
    EXPECT_EQ(context->GameState(), GameEvent::GAME_DIE);
}

}  // namespace
