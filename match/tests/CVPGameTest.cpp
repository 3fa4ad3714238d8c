#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/tests/support/MatchTestScene.h"
#include "match_flow/Gameplay/GameConfig.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "startup/Init/FirebaseRemoteConfigInitializer.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

namespace {

using rhythm_test::MakeNote;

std::shared_ptr<SongNote> StageNote(float time, const char* stage, int32_t lane = 1) {
    auto note = MakeNote(time, lane);
    note->metas.push_back(SongData::Meta{"stage", stage});
    return note;
}

// The match driver: misses, hide after miss, bot timing, autoplay sync, the warm-up and its lifecycle.
class CVPGameTest : public match_test::CVPGameSceneTest {
protected:
    void TearDown() override {
        FirebaseRemoteConfigInitializer::FirebaseConfig = FirebaseConfig{};
        GameConfig::IsAutoPlay = false;
        CVPGameSceneTest::TearDown();
    }

    static void SetHideAfterMiss(bool hide) {
        FirebaseRemoteConfigInitializer::FirebaseConfig.gameplay_config.hide_after_miss = hide;
    }

    TileStatus StatusOf(int32_t index) const {
        const auto tile = context->GetTileContext(index);
        return tile ? tile->Status() : TileStatus::None;
    }
};

TEST_F(CVPGameTest, AnUntouchedNoteCountsOneMissAndTheSongGoesOn) {
    Start({MakeNote(1), MakeNote(3, 2)});
    ASSERT_TRUE(StepUntil([&] { return StatusOf(0) == TileStatus::Missed; }));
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
    context->OnGameStateChange += engine::Delegate<const std::string&>::Owned(
        this, [&states](const std::string& state) { states.push_back(state); });
    Start({MakeNote(1), MakeNote(3, 2)});
    ASSERT_TRUE(StepUntil([&] { return StatusOf(0) == TileStatus::Missed; }));
    EXPECT_EQ(context->GameState(), GameEvent::GAME_DIE);
    // The rewind plays the note again.
    EXPECT_TRUE(StepUntil([&] { return context->GameState() == GameEvent::GAME_REVIVE; }));
    EXPECT_NE(std::find(states.begin(), states.end(), GameEvent::GAME_REWIND), states.end());
}

// The stage "verse" holds X (2), A (2.5), B (5.5), its first spacebar note S (6) and C (7); "outro" starts
// at D (10). X goes untouched; A is on screen when it is missed, B, S and C spawn later.
TEST_F(CVPGameTest, HideAfterMissHidesTheStageUpToItsFirstSpacebarNote) {
    struct Case {
        bool hide;
        TileStatus aAfterMiss;
        std::vector<TileStatus> atSpawn;  // B, S, C
        int32_t missesAtCSpawn;
    };
    const TileStatus None = TileStatus::None, Missed = TileStatus::Missed;
    for (const Case& c :
         {Case{false, None, {None, None, None}, 2}, Case{true, Missed, {Missed, Missed, None}, 4}}) {
        SetHideAfterMiss(c.hide);
        std::vector<TileStatus> atSpawn;
        int32_t missesAtCSpawn = -1;
        CVPEventSystem::Events().OnTileSpawn +=
            engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
                if (tile.note->time < 5) return;
                atSpawn.push_back(tile.Status());
                if (tile.note->time == 7) missesAtCSpawn = matchData()->MissHits();
            });
        Start({StageNote(2, "verse"), MakeNote(2.5f, 2), MakeNote(5.5f, 3), MakeNote(6, 1, "perfect"),
               MakeNote(7, 4), StageNote(10, "outro")});
        ASSERT_TRUE(StepUntil([&] { return StatusOf(0) == TileStatus::Missed; }));
        ASSERT_TRUE(context->GetTileContext(1)) << "A is on screen";
        ASSERT_FALSE(context->GetTileContext(2)) << "B is not";
        EXPECT_EQ(StatusOf(1), c.aAfterMiss) << c.hide;
        ASSERT_TRUE(StepUntil([&] { return context->GetTileContext(4) != nullptr; }));
        EXPECT_EQ(atSpawn, c.atSpawn) << c.hide;
        EXPECT_EQ(missesAtCSpawn, c.missesAtCSpawn) << c.hide;
        if (c.hide) {
            EXPECT_EQ(game->SkippedTileIndices().size(), 4u);
            EXPECT_EQ(game->SkippedTileIndices().back()->type, "perfect");
        }
        CVPEventSystem::Events().OnTileSpawn.RemoveAll(this);
    }
}

TEST_F(CVPGameTest, HideAfterMissSparesTheFirstTimeTutorial) {
    gameData->IsFirstTimeTutorial = true;
    context->config()->isAutoRewind = false;
    SetHideAfterMiss(true);
    Start({StageNote(2, "verse"), MakeNote(2.5f, 2), StageNote(9, "outro")});
    ASSERT_TRUE(StepUntil([&] { return StatusOf(0) == TileStatus::Missed; }));
    EXPECT_EQ(StatusOf(1), TileStatus::None);
    EXPECT_TRUE(game->SkippedTileIndices().empty());
}

