/*
 * Drives a coordinator with one player dancer and two bot dancers, and checks their phases, tempo
 * and places. Input comes the way it does in a match: tile status changes and meta notifications
 * through the rhythm context, bot hits and rank changes through the static event system. Build
 * wires the objects but leaves Init to the test, so the ranking and the position manager can be
 * set first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/Events/BotScoreHitData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Records/CVPGameData.h"
#include "match/Records/DanceConfig.h"
#include "match/Records/RankData.h"
#include "match_flow/Stage/DanceController.h"
#include "match_flow/Stage/PerformanceCoordinator.h"
#include "match_flow/Stage/RankingPositionManager.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/World.h"
#include "platform/Effects/ClipPlayer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/AssetHubs/AnimationClipAsset.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

using MatchFlow::DanceController;
using Phase = MatchFlow::DanceController::Phase;

namespace {

// The 120 is the tempo at which the clip plays at normal speed: a song tempo of 128 plays it at
// 128 / 120, about 1.07 times as fast.
Match::DanceConfig::DanceAnimation MakeDance(const std::string& name) {
    return {std::make_shared<AnimationClipAsset>(engine::AnimationClip{name, 4.0f, true, {}}), 120, 0};
}

// Reads the ranking the test sets instead of a live match's scores.
class TestCoordinator final : public MatchFlow::PerformanceCoordinator {
public:
    // Read whenever the coordinator asks for the ranking, so a test sets it before the Init or
    // outro that uses it.
    std::vector<Match::RankData> ranking;

protected:
    std::vector<Match::RankData> CurrentRanking() const override { return ranking; }
};

class PerformanceCoordinatorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefabs::Register("TestDancer", [](engine::GameObject& root) {
            root.AddComponent<engine::ClipPlayer>();
            engine::GameObject::Create("Hips")->transform()->SetParent(root.transform(), false);
        });
        context = std::make_shared<Rhythm::RhythmContext>();
        auto dances = std::make_shared<Match::DanceConfig>();
        // One dance in each list leaves nothing to chance, whichever way a dance is picked from
        // it.
        dances->IdleDances = {MakeDance("idle")};
        dances->NormalDances = {MakeDance("normal")};
        dances->ShowTimeDances = {MakeDance("show")};
        dances->WinDances = {MakeDance("win")};
        dances->LoseDances = {MakeDance("lose")};
        gameData->SetDanceConfig(dances);
        // One template for the player and one for each of the two bots.
        gameData->DancerObjectTemplates.assign(3, engine::Prefab("TestDancer"));
    }
    void TearDown() override {
        // Prefabs are registered by name through static calls and not owned by the fixture, so the
        // name is given back before the next test registers it again.
        engine::Prefabs::Unregister("TestDancer");
        EngineTest::TearDown();
    }

    void Build(bool solo) {
        gameData->IsSolo = solo;
        engine::CreationBatch batch;
        player = engine::GameObject::Create("Player")->AddComponent<DanceController>();
        for (int i = 0; i < 2; ++i)
            bots.push_back(engine::GameObject::Create("Bot")->AddComponent<DanceController>());
        coordinator = engine::GameObject::Create("Coordinator")->AddComponent<TestCoordinator>();
        coordinator->setContext(context);
        coordinator->_danceController = player;
        coordinator->_npcDanceControllers = {bots[0], bots[1]};
        coordinator->_gameData = gameData;
    }

    // Player index 0 is the player; 1 and 2 stand for bots[0] and bots[1].
    static Match::RankData Row(int rank, int playerIndex) {
        Match::RankData row;
        row.Rank = rank;
        row.PlayerIndex = playerIndex;
        row.IsPlayer = playerIndex == 0;
        return row;
    }

    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Match::CVPGameData> gameData = std::make_shared<Match::CVPGameData>();
    DanceController* player = nullptr;
    std::vector<DanceController*> bots;
    TestCoordinator* coordinator = nullptr;
};

TEST_F(PerformanceCoordinatorTest, SoloTurnsTheBotsOffAndListensToNoRankOrBotHits) {
    Build(true);
    auto& events = Match::CVPEventSystem::Events();
    // The event system is shared, so the handler counts are compared with those from before Init
    // and not with zero.
    const int rankBefore = events.OnRankChange.count();
    const int botBefore = events.OnBotScoreHit.count();
    coordinator->Init();
    EXPECT_EQ(MatchFlow::PerformanceCoordinator::Instance(), coordinator);
    EXPECT_EQ(player->phase(), Phase::Idle);
    for (auto* bot : bots) {
        EXPECT_FALSE(bot->gameObject()->activeSelf());
        // A bot in a solo game is never initialised: its phase stays None, where Init brings the
        // player to Idle.
        EXPECT_EQ(bot->phase(), Phase::None);
    }
    EXPECT_EQ(events.OnRankChange.count(), rankBefore);
    EXPECT_EQ(events.OnBotScoreHit.count(), botBefore);

    context->OnMetaChanged("tempoStart", "128");
    EXPECT_EQ(player->CurrentTempo(), 128);
    // 130 is the tempo a controller holds until it is given another, so the solo game's tempo
    // change did not reach the bot.
    EXPECT_EQ(bots[0]->CurrentTempo(), 130);
}

TEST_F(PerformanceCoordinatorTest, BotHitsPlayTheirDancerAndAZeroScoreOrBadIndexIsAMissOrIgnored) {
    Build(false);
    coordinator->Init();
    auto& events = Match::CVPEventSystem::Events();
    Match::BotScoreHitData hit;
    hit.BotIndex = 1;
    hit.Score = 50;
    hit.NoteTimeAppear = 1;
    events.OnBotScoreHit(hit);
    // A score above zero counts as a hit and starts the normal dance, for the bot at that index
    // only.
    EXPECT_EQ(bots[1]->phase(), Phase::Normal);
    EXPECT_EQ(bots[0]->phase(), Phase::Idle);
    // The same hit with a score of zero is a miss and sends the dancer back to idle.
    hit.Score = 0;
    events.OnBotScoreHit(hit);
    EXPECT_EQ(bots[1]->phase(), Phase::Idle);
    // With two bots the valid indices are 0 and 1, so index 2 is ignored even though its score is
    // a hit.
    hit.BotIndex = 2;
    hit.Score = 50;
    events.OnBotScoreHit(hit);
    EXPECT_EQ(bots[1]->phase(), Phase::Idle);

    engine::testing::LogCapture log;
    context->OnMetaChanged("tempoStart", "fast");
    EXPECT_TRUE(log.Contains("Failed to parse tempo: fast"));
    // Text that is not a number is logged and the tempo in force stays, here the initial 130.
    EXPECT_EQ(bots[0]->CurrentTempo(), 130);
}

TEST_F(PerformanceCoordinatorTest, ATempoOf128ReachesEveryDancerAtOnceWithANewBeatReference) {
    Build(false);
    coordinator->Init();
    // Seeks past the depart time so that the audio time is above zero. Otherwise a beat reference
    // left at zero could pass the comparison below.
    context->tm.Seek(3 + context->gameDepartTime());
    context->OnMetaChanged("tempoStart", "128");
    for (DanceController* dancer : {player, bots[0], bots[1]}) {
        EXPECT_EQ(dancer->CurrentTempo(), 128);
        EXPECT_FLOAT_EQ(dancer->state()->Speed(), 128.0f / 120.0f);
        EXPECT_FLOAT_EQ(dancer->TempoInitTime, context->audioTime());
    }
    EXPECT_GT(context->audioTime(), 0);
}

TEST_F(PerformanceCoordinatorTest, AfterTheOutroHitsDoNothingMissesIdleAndOneDancerWinsHalfASecondLater) {
    Build(false);
    coordinator->Init();
    auto note = std::make_shared<Rhythm::SongNote>();
    note->time = 1;
    Rhythm::TileContext tile(0, note, context.get());
    // The tile carries the context, so changing its status is enough for the hit to reach the
    // player's dancer.
    tile.SetStatus(Rhythm::TileStatus::Touching);
    EXPECT_EQ(player->phase(), Phase::Normal);

    // Player index 2 is ranked first, so bots[1] is the one to win; the player in second place
    // loses like the last.
    coordinator->ranking = {Row(1, 2), Row(2, 0), Row(3, 1)};
    context->OnMetaChanged("stage", "outro");
    EXPECT_TRUE(coordinator->hasOutro());
    // Back to None first, so that the later Touching is a change of status again and not a repeat.
    tile.SetStatus(Rhythm::TileStatus::None);
    context->OnTileMissed(tile);
    // A miss still works after the outro and ends the normal dance, while the hit that follows no
    // longer starts one.
    EXPECT_EQ(player->phase(), Phase::Idle);
    tile.SetStatus(Rhythm::TileStatus::Touching);
    EXPECT_EQ(player->phase(), Phase::Idle);

    // At sixty frames a second the half second ends at frame 30. After 29 frames the winner must
    // not have started, and two more frames step over the limit with one to spare.
    Step(29);
    EXPECT_NE(bots[1]->phase(), Phase::Win);
    Step(2);
    EXPECT_EQ(bots[1]->phase(), Phase::Win);
    EXPECT_EQ(bots[0]->phase(), Phase::Lose);
    EXPECT_EQ(player->phase(), Phase::Lose);
}

TEST_F(PerformanceCoordinatorTest, TheDancersTakeTheirRankingSpotsAndMoveOnARankChange) {
    Build(false);
    engine::CreationBatch batch;
    auto* manager = engine::GameObject::Create("Ranking")->AddComponent<MatchFlow::RankingPositionManager>();
    std::vector<engine::Ref<engine::Transform>> spots;
    for (int i = 0; i < 3; ++i) {
        spots.push_back(engine::GameObject::Create("Spot")->transform());
        // The spots stand at x = 0, 2 and 4, so a dancer of rank r belongs at (r - 1) * 2.
        spots.back()->setPosition({static_cast<float>(i) * 2, 0, 0});
    }
    manager->SetRankingPositions(spots);
    coordinator->_rankingPositionManager = manager;
    coordinator->ranking = {Row(1, 1), Row(2, 0), Row(3, 2)};
    coordinator->Init();
    // Init puts the dancers on their spots at once: no frame has run yet, and the positions are
    // exact.
    EXPECT_EQ(bots[0]->transform()->position().x, 0);
    EXPECT_EQ(player->transform()->position().x, 2);
    EXPECT_EQ(bots[1]->transform()->position().x, 4);

    // The player and bots[0] trade places while bots[1] stays third, so only two dancers have to
    // move.
    const std::vector<Match::RankData> swapped = {Row(1, 0), Row(2, 1), Row(3, 2)};
    Match::CVPEventSystem::Events().OnRankChange(swapped);
    EXPECT_EQ(manager->lastMoves().size(), 2u);
    // Unlike the placement in Init, a rank change moves the dancers over time; thirty frames are
    // enough to arrive, within a small rounding tolerance.
    Step(30);
    EXPECT_NEAR(player->transform()->position().x, 0, 1e-4f);
    EXPECT_NEAR(bots[0]->transform()->position().x, 2, 1e-4f);
}

}  // namespace
