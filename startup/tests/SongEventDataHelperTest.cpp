/*
 * Checks how the song event record is built from ranking rows, the song's game data, an optional
 * maximum-score result and optional rewards. Build feeds hand-made rows to the helper, while the
 * last test also uses the overload that starts from match data. Two inputs do not come in as
 * arguments but from shared state: the streaks from the profile singleton and the bot ids from the
 * cached bot configurations. A test that needs them has to set them before it builds, and TearDown
 * clears both.
 */
#include "startup/Gameplay/EventTracking/SongEventDataHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "match/Records/CVPGameData.h"
#include "match/Records/RankData.h"
#include "platform/tests/support/EngineTest.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Sorvane/Profile/DataSingleton.h"

namespace {

using Match::RankData;

// Sets only what the ranking needs. The hit counts and the streak keep their defaults, so a plain
// row stands for a player without judged tiles.
RankData Row(int32_t rank, int32_t score, bool isPlayer) {
    RankData row;
    row.Rank = rank;
    row.Score = score;
    row.IsPlayer = isPlayer;
    return row;
}

class SongEventDataHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gameData = std::make_shared<Match::CVPGameData>();
        gameData->SongId = "s9";
        gameData->SongTitle = "Song";
        gameData->SongDifficulty = "Hard";
        gameData->SongOrder = 3;
        gameData->SongPlayType = Match::SongPlayType::random_diff;
        gameData->SongUniqueType = Match::SongUniqueType::non_unique;
    }
    void TearDown() override {
        // Both the bot cache and the profile singleton are static, so a later test would otherwise
        // build its record from this one's bots and streaks.
        Match::BotMatchmakingService::cachedBotConfigs.clear();
        Sorvane::Profile::DataSingleton<Profile>::Shutdown();
        EngineTest::TearDown();
    }

    // Replaces the profile with one that carries just these streaks. Tests that do not call it
    // build their record without a profile.
    static void SetStreaks(int32_t win, int32_t lose) {
        auto profile = std::make_shared<Profile>();
        profile->Progression = std::make_shared<ProgressionSection>();
        profile->Progression->WinStreak = win;
        profile->Progression->LoseStreak = lose;
        Sorvane::Profile::DataSingleton<Profile>::Setup(profile);
    }

    std::optional<SongEventDataHelper::SongEventData> Build(
        const std::vector<RankData>& rows, const Match::MaxScoreResult* maxScore = nullptr,
        const std::vector<LocalResourceItem>* rewards = nullptr) {
        // Null for the score result or the rewards stands for having none; a record is still
        // built.
        return SongEventDataHelper::GetSongEventData(rows, maxScore, *gameData, rewards);
    }

    std::shared_ptr<Match::CVPGameData> gameData;
};

TEST_F(SongEventDataHelperTest, BotScoresFollowRankOrder) {
    struct Case {
        std::vector<RankData> rows;
        int32_t bot1;
        int32_t bot2;
        const char* ranking;
    };
    // The first bot score comes from the row at rank 2 and the second from rank 3, and a row that
    // is the player's or is absent gives 0. In the second case the bot at rank 1 with 900
    // therefore appears in neither field, and the scores are 0 and 500.
    const Case cases[] = {
        {{Row(1, 900, true), Row(2, 700, false), Row(3, 500, false)}, 700, 500, "1"},
        {{Row(1, 900, false), Row(2, 700, true), Row(3, 500, false)}, 0, 500, "2"},
        {{Row(1, 900, false), Row(2, 700, false), Row(3, 500, true)}, 700, 0, "3"},
        {{Row(1, 900, true)}, 0, 0, "1"},
    };
    for (const auto& c : cases) {
        const auto data = Build(c.rows);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->Bot1Score, c.bot1) << c.ranking;
        EXPECT_EQ(data->Bot2Score, c.bot2) << c.ranking;
        // The rank is kept as text, so it is compared with a string.
        EXPECT_EQ(data->MatchRanking, c.ranking);
    }
}

TEST_F(SongEventDataHelperTest, RatesAreSharesOfTheJudgedTilesAndZeroWithoutAny) {
    RankData player = Row(1, 1500, true);
    // The hits add up to 10 judged tiles, so 5, 2, 2 and 1 give rates of 0.5, 0.2, 0.2 and 0.1.
    // The performance rate is the score over the maximum, 1500 / 2000 = 0.75.
    player.PerfectHits = 5;
    player.GreatHits = 2;
    player.CoolHits = 2;
    player.MissHits = 1;
    player.Streak = 4;
    Match::MaxScoreResult maxScore;
    maxScore.TotalMaxScore = 2000;
    auto data = Build({player}, &maxScore);
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->PerfectRate, 0.5f);
    EXPECT_FLOAT_EQ(data->GreateRate, 0.2f);
    EXPECT_FLOAT_EQ(data->CoolRate, 0.2f);
    EXPECT_FLOAT_EQ(data->MissRate, 0.1f);
    EXPECT_EQ(data->MaxSongScore, 2000);
    EXPECT_FLOAT_EQ(data->SongPerformanceRate, 0.75f);
    EXPECT_EQ(data->Combo, 4);

    // No tile is judged and no maximum is known, so both divisors would be zero. The rates must
    // come out as exactly 0 and not as NaN.
    data = Build({Row(1, 0, true)});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->PerfectRate, 0.0f);
    EXPECT_EQ(data->GreateRate, 0.0f);
    EXPECT_EQ(data->CoolRate, 0.0f);
    EXPECT_EQ(data->MissRate, 0.0f);
    EXPECT_EQ(data->MaxSongScore, 0) << "no maximum-score result";
    EXPECT_EQ(data->SongPerformanceRate, 0.0f);
}

