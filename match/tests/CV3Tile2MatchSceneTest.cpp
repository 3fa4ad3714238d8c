/*
 * Plays touches and swipes through simulated pointers against the gameplay scene and checks the
 * resulting tile status and hit count. Each test starts a chart, holds the clock near a note so
 * that the tile stays put while the pointer acts, and then reads the tile back through the
 * context. Pointer positions derive from the tile's place on the screen, so the clock has to be
 * held before they are computed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/Input/Input.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"

using namespace Rhythm;

namespace {

using engine::Input;
using engine::Vector2;
using rhythm_test::MakeNote;

// The tile view base and the swipe surface in the match as the gameplay scene holds it.
class CV3Tile2MatchSceneTest : public match_test::MatchSceneFixture {
protected:
    std::shared_ptr<SongNote> SwipeNote(float time, int32_t lane, std::string variant) {
        auto swipe = MakeNote(time, lane, "swipe");
        swipe->variant = std::move(variant);
        return swipe;
    }

    // Presses beside the tile and moves by `move` over one frame, then releases.
    void SwipeBeside(int32_t noteIndex, Vector2 beside, Vector2 move) {
        // Starts half the move back, so that the path is centred on the point beside the tile. For
        // {100, 0} and a move of {0, 40} the pointer goes from {100, -20} to {100, 20} relative to
        // the tile.
        const Vector2 from = ScreenOf(noteIndex) + beside - move * 0.5f;
        Input::PressPointer(0, from);
        // Press, move and release each get a frame of their own, so the swipe is seen as a
        // movement and not as a tap.
        Step();
        Input::MovePointer(0, from + move);
        Step();
        Input::ReleasePointer(0);
        Step();
    }
};

TEST_F(CV3Tile2MatchSceneTest, TouchOnTheClosestTileAfterAReviveResumesAndIsJudged) {
    engine::testing::LogCapture log;
    Start({MakeNote(2, 1), MakeNote(2.02f, 2)});
    HoldClockAt(0, 0.1f);
    // Reviving follows a death, and leaves the game waiting in GAME_REVIVE instead of playing.
    context().DieGame();
    context().ReviveGame();
    ASSERT_EQ(context().GameState(), GameEvent::GAME_REVIVE);

    // 0.02 s from the closest tile: no resume.
    Input::PressPointer(0, ScreenOf(1));
    Input::ReleasePointer(0);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ValidateTouch] Game is not playing: GAME_REVIVE"));
    EXPECT_EQ(context().GetTileContext(1)->Status(), TileStatus::None);

    Input::PressPointer(0, ScreenOf(0));
    Input::ReleasePointer(0);
    Step();
    EXPECT_EQ(context().GameState(), GameEvent::GAME_PLAY);
    EXPECT_TRUE(context().IsPlaying());
    EXPECT_EQ(context().GetTileContext(0)->Status(), TileStatus::End);
    // A single hit: the refused touch on the other tile added nothing.
    EXPECT_EQ(matchData()->PerfectHits(), 1);
}

TEST_F(CV3Tile2MatchSceneTest, SwipesOnTheSurfaceHitTheSwipeTileByDirectionAndRadius) {
    struct Case {
        const char* name;
        Vector2 beside;
        Vector2 move;
        bool hit;
    };
    // Offsets and moves are in screen pixels. The first and third rows differ only in distance, so
    // the reach for a swipe in the right direction lies between 100 and 200.
    const Case cases[] = {
        {"up, 100 beside", {100, 0}, {0, 40}, true},
        {"left, 100 beside", {0, 100}, {-40, 0}, false},
        {"up, 200 beside", {200, 0}, {0, 40}, false},
        // Handed to the tile under the wrong-direction thresholds, which outside the tutorial scores nothing.
        {"left 90, 30 beside", {0, 30}, {-90, 0}, false},
        {"tap on the tile", {0, 0}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        // Every case starts the chart afresh, so the hit count is 0 or 1 and not a running total.
        Start({SwipeNote(2, 2, "up")});
        HoldClockAt(0, 0.1f);
        SwipeBeside(0, c.beside, c.move);
        const auto tile = context().GetTileContext(0);
        ASSERT_TRUE(tile) << c.name;
        EXPECT_EQ(tile->Status(), c.hit ? TileStatus::End : TileStatus::None) << c.name;
        EXPECT_EQ(matchData()->PerfectHits(), c.hit ? 1 : 0) << c.name;
        // The release must end the tracking of a swipe whether or not it hit, or the next case
        // would begin with one still active.
        EXPECT_EQ(scene->swipeInput()->ActiveSwipesCount(), 0) << c.name;
    }
}

}  // namespace