// Each spawned tile rolls the bots once, 0.1 s before its note, counted in frame time, not on the song clock.
TEST_F(CVPGameTest, BotsRollEachTileALittleBeforeItsNoteInFrameTime) {
    struct Case {
        float audioSpeed;
        float generateBuffer;
    };
    for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{1, 0.05f}}) {
        context->config()->noteGenerate_bufferTime = c.generateBuffer;
        int spawnFrame = -1;
        float spawnAudioTime = 0;
        std::vector<int> hitFrames;
        CVPEventSystem& events = CVPEventSystem::Events();
        events.OnTileSpawn += engine::Delegate<TileContext&>::Owned(this, [&](TileContext&) {
            spawnFrame = engine::Time::frameCount();
            spawnAudioTime = context->audioTime();
        });
        events.OnBotScoreHit += engine::Delegate<const BotScoreHitData&>::Owned(
            this, [&](const BotScoreHitData&) { hitFrames.push_back(engine::Time::frameCount()); });
        Start({MakeNote(4)});
        context->audioSpeed = c.audioSpeed;
        ASSERT_TRUE(StepUntil([&] { return hitFrames.size() >= 2; }, 600)) << c.audioSpeed;
        const double wait = 4.0 - spawnAudioTime - 0.1;
        const int frames = wait <= 0 ? 1 : static_cast<int>(std::ceil((wait - 1e-6) * 60));
        EXPECT_EQ(hitFrames, (std::vector<int>{spawnFrame + frames, spawnFrame + frames}))
            << c.audioSpeed << " " << c.generateBuffer;
        events.OnTileSpawn.RemoveAll(this);
        events.OnBotScoreHit.RemoveAll(this);
    }
}

TEST_F(CVPGameTest, AutoplayFollowsTheDebugPanel) {
    engine::testing::LogCapture log;
    Start({MakeNote(5)});
    Step();
    EXPECT_FALSE(context->isAutoPlay);
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<DevDeck2>();
    ASSERT_FALSE(DevDeck2::IsNull());
    Step(2);
    EXPECT_FALSE(context->isAutoPlay);
    panel->gmData->isAutoPlay = true;
    Step(2);
    EXPECT_TRUE(context->isAutoPlay);
    panel->gmData->isAutoPlay = false;
    Step();
    EXPECT_FALSE(context->isAutoPlay);
    EXPECT_EQ(log.messages(engine::LogType::Error),
              (std::vector<std::string>{"isAutoPlay: True", "isAutoPlay: False"}));
    panel->gmData.reset();
    context->isAutoPlay = true;
    Step();
    EXPECT_TRUE(context->isAutoPlay);
}

TEST_F(CVPGameTest, ShowTimeStartsWithTheStagesFirstResolvedSpacebarTile) {
    int starts = 0;
    CVPEventSystem::Events().OnStartShowTime += engine::Delegate<>::Owned(this, [&starts] { ++starts; });
    context->isAutoPlay = true;
    Start({StageNote(1, "showTime"), MakeNote(2, 1, "perfect"), MakeNote(3, 2, "perfect"),
           StageNote(5, "outro")});
    StepToAudioTime(1.5f);
    EXPECT_TRUE(game->IsInShowTime());
    EXPECT_EQ(starts, 0);
    StepToAudioTime(3.5f);
    EXPECT_EQ(starts, 2);
    StepToAudioTime(5.5f);
    EXPECT_FALSE(game->IsInShowTime());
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
    ASSERT_TRUE(pool->IsReady());
    game->PrewarmJIT();
    Step(3);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(pool->lentCount(), 0);
    EXPECT_EQ(matchData()->score(), 0);
    EXPECT_EQ(botHits, 0);
}

TEST_F(CVPGameTest, DestroyingTheDriverUnhooksItAndTheContext) {
    EXPECT_EQ(CVPExtensions::cvpGame(*context), game);
    engine::Object::Destroy(game->gameObject());
    Step();
    EXPECT_EQ(context->game.get(), nullptr);
    EXPECT_EQ(CVPExtensions::cvpGame(*context), nullptr);
    EXPECT_TRUE(CVPEventSystem::Events().OnTileSpawn.empty());
    EXPECT_TRUE(context->OnTileStatusChange.empty());
    EXPECT_TRUE(context->OnWrongLaneTap.empty());

    // A new driver takes the static autoplay switch.
    GameConfig::IsAutoPlay = true;
    engine::GameObject::Create("Game")->AddComponent<CVPGame>(context, gameData);
    EXPECT_TRUE(context->isAutoPlay);
}

TEST_F(CVPGameTest, TheDriverAccessorRefusesAnotherDriverType) {
    auto other = std::make_shared<RhythmContext>(std::make_shared<CVPGameConfig>());
    auto* plain = engine::GameObject::Create("Other")->AddComponent<match_test::MatchGame>(other);
    other->game = plain;
    EXPECT_THROW(CVPExtensions::cvpGame(*other), engine::InvalidCastException);
    other->game = nullptr;
    EXPECT_EQ(CVPExtensions::cvpGame(*other), nullptr);
}

}  // namespace