TEST_F(SongEventDataHelperTest, TheFirstStreakIsTheWinStreakElseTheLoseStreakNegated) {
    struct Case {
        // Win streak first, then lose streak; empty means that no profile is set up at all.
        std::optional<std::pair<int32_t, int32_t>> streaks;
        int32_t first;
    };
    // Wins 0 and losses 3 give -3. Wins 2 and losses 5 give 2, because a win streak above zero
    // takes precedence. Without a profile the value is 0.
    for (const Case& c :
         {Case{std::make_pair(0, 3), -3}, Case{std::make_pair(2, 5), 2}, Case{std::nullopt, 0}}) {
        // Drops the profile of the previous case. Without this the last case would still see the
        // streaks 2 and 5.
        Sorvane::Profile::DataSingleton<Profile>::Shutdown();
        if (c.streaks) SetStreaks(c.streaks->first, c.streaks->second);
        const auto data = Build({Row(1, 10, true)});
        ASSERT_TRUE(data);
        EXPECT_EQ(data->FirstStreak, c.first);
    }
}

TEST_F(SongEventDataHelperTest, SongFieldsBotIdsAndRewardsAreCopied) {
    // The position in the cache decides the field: the first configuration names Bot1 and the
    // second Bot2.
    Match::BotMatchmakingService::cachedBotConfigs = {std::make_shared<Match::BotConfig>(),
                                                      std::make_shared<Match::BotConfig>()};
    Match::BotMatchmakingService::SetBotConfigData(*Match::BotMatchmakingService::cachedBotConfigs[0],
                                                   "bot_easy", {}, {});
    Match::BotMatchmakingService::SetBotConfigData(*Match::BotMatchmakingService::cachedBotConfigs[1],
                                                   "bot_hard", {}, {});
    // The two coin entries are summed, 50 + 5 = 55, and the experience is 20. The gems are there
    // to show that another resource is added to neither total.
    const std::vector<LocalResourceItem> rewards{{LiveContent::ResourceType::Coin, 50},
                                                 {LiveContent::ResourceType::Gem, 10},
                                                 {LiveContent::ResourceType::Exp, 20},
                                                 {LiveContent::ResourceType::Coin, 5}};
    const auto data = Build({Row(1, 10, true)}, nullptr, &rewards);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Bot1DiffType, "bot_easy");
    EXPECT_EQ(data->Bot2DiffType, "bot_hard");
    EXPECT_EQ(data->SongId, "s9");
    EXPECT_EQ(data->SongTitle, "Song");
    EXPECT_EQ(data->SongDifficulty, "Hard");
    EXPECT_EQ(data->SongOrder, 3);
    // The enum values are written out under their own names, and Tutorial carries the same text as
    // the play type.
    EXPECT_EQ(data->SongPlayType, "random_diff");
    EXPECT_EQ(data->Tutorial, "random_diff");
    EXPECT_EQ(data->SongUniqueType, "non_unique");
    EXPECT_EQ(data->CoinGain, 55);
    EXPECT_EQ(data->ExpGain, 20);

    // With one cached bot neither id is known.
    Match::BotMatchmakingService::cachedBotConfigs.pop_back();
    // The first configuration is still cached, yet its id is expected to be empty: the ids are
    // filled in from a pair, not one by one.
    EXPECT_EQ(Build({Row(1, 10, true)})->Bot1DiffType, "");
}

TEST_F(SongEventDataHelperTest, MissingInputsGiveNoRecord) {
    // The record describes the player, so rows of bots alone give none.
    EXPECT_FALSE(Build({Row(1, 900, false), Row(2, 700, false)})) << "no player row";
    Match::CVPMatchData matchData;
    // These calls take pointers, and a null match or null game data each gives no record. The null
    // rewards are allowed, as the successful call below shows.
    EXPECT_FALSE(SongEventDataHelper::GetSongEventData(nullptr, gameData.get(), nullptr));
    EXPECT_FALSE(SongEventDataHelper::GetSongEventData(&matchData, nullptr, nullptr));
    // The match data is left as constructed. The helper still derives a player row from it, with a
    // score of 0 and no judged tiles, so the miss rate is 0 as well.
    const auto data = SongEventDataHelper::GetSongEventData(&matchData, gameData.get(), nullptr);
    ASSERT_TRUE(data) << "a match without hits still has the player's row";
    EXPECT_EQ(data->UserSongScore, 0);
    EXPECT_EQ(data->MissRate, 0.0f);
}

}  // namespace
