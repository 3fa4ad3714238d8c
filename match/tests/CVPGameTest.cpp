/*
 * Runs the match driver in a test scene and checks what it does with missed notes, in the warm-up,
 * and when it is created and destroyed. Most tests start a short song, step frames until a tile
 * changes status, then read the match data and the context's game state. The first-tutorial flag
 * on the game data splits the miss handling: a normal match plays on, the tutorial dies, rewinds
 * and revives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/tests/support/MatchTestScene.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

// The match driver: misses, show time, the warm-up and its lifecycle.
class CVPGameTest : public match_test::CVPGameSceneTest {
protected:
    // The autoplay switch is static and outlives the scene, so a test that turned it on would make
    // later drivers autoplay.
    void TearDown() override {
        GameConfig::IsAutoPlay = false;
        CVPGameSceneTest::TearDown();
    }

    // None has two meanings here: the tile has no context, or it has one whose status is still
    // None.
    TileStatus StatusOf(int32_t index) const {
        const auto tile = context->GetTileContext(index);
        return tile ? tile->Status() : TileStatus::None;
    }
};

TEST_F(CVPGameTest, AnUntouchedNoteCountsOneMissAndTheSongGoesOn) {
    Start({MakeNote(1), MakeNote(3, 2)});
    ASSERT_TRUE(StepUntil([&] { return StatusOf(0) == TileStatus::Missed; }));
    // Further frames after the miss would reveal a note that is counted again on each of them.
    Step(10);
    EXPECT_EQ(matchData()->MissHits(), 1);
    EXPECT_TRUE(context->IsPlaying());
    EXPECT_EQ(context->GameState(), GameEvent::GAME_START);
    ASSERT_TRUE(TouchAt(1, 0));
    EXPECT_EQ(matchData()->PerfectHits(), 1);
    EXPECT_EQ(matchData()->score(), 3);
}

TEST_F(CVPGameTest, AMissInTheFirstTutorialKillsTheNote) {
    gameData->IsFirstTimeTutorial = true;
    std::vector<std::string> states;
    // Hooked before Start so that no state change goes unrecorded.
    context->OnGameStateChange += engine::Delegate<const std::string&>::Owned(
        this, [&states](const std::string& state) { states.push_back(state); });
    Start({MakeNote(1), MakeNote(3, 2)});
    ASSERT_TRUE(StepUntil([&] { return StatusOf(0) == TileStatus::Missed; }));
    EXPECT_EQ(context->GameState(), GameEvent::GAME_DIE);
    // The rewind plays the note again.
    EXPECT_TRUE(StepUntil([&] { return context->GameState() == GameEvent::GAME_REVIVE; }));
    // The rewind is looked up in the recorded states because the loop above stops only at the
    // revive, when the rewind state is already past.
    EXPECT_NE(std::find(states.begin(), states.end(), GameEvent::GAME_REWIND), states.end());
}

TEST_F(CVPGameTest, AMissIsAnnouncedTwiceByTheEngineAndOnceMoreInTheFirstTutorial) {
    struct Case {
        bool tutorial;
        // The status setter, the missed-note check's own second raise, then the tutorial's.
        int announcements;
    };
    for (const Case& c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.tutorial);
        gameData->IsFirstTimeTutorial = c.tutorial;
        int announcements = 0;
        context->OnTileStatusChange += engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
            // Only the first note counts; a miss of the second would spoil the number.
            if (tile.index == 0 && tile.Status() == TileStatus::Missed) ++announcements;
        });
        Start({MakeNote(1), MakeNote(3, 2)});
        ASSERT_TRUE(StepUntil([&] { return matchData()->MissHits() > 0; }));
        EXPECT_EQ(announcements, c.announcements);
        // Scored once either way.
        EXPECT_EQ(matchData()->MissHits(), 1);
        EXPECT_EQ(matchData()->score(), 0);
        // The handler refers to this pass's local counter, so it must go before the next pass.
        // Stopping and resetting then lets the same scene start again.
        context->OnTileStatusChange.RemoveAll(this);
        context->StopGame();
        context->ResetGame();
    }
}

TEST_F(CVPGameTest, TheWarmUpScoresNothingAndHandsItsViewBack) {
    int spawns = 0;
    CVPEventSystem::Events().OnTileSpawn +=
        engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
            ++spawns;
            EXPECT_EQ(tile.note->type, "default");
        });
    int botHits = 0;
    CVPEventSystem::Events().OnBotScoreHit +=
        engine::Delegate<const BotScoreHitData&>::Owned(this, [&](const BotScoreHitData&) { ++botHits; });
    // The warm-up borrows a view from the pool, so the pool has to be filled first.
    ASSERT_TRUE(pool->IsReady());
    game->PrewarmJIT();
    Step(3);
    EXPECT_EQ(spawns, 1);
    // One tile was spawned and nothing is still on loan, so its view went back within the three
    // frames.
    EXPECT_EQ(pool->lentCount(), 0);
    EXPECT_EQ(matchData()->score(), 0);
    EXPECT_EQ(botHits, 0);
}

TEST_F(CVPGameTest, DestroyingTheDriverUnhooksItAndTheContext) {
    EXPECT_EQ(CVPExtensions::cvpGame(*context), game);
    engine::Object::Destroy(game->gameObject());
    // The links are checked one frame after Destroy, when the driver must have cleared itself from
    // the context and removed its handlers from the shared events.
    Step();
    EXPECT_EQ(context->game.get(), nullptr);
    EXPECT_EQ(CVPExtensions::cvpGame(*context), nullptr);
    EXPECT_TRUE(CVPEventSystem::Events().OnTileSpawn.empty());
    EXPECT_TRUE(context->OnTileStatusChange.empty());
    EXPECT_TRUE(context->OnWrongLaneTap.empty());

    // A new driver takes the static autoplay switch.
    GameConfig::IsAutoPlay = true;
    // The context carries the switch as soon as AddComponent returns, with no Step in between.
    engine::GameObject::Create("Game")->AddComponent<CVPGame>(context, gameData);
    EXPECT_TRUE(context->isAutoPlay);
}

// No driver gives null, but a driver of another type throws, so a wrong setup cannot pass for a
// missing driver.
TEST_F(CVPGameTest, TheDriverAccessorRefusesAnotherDriverType) {
    auto other = std::make_shared<RhythmContext>(std::make_shared<CVPGameConfig>());
    auto* plain = engine::GameObject::Create("Other")->AddComponent<match_test::MatchGame>(other);
    other->game = plain;
    EXPECT_THROW(CVPExtensions::cvpGame(*other), engine::InvalidCastException);
    other->game = nullptr;
    EXPECT_EQ(CVPExtensions::cvpGame(*other), nullptr);
}

}  // namespace
