#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Records/CVPGameData.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;
using rhythm_test::StageNote;

// The match driver on the real scene: hide after miss, bot timing, shadow notes, the autoplay sync and show
// time.
class CVPGameMatchSceneTest : public match_test::MatchSceneFixture {
protected:
    void TearDown() override {
        RemoteConfigDocument::FirebaseConfig = FirebaseConfig{};
        MatchSceneFixture::TearDown();
    }

    TileStatus StatusOf(int32_t index) const {
        const auto tile = context().GetTileContext(index);
        return tile ? tile->Status() : TileStatus::None;
    }
};

// The stage "verse" holds X (2), A (2.5), B (5.5), its first spacebar note S (6) and C (7); "outro" starts
// at D (10). X goes untouched; A is on screen when it is missed, B, S and C spawn later.
TEST_F(CVPGameMatchSceneTest, HideAfterMissHidesTheStageUpToItsFirstSpacebarNote) {
    struct Case {
        bool hide;
        bool tutorial;
        TileStatus aAfterMiss;
        std::vector<TileStatus> atSpawn;  // B, S, C
        int32_t missesAtCSpawn;
    };
    const TileStatus None = TileStatus::None, Missed = TileStatus::Missed;
    // The tutorial first: a hidden miss's skip list stays until the next one.
    const Case cases[] = {{true, true, None, {None, None, None}, 2},
                          {false, false, None, {None, None, None}, 2},
                          {true, false, Missed, {Missed, Missed, None}, 4}};
    for (const Case& c : cases) {
        RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = c.hide;
        scene->gameData()->IsFirstTimeTutorial = c.tutorial;
        // The tutorial's miss would rewind; here only its hiding rule is looked at.
        context().config()->isAutoRewind = false;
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
        ASSERT_TRUE(StepUntil([&] { return StatusOf(0) == TileStatus::Missed; })) << c.hide;
        ASSERT_TRUE(context().GetTileContext(1)) << "A is on screen";
        ASSERT_FALSE(context().GetTileContext(2)) << "B is not";
        EXPECT_EQ(StatusOf(1), c.aAfterMiss) << c.hide << c.tutorial;
        if (c.tutorial) {
            // The tutorial stops the song at the miss.
            EXPECT_TRUE(game().SkippedTileIndices().empty());
            CVPEventSystem::Events().OnTileSpawn.RemoveAll(this);
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return context().GetTileContext(4) != nullptr; }));
        EXPECT_EQ(atSpawn, c.atSpawn) << c.hide;
        EXPECT_EQ(missesAtCSpawn, c.missesAtCSpawn) << c.hide;
        if (c.hide) {
            EXPECT_EQ(game().SkippedTileIndices().size(), 4u);
            EXPECT_EQ(game().SkippedTileIndices().back()->type, "perfect");
        }
        CVPEventSystem::Events().OnTileSpawn.RemoveAll(this);
    }
}

// Each spawned tile rolls both bots once, 0.1 s before its note, counted in frame time, not on the song
// clock.
TEST_F(CVPGameMatchSceneTest, BotsRollEachTileALittleBeforeItsNoteInFrameTime) {
    struct Case {
        float audioSpeed;
        float generateBuffer;
    };
    for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{1, 0.05f}}) {
        context().config()->noteGenerate_bufferTime = c.generateBuffer;
        int spawnFrame = -1;
        float spawnAudioTime = 0;
        std::vector<int> hitFrames;
        CVPEventSystem& events = CVPEventSystem::Events();
        events.OnTileSpawn += engine::Delegate<TileContext&>::Owned(this, [&](TileContext&) {
            spawnFrame = engine::Time::frameCount();
            spawnAudioTime = context().audioTime();
        });
        events.OnBotScoreHit += engine::Delegate<const BotScoreHitData&>::Owned(
            this, [&](const BotScoreHitData&) { hitFrames.push_back(engine::Time::frameCount()); });
        Start({MakeNote(4)});
        context().audioSpeed = c.audioSpeed;
        ASSERT_TRUE(StepUntil([&] { return hitFrames.size() >= 2; }, 600)) << c.audioSpeed;
        const double wait = 4.0 - spawnAudioTime - 0.1;
        const int frames = wait <= 0 ? 1 : static_cast<int>(std::ceil((wait - 1e-6) * 60));
        EXPECT_EQ(hitFrames, (std::vector<int>{spawnFrame + frames, spawnFrame + frames}))
            << c.audioSpeed << " " << c.generateBuffer;
        events.OnTileSpawn.RemoveAll(this);
        events.OnBotScoreHit.RemoveAll(this);
    }
}

// A "shadow" note plays again in the offset lane: both tiles are on screen and both take a tap.
TEST_F(CVPGameMatchSceneTest, AShadowNoteIsTappedInBothLanes) {
    auto source = MakeNote(2, 1);
    source->metas.push_back(SongData::Meta{"shadow", "1"});
    Start({source});
    ASSERT_EQ(context().songNotes()->notes.size(), 2u);
    EXPECT_EQ(note(0).lane + note(1).lane, 3);
    HoldClockAt(0, 0);
    for (const int32_t index : {0, 1})
        engine::Input::PressPointer(index, ScreenOf(index));
    for (const int32_t index : {0, 1})
        engine::Input::ReleasePointer(index);
    Step();
    EXPECT_EQ(matchData()->PerfectHits(), 2);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(matchData()->MissHits(), 0);
}

TEST_F(CVPGameMatchSceneTest, AutoplayFollowsTheDebugPanel) {
    engine::testing::LogCapture log;
    Start({MakeNote(5)});
    Step();
    EXPECT_FALSE(context().isAutoPlay);
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<DevDeck2>();
    ASSERT_FALSE(DevDeck2::IsNull());
    Step(2);
    EXPECT_FALSE(context().isAutoPlay);
    panel->gmData->isAutoPlay = true;
    Step(2);
    EXPECT_TRUE(context().isAutoPlay);
    panel->gmData->isAutoPlay = false;
    Step();
    EXPECT_FALSE(context().isAutoPlay);
    EXPECT_EQ(log.messages(engine::LogType::Error),
              (std::vector<std::string>{"isAutoPlay: True", "isAutoPlay: False"}));
    // Without its data the panel leaves the flag alone.
    panel->gmData.reset();
    context().isAutoPlay = true;
    Step();
    EXPECT_TRUE(context().isAutoPlay);
    // The autoplayed note then scores as a perfect.
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(matchData()->PerfectHits(), 1);
}

TEST_F(CVPGameMatchSceneTest, ShowTimeStartsWithTheStagesFirstResolvedSpacebarTile) {
    int starts = 0;
    CVPEventSystem::Events().OnStartShowTime += engine::Delegate<>::Owned(this, [&starts] { ++starts; });
    context().isAutoPlay = true;
    Start({StageNote(1, "showTime"), MakeNote(2, 1, "perfect"), MakeNote(3, 2, "perfect"),
           StageNote(5, "outro")});
    StepToAudioTime(1.5f);
    EXPECT_TRUE(game().IsInShowTime());
    EXPECT_EQ(starts, 0);
    StepToAudioTime(3.5f);
    EXPECT_EQ(starts, 2);
    StepToAudioTime(5.5f);
    EXPECT_FALSE(game().IsInShowTime());
}

}  // namespace
