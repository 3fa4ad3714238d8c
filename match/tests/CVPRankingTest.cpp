/*
 * Checks the ranking rows a match builds from the player's hits, the participant record and the
 * bots, and the event hub that announces them. Avatars come from live content that a test loads
 * before starting the match, while names and levels come from the song record in the game configs.
 * Bots score only through configs set on the match beforehand. Live content and the hub are shared
 * by the whole process, so the fixture clears the content on both sides of each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Records/CVPGameData.h"
#include "match/tests/support/MatchTestScene.h"
#include "platform/Util/Random.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"

using namespace Match;

namespace {

using rhythm_test::MakeNote;

class CVPRankingTest : public match_test::MatchSceneTest {
protected:
    // Content is emptied before the scene is built, so a test that loads no avatars really has
    // none. The indexes are reset along with it so that none outlive the data they were built
    // from.
    void SetUp() override {
        LiveContent::DataEditor::Clear();
        BalancyDataBinding::ResetIndexes();
        MatchSceneTest::SetUp();
    }
    // The scene goes first, so nothing in it is still running when the content is cleared.
    void TearDown() override {
        MatchSceneTest::TearDown();
        LiveContent::DataEditor::Clear();
        BalancyDataBinding::ResetIndexes();
    }
    static void LoadAvatars() {
        ASSERT_TRUE(LiveContent::DataEditor::LoadFromJson(
            R"({"Avatar":[{"uid":"1","id":"av_cat"},{"uid":"2","id":"av_dog"},{"uid":"3","id":"av_fox"}]})"));
    }
};

TEST_F(CVPRankingTest, WithoutParticipantsThePlayerIsYouAtLevelOne) {
    LoadAvatars();
    Start({MakeNote(3)});
    const std::vector<RankData> rows = matchData()->GetRankingData();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].PlayerName, "You");
    EXPECT_EQ(rows[0].Level, 1);
    EXPECT_EQ(rows[0].Rank, 1);
    EXPECT_TRUE(rows[0].IsPlayer);
    // The avatar is drawn at random, so any one of the loaded three is accepted.
    EXPECT_EQ(std::set<std::string>({"av_cat", "av_dog", "av_fox"}).count(rows[0].UserAvatar), 1u);
}

TEST_F(CVPRankingTest, PlayerWithoutAvatarDrawsOnePerMatch) {
    LoadAvatars();
    Start({MakeNote(3)});
    const auto data = matchData();
    const std::string first = data->GetRankingData()[0].UserAvatar;
    // Reseeding before each read would expose a draw made per call: with three avatars, eight
    // fresh draws would all have to land on the first result. The avatar is therefore drawn once
    // and kept for the match.
    for (int seed = 0; seed < 8; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_EQ(data->GetRankingData()[0].UserAvatar, first);
    }
}

TEST_F(CVPRankingTest, EmptyAvatarListRanksThePlayerWithoutOne) {
    Start({MakeNote(3)});
    // Capturing starts after the match does, so only the ranking calls below are counted. Two
    // reads give one warning, which means the failed draw is not reported again.
    engine::testing::LogCapture log;
    const auto data = matchData();
    EXPECT_EQ(data->GetRankingData()[0].UserAvatar, "");
    EXPECT_EQ(data->GetRankingData()[0].UserAvatar, "");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(CVPRankingTest, ParticipantRecordNamesThePlayer) {
    auto gameData = std::make_shared<CVPGameData>();
    // The first participant is the player; its name, avatar and level replace the defaults.
    gameData->MatchPlayerInfoList = {MatchPlayerInfo{"Mira", "av_dog", 7, "d1", "f1"}};
    context->gameConfigs().push_back(gameData);
    // The scene was set up before the record was added, so the match is reset with it in place.
    context->ResetGame();
    Start({MakeNote(3)});
    const RankData row = matchData()->GetRankingData()[0];
    EXPECT_EQ(row.PlayerName, "Mira");
    EXPECT_EQ(row.UserAvatar, "av_dog");
    EXPECT_EQ(row.Level, 7);
}

TEST_F(CVPRankingTest, RankChangeIsRaisedAtInitAndOnUpdate) {
    std::vector<std::vector<RankData>> raised;
    // Subscribed before the reset, because the first ranking is raised while the match is being
    // set up.
    CVPEventSystem::Events().OnRankChange += engine::Delegate<const std::vector<RankData>&>::Owned(
        this, [&](const std::vector<RankData>& rows) { raised.push_back(rows); });
    context->ResetGame();
    Start({MakeNote(3)});
    ASSERT_FALSE(raised.empty());
    const size_t atInit = raised.size();
    ASSERT_TRUE(TouchAt(0, 0));
    // A hit changes the score but does not announce a ranking; that takes the UpdateRanking call
    // below.
    EXPECT_EQ(raised.size(), atInit);
    matchData()->UpdateRanking();
    ASSERT_EQ(raised.size(), atInit + 1);
    EXPECT_EQ(raised.back()[0].Score, 3);
    EXPECT_EQ(raised.back()[0].PerfectHits, 1);
}

// A bot slot whose every general-tile roll is one grade.
std::shared_ptr<BotConfig> SureBot(const char* id, int32_t grade) {
    auto bot = std::make_shared<BotConfig>();
    // The constructor takes the chance for grade 0 first, then for grade 2, then for grade 1, so
    // the arguments do not follow the grade numbers. Exactly one of them is 1 for grades 0 to 2.
    const BotAccuracyConfig sure(grade == 0 ? 1.0f : 0.0f, grade == 2 ? 1.0f : 0.0f, grade == 1 ? 1.0f : 0.0f,
                                 0.0f);
    BotMatchmakingService::SetBotConfigData(*bot, id, sure, sure);
    return bot;
}

TEST_F(CVPRankingTest, TiesRankThePlayerFirstAndBotsInTheirOrder) {
    struct Case {
        int32_t bot1Grade;
        int32_t bot2Grade;
        float playerDiff;
        std::vector<int32_t> order;
    };
    auto gameData = std::make_shared<CVPGameData>();
    gameData->MatchPlayerInfoList = {MatchPlayerInfo{"Mira", "av_dog", 3, "", ""},
                                     MatchPlayerInfo{"Bo", "av_cat", 2, "", ""},
                                     MatchPlayerInfo{"Cy", "av_fox", 4, "", ""}};
    context->gameConfigs().push_back(gameData);
    // Index 0 is the player, 1 and 2 are the bots. In the third case the player's Great ties with
    // bot 1 and trails bot 2, giving 2, 0, 1. In the second, both bots beat the Great and keep
    // their own order.
    for (const Case& c : {Case{0, 0, 0, {0, 1, 2}}, Case{0, 0, 0.3f, {1, 2, 0}}, Case{1, 0, 0.3f, {2, 0, 1}},
                          Case{1, 1, 0, {0, 1, 2}}}) {
        // Set before the reset and the start, so that the new match picks these bots up.
        config->SetBotConfigs({SureBot("b1", c.bot1Grade), SureBot("b2", c.bot2Grade)});
        context->StopGame();
        context->ResetGame();
        Start({MakeNote(3)});
        ASSERT_TRUE(TouchAt(0, c.playerDiff));
        const auto data = matchData();
        ASSERT_TRUE(data->BotScoreManager());
        // Makes the bots play the tile now, so their scores are in before the rows are read.
        data->BotScoreManager()->SimulateBotHit(*context->GetTileContext(0));
        const std::vector<RankData> rows = data->GetRankingData();
        std::vector<int32_t> order;
        for (const RankData& row : rows)
            order.push_back(row.PlayerIndex);
        EXPECT_EQ(order, c.order) << c.bot1Grade << c.bot2Grade << c.playerDiff;
        // Ranks follow the row position, so tied rows still get different numbers: 1, 2, 3.
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].Rank, static_cast<int32_t>(i) + 1);
    }
}

TEST(CVPEventSystemTest, OneHubWhoseListsClearTogether) {
    CVPEventSystem& hub = CVPEventSystem::Events();
    EXPECT_EQ(&hub, &CVPEventSystem::Events());
    int calls = 0;
    hub.OnStartShowTime += engine::Delegate<>::Owned(&calls, [&] { ++calls; });
    hub.OnBotScoreHit +=
        engine::Delegate<const BotScoreHitData&>::Owned(&calls, [&](const BotScoreHitData&) { ++calls; });
    // Removal goes by owner: this delegate names a different one, so the listener added above
    // stays. The count of 2 below, one call from each event, confirms it.
    hub.OnStartShowTime -= engine::Delegate<>::Owned(&hub, [] {});
    hub.OnStartShowTime();
    hub.OnBotScoreHit(BotScoreHitData{});
    EXPECT_EQ(calls, 2);
    // Clearing also keeps the listeners, which point at a local counter, from outliving this test.
    hub.ClearAllCallbacks();
    hub.OnStartShowTime();
    hub.OnBotScoreHit(BotScoreHitData{});
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(hub.OnRankChange.empty());
}

}  // namespace
