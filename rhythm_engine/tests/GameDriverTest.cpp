/*
 * Checks what happens to notes that nobody hits: the miss itself, the death of the run and the
 * optional rewind to the note. Each test loads notes, steps frames until a condition holds and
 * then reads tile statuses, the game state and the audio player. Handlers on the context's events
 * count misses or record states with their frame number, so delays can be measured in frames. The
 * last test does the same rewind in edit mode, where the state must stay as it is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

class GameDriverTest : public rhythm_test::RhythmSceneTest {
protected:
    void RecordStates() {
        context->OnGameStateChange +=
            engine::Delegate<const std::string&>::Owned(&states, [this](const std::string& state) {
                states.push_back({state, engine::Time::frameCount()});
            });
    }

    struct StateAt {
        std::string state;
        int frame;
    };
    std::vector<StateAt> states;
};

// The note at 10 may be hit until 10.5. The second note would be due 0.1 later, but the first miss
// ends the run, so the count stays at 1 through the 120 extra frames.
TEST_F(GameDriverTest, UnhitNoteIsMissedOnceInTheFirstFramePastTheWindow) {
    config->isAutoRewind = false;
    int missed = 0;
    int statusChanges = 0;
    float audioTimeAtMiss = 0;
    context->OnTileMissed += engine::Delegate<TileContext&>::Owned(&missed, [&](TileContext&) {
        ++missed;
        audioTimeAtMiss = context->audioTime();
    });
    context->OnTileStatusChange += engine::Delegate<TileContext&>::Owned(&missed, [&](TileContext& tile) {
        if (tile.index == 0) ++statusChanges;
    });
    Start({MakeNote(10), MakeNote(10.1f, 2)});
    float before = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Keeps the last audio time seen without a miss; with the time taken in the handler it
        // encloses the moment the window closed.
        if (missed == 0) before = context->audioTime();
        return missed > 0;
    }));
    EXPECT_LE(before, 10.5f);
    EXPECT_GT(audioTimeAtMiss, 10.5f);
    EXPECT_EQ(statusChanges, 2);
    EXPECT_EQ(context->GameState(), GameEvent::GAME_DIE);
    EXPECT_FALSE(context->IsPlaying());
    Step(120);
    EXPECT_EQ(missed, 1);
    EXPECT_EQ(context->GetTileContext(0)->Status(), TileStatus::Missed);
}

// Two separate ways to be spared: tile 0 by its "long" entry in the exclusion list, tile 1 by
// having been touched.
TEST_F(GameDriverTest, ExcludedAndTouchedTilesAreNeverMissed) {
    config->isAutoRewind = false;
    config->excludeFromAutoPlay = {"long"};
    int missed = 0;
    context->OnTileMissed += engine::Delegate<TileContext&>::Owned(&missed, [&](TileContext&) { ++missed; });
    Start({MakeNote(1, 1, "long", 0.2f), MakeNote(1, 2)});
    Step(30);
    context->GetTileContext(1)->SetStatus(TileStatus::Touching);
    Step(180);
    EXPECT_EQ(missed, 0);
    EXPECT_TRUE(context->IsPlaying());
}

TEST_F(GameDriverTest, AListOutOfTimeOrderMissesTheTileDueFirst) {
    config->isAutoRewind = false;
    std::vector<int32_t> missed;
    context->OnTileMissed += engine::Delegate<TileContext&>::Owned(
        &missed, [&](TileContext& tile) { missed.push_back(tile.index); });
    // The later note comes first in the list, so the one missed first stands behind one still ahead.
    StartInListOrder({MakeNote(3), MakeNote(1, 2)});
    ASSERT_TRUE(StepUntil([&] { return !missed.empty(); }));
    EXPECT_EQ(missed, (std::vector<int32_t>{1}));
    // The note at 1 is missed just after 1.5. Staying below 2 shows that it did not wait for the
    // note at 3, which stands before it in the list.
    EXPECT_LT(context->audioTime(), 2);
}

TEST_F(GameDriverTest, MissWithAutoRewindDiesRewindsAndRevives) {
    struct Case {
        float rewindingDuration;
        int rewindFrames;
    };
    // 0.3 seconds are 18 frames at 60 per second. A duration of 0 must still pass through the
    // rewind state instead of skipping it.
    for (const Case& c : {Case{0.3f, 18}, Case{0, 1}}) {
        states.clear();
        config->rewindingDuration = c.rewindingDuration;
        // Each case begins with a fresh player, so seeks from the previous case cannot satisfy the
        // checks.
        audio = {};
        audio.duration = 100;
        RecordStates();
        Start({MakeNote(10)});
        ASSERT_TRUE(StepUntil([&] { return context->GameState() == GameEvent::GAME_REVIVE; }))
            << c.rewindingDuration;
        ASSERT_EQ(states.size(), 6u);
        EXPECT_EQ(states[3].state, GameEvent::GAME_DIE);
        EXPECT_EQ(states[4].state, GameEvent::GAME_REWIND);
        EXPECT_EQ(states[5].state, GameEvent::GAME_REVIVE);
        // The pause between dying and rewinding is about 42 frames and does not depend on the
        // rewinding duration.
        EXPECT_NEAR(states[4].frame - states[3].frame, 42, 1);
        EXPECT_NEAR(states[5].frame - states[4].frame, c.rewindFrames + 1, 1);

        // The rewind ends at the missed note's own time, with the tile as new and the audio
        // already moved there but silent. It then waits in the revive state until ResumeGame.
        EXPECT_FLOAT_EQ(context->gameTime(), 10 + config->gameDepartTime);
        EXPECT_FLOAT_EQ(audio.seeks.back(), context->audioSeekTime());
        EXPECT_FALSE(audio.playing);
        EXPECT_FALSE(context->IsPlaying());
        EXPECT_EQ(context->GetTileContext(0)->Status(), TileStatus::None);
        Step(10);
        EXPECT_EQ(context->GameState(), GameEvent::GAME_REVIVE);

        context->ResumeGame();
        EXPECT_TRUE(audio.playing);
        // The next case registers the recorder again; without this removal each state would be
        // recorded twice.
        context->OnGameStateChange.RemoveAll(&states);
    }
}

// Three notes fall due in the same frame, and the first miss detaches its neighbour and then
// everything else while the driver is still handling misses. The run must still die properly and
// the pool get back every view it lent.
TEST_F(GameDriverTest, MissHandlersMayChangeTheLiveTiles) {
    config->isAutoRewind = false;
    context->OnTileMissed += engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
        context->DetachView(tile.index + 1);
        context->DetachAll();
    });
    Start({MakeNote(1), MakeNote(1, 2), MakeNote(1, 3)});
    ASSERT_TRUE(StepUntil([&] { return context->GameState() == GameEvent::GAME_DIE; }));
    EXPECT_TRUE(context->tileMap().empty());
    EXPECT_EQ(pool->lentCount(), 0);
}

TEST_F(GameDriverTest, RewindInEditModeJumpsWithoutChangingTheState) {
    game->ReloadSong(std::vector{MakeNote(1), MakeNote(1.5f, 2)});
    // Game time 4 is audio time 2, past the notes at 1 and 1.5. The song was loaded but not
    // started, which leaves the context in edit mode.
    context->SeekToGameTime(4);
    ASSERT_TRUE(context->IsEditMode());
    // Past both notes: their tiles are done with.
    ASSERT_EQ(context->tileMap().size(), 2u);
    for (const auto& [index, tile] : context->tileMap())
        EXPECT_NE(tile->Status(), TileStatus::None) << index;
    const std::string state = context->GameState();
    context->RewindToNote(*context->songNotes()->GetNoteAt(0));
    EXPECT_FLOAT_EQ(context->gameTime(), 1 + config->gameDepartTime);
    // No die, rewind or revive here: the jump is immediate.
    EXPECT_EQ(context->GameState(), state);
    // Both notes are ahead again, their tiles as new.
    ASSERT_EQ(context->tileMap().size(), 2u);
    for (const auto& [index, tile] : context->tileMap())
        EXPECT_EQ(tile->Status(), TileStatus::None) << index;
}

}  // namespace
