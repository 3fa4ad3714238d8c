/*
 * Checks how RankingPositionManager assigns dancers to ranking spots. The fixture registers three
 * dancers under the player indices 0 to 2 and hands over three spots; each test then passes
 * rankings, where a row's place in the list is the rank. Initializing places the dancers at once,
 * while a later update tweens the ones whose rank changed and records those moves and the new
 * ranks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/Records/RankData.h"
#include "match_flow/Stage/RankingPositionManager.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using MatchFlow::RankingPositionManager;

namespace {

class RankingPositionManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::CreationBatch batch;
        manager = engine::GameObject::Create("Ranking")->AddComponent<RankingPositionManager>();
        std::vector<engine::Ref<engine::Transform>> spots;
        for (int i = 0; i < 3; ++i) {
            auto* spot = engine::GameObject::Create("Spot")->transform();
            // The spots stand at x 0, 2 and 4, so a dancer's x tells its rank: x divided by 2.
            spot->setPosition({static_cast<float>(i) * 2, 0, 0});
            spots.push_back(spot);
            dancers.push_back(engine::GameObject::Create("Dancer")->transform());
            manager->RegisterCharacter(i, dancers.back());
        }
        manager->SetRankingPositions(spots);
    }

    static RankingPositionManager::Ranking Order(const std::vector<int>& playerIndices) {
        RankingPositionManager::Ranking rows;
        for (int index : playerIndices) {
            Match::RankData row;
            row.PlayerIndex = index;
            rows.push_back(row);
        }
        return rows;
    }

    RankingPositionManager* manager = nullptr;
    std::vector<engine::Transform*> dancers;
};

TEST_F(RankingPositionManagerTest, TwoRowsSwappingStartTwoOutQuadMovesAndTheRestStays) {
    manager->InitializePositions(Order({0, 1, 2}));
    EXPECT_EQ(dancers[2]->position().x, 4);

    // Players 0 and 1 trade places while player 2 keeps rank 2, which leaves exactly two moves.
    manager->UpdateRankingPositions(Order({1, 0, 2}));
    ASSERT_EQ(manager->lastMoves().size(), 2u);
    for (const auto& move : manager->lastMoves()) {
        EXPECT_FLOAT_EQ(move->duration(), 0.3f);
        EXPECT_EQ(move->ease(), engine::Ease::OutQuad);
    }
    Step(30);
    EXPECT_NEAR(dancers[0]->position().x, 2, 1e-4f);
    EXPECT_NEAR(dancers[1]->position().x, 0, 1e-4f);
    // The cache is keyed by the player index as text and holds the zero-based rank.
    EXPECT_EQ(manager->lastPositionCache().at("0"), 1);
}

TEST_F(RankingPositionManagerTest, MoreRowsThanSpotsMoveOnlyTheFirstAndNoSpotsWarns) {
    manager->InitializePositions(Order({0, 1, 2}));
    // Players 2 and 0 swap and player 1 keeps the middle, so two moves start. The fourth row has
    // no spot and must not enter the cache either.
    manager->UpdateRankingPositions(Order({2, 1, 0, 3}));
    EXPECT_EQ(manager->lastMoves().size(), 2u);
    EXPECT_FALSE(manager->lastPositionCache().contains("3"));

    engine::testing::LogCapture logs;
    manager->SetRankingPositions({});
    manager->InitializePositions(Order({0}));
    EXPECT_TRUE(logs.Contains("Ranking positions not set"));
}

TEST_F(RankingPositionManagerTest, ANegativeIndexOrAMissingTransformIsNotRegistered) {
    engine::testing::LogCapture logs;
    manager->RegisterCharacter(-1, dancers[0]);
    manager->RegisterCharacter(0, nullptr);
    EXPECT_TRUE(logs.Contains("Cannot register character: playerIndex=-1, transform=Dancer"));
    EXPECT_TRUE(logs.Contains("Cannot register character: playerIndex=0, transform=null"));
    // The earlier entry of index 0 stays in place.
    manager->InitializePositions(Order({1, 0}));
    // Index 0 is in the second row, so its dancer stands at x 2. Had the null registration
    // replaced the entry, this dancer would not have moved there.
    EXPECT_EQ(dancers[0]->position().x, 2);
}

}  // namespace
