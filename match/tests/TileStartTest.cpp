/*
 * Checks the tile that waits on the perfect line before a song and starts it when pressed.
 * Reloading a song without starting it brings the context to the ready state, in which the tile is
 * shown; a press or a direct start leaves that state and hides it. The tile's place comes from its
 * own lane and the match configuration.
 */
#include <gtest/gtest.h>

#include "match/Gameplay/CVP/Tile/TileStart.h"
#include "match/tests/TileTestScene.h"
#include "platform/Physics/BoxCollider.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"

using namespace Match;
using namespace Rhythm;

namespace tile_test {
namespace {

class TileStartTest : public TileSceneTest {
protected:
    TileStart* MakeStart(int32_t lane) {
        engine::GameObject* object = engine::GameObject::Create("TileStart", game->transform());
        object->AddComponent<engine::BoxCollider>()->size = {2, 2, 0.2f};
        auto* start = object->AddComponent<TileStart>(context);
        start->lane = lane;
        // One frame for the new component to run before a test reloads the song.
        Step();
        return start;
    }
};

TEST_F(TileStartTest, ItWaitsInItsLaneOnThePerfectLineAndAPressStartsTheGame) {
    config->nLanes = 3;
    TileStart* start = MakeStart(2);
    game->ReloadSong(std::vector<std::shared_ptr<SongNote>>{MakeNote(2.0f, 1)});
    Step();
    ASSERT_EQ(context->GameState(), GameEvent::GAME_READY);
    EXPECT_TRUE(start->gameObject()->activeSelf());
    const engine::Vector3 position = start->transform()->localPosition();
    EXPECT_FLOAT_EQ(position.x, 0.0f);
    // perfectPos is a fraction of the screen height counted from the bottom, while local positions
    // count from the centre, hence the 0.5.
    EXPECT_FLOAT_EQ(position.y, (config->perfectPos - 0.5f) * config->screenHeight);

    Tap(1, ScreenOf(start->transform()->position()));
    EXPECT_TRUE(context->IsPlaying());
    EXPECT_FALSE(start->gameObject()->activeSelf());
    Step(30);
    EXPECT_FALSE(start->gameObject()->activeSelf());
}

TEST_F(TileStartTest, TheLaneSetsTheX) {
    struct LaneCase {
        int32_t lanes;
        int32_t lane;
        float x;
    };
    // Lanes count from 1 and x is the lane's centre on the 10.8 wide playfield: lane 1 of 3 gives
    // (0.5 / 3 - 0.5) * 10.8 = -3.6, lane 4 of 4 gives (3.5 / 4 - 0.5) * 10.8 = 4.05.
    for (const LaneCase& c : {LaneCase{3, 1, -3.6f}, LaneCase{4, 2, -1.35f}, LaneCase{4, 4, 4.05f}}) {
        config->nLanes = c.lanes;
        TileStart* start = MakeStart(c.lane);
        game->ReloadSong(std::vector<std::shared_ptr<SongNote>>{MakeNote(2.0f, 1)});
        Step();
        EXPECT_NEAR(start->transform()->localPosition().x, c.x, 1e-5f)
            << c.lanes << " lanes, lane " << c.lane;
        engine::Object::Destroy(start->gameObject());
        Step();
    }
}

TEST_F(TileStartTest, OutsideTheReadyStateItIsHidden) {
    TileStart* start = MakeStart(2);
    game->ReloadSong(std::vector<std::shared_ptr<SongNote>>{MakeNote(2.0f, 1)});
    Step();
    ASSERT_TRUE(start->gameObject()->activeSelf());
    // Started without a press, so the hiding has to come from the game state.
    context->StartGame();
    Step();
    EXPECT_FALSE(start->gameObject()->activeSelf());
    context->StopGame();
    EXPECT_FALSE(start->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tile_test
