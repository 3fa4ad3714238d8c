#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "game_settings/tests/RecordingAnalytics.h"
#include "platform/App/Application.h"

using namespace GameSettings;

namespace {

using startup_test::Param;

class GameEventTrackingTest : public startup_test::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

// The funnel events among the cases; every other event is accumulated and carries its count.
const std::set<std::string> kFunnelEvents{"fn_s1_dim_round_start", "fn_profile_change",
                                          "fn_level_pass_claim_reward"};

struct SenderCase {
    const char* name;
    std::function<void()> send;
    std::string event;
    std::vector<Param> params;
};

std::ostream& operator<<(std::ostream& out, const SenderCase& c) {
    return out << c.name;
}

class GameEventTrackingSenderTest : public GameEventTrackingTest,
                                    public ::testing::WithParamInterface<SenderCase> {};

TEST_P(GameEventTrackingSenderTest, SendsItsKeysInOrderThenTheConnection) {
    GetParam().send();
    std::vector<Param> expected = GetParam().params;
    expected.emplace_back("connection", "online");
    if (!kFunnelEvents.contains(GetParam().event)) expected.emplace_back("accumulated_count", "1");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, GetParam().event);
    EXPECT_EQ(sent[0].params, expected);
}

using Tracking = GameEventTracking;

INSTANTIATE_TEST_SUITE_P(
    Catalogue, GameEventTrackingSenderTest,
    ::testing::Values(
        SenderCase{"SongNoteHit",
                   [] {
                       Tracking::CoregameActionPhase::LogSongNoteHit("d1", 4, "bot_easy", "bot_hard", "s9",
                                                                     "Song", "Hard", 2, "specific", "unique",
                                                                     50, 61, 7, "perfect", "long");
                   },
                   "song_note_hit",
                   {{"dancer_id", "d1"},
                    {"user_current_level", "4"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"song_id", "s9"},
                    {"song_name", "Song"},
                    {"song_difficulty", "Hard"},
                    {"song_order", "2"},
                    {"song_play_type", "specific"},
                    {"song_unique_type", "unique"},
                    {"song_progress", "50"},
                    {"song_playtime", "61"},
                    {"song_last_note", "7"},
                    {"note_hit_type", "perfect"},
                    {"note_type", "long"}}},
        SenderCase{"SongNoteHitWithBlankTexts",
                   [] {
                       Tracking::CoregameActionPhase::LogSongNoteHit("", 0, " ", "", "", "", "", -1, "", "",
                                                                     0, 0, -1, "\t", "");
                   },
                   "song_note_hit",
                   {{"user_current_level", "0"},
                    {"song_order", "-1"},
                    {"song_progress", "0"},
                    {"song_playtime", "0"},
                    {"song_last_note", "-1"}}},
        SenderCase{
            "DimRoundStart", [] { Tracking::FTUEEvents::LogS1DimRoundStart(); }, "fn_s1_dim_round_start", {}},
        SenderCase{"DimRoundNoteFail",
                   [] { Tracking::FTUEEvents::LogS1DimRoundNoteFail("swipe", 2, 13, 9); },
                   "fn_s1_dim_round_note_fail",
                   {{"note_fail_type", "swipe"},
                    {"note_fail_order", "2"},
                    {"song_progress_fail", "13"},
                    {"song_playtime_fail", "9"}}},
        SenderCase{"SongRoundNoteFailWithoutType",
                   [] { Tracking::FTUEEvents::LogS1SongRoundNoteFail("", 1, 80, 95); },
                   "fn_s1_song_round_note_fail",
                   {{"note_fail_order", "1"}, {"song_progress_fail", "80"}, {"song_playtime_fail", "95"}}},
        SenderCase{
            "ProfileChange",
            [] { Tracking::CoreloopHome::LogProfileChange("name:", "name:Kim", 3); },
            "profile_change",
            {{"lasted_profile", "name:"}, {"current_profile", "name:Kim"}, {"user_current_level", "3"}}},
        SenderCase{"FunnelProfileChange",
                   [] { Tracking::FTUEEvents::LogProfileChange("", "avatar:a2", "explore", 6); },
                   "fn_profile_change",
                   {{"current_profile", "avatar:a2"}, {"type_open", "explore"}, {"total_song_end", "6"}}},
        SenderCase{"DancerUnlockSuccess",
                   [] { Tracking::CoreloopHome::LogDancerUnlockSuccess("d7", "buy_gem", 40, "gem"); },
                   "dancer_unlock_success",
                   {{"dancer_id", "d7"}, {"location", "buy_gem"}, {"price", "40"}, {"currency_type", "gem"}}},
        SenderCase{
            "SongPurchaseConfirm",
            [] { Tracking::CoreloopHome::LogSongPurchaseConfirm("s2", 300, "coin", 5); },
            "song_purchase_confirm",
            {{"song_id", "s2"}, {"price", "300"}, {"currency_type", "coin"}, {"user_current_level", "5"}}},
        SenderCase{"LevelPassProgressUpdate",
                   [] { Tracking::CoreloopHome::LogLevelPassProgressUpdate(2, 3, 120); },
                   "level_pass_progress_update",
                   {{"user_level_before", "2"}, {"user_current_level", "3"}, {"exp_gained", "120"}}},
        SenderCase{"LevelPassClaimReward",
                   [] { Tracking::CoreloopHome::LogLevelPassClaimReward("m4", "premium", "Coin", 250); },
                   "level_pass_claim_reward",
                   {{"milestone_id", "m4"},
                    {"reward_tier", "premium"},
                    {"reward_type", "Coin"},
                    {"reward_amount", "250"}}},
        SenderCase{"FunnelLevelPassClaimReward",
                   [] { Tracking::FTUEEvents::LogLevelPassClaimReward("m1", "free", "", 10, "explore", 0); },
                   "fn_level_pass_claim_reward",
                   {{"milestone_id", "m1"},
                    {"reward_tier", "free"},
                    {"reward_amount", "10"},
                    {"type_open", "explore"},
                    {"total_song_end", "0"}}},
        SenderCase{"InstantDailyRewardOmitsTheAdSource",
                   [] {
                       Tracking::CoreloopHome::LogDailyRewardClaim("coin", "instant", "", 50, 100, 150, 7, 7,
                                                                   2, "available", 3);
                   },
                   "daily_reward_claim",
                   {{"reward_type", "coin"},
                    {"claim_method", "instant"},
                    {"reward_amount", "50"},
                    {"coin_balance_before", "100"},
                    {"coin_balance_after", "150"},
                    {"gem_balance_before", "7"},
                    {"gem_balance_after", "7"},
                    {"user_current_level", "2"},
                    {"cooldown_status", "available"},
                    {"day_streak", "3"}}},
        SenderCase{"CoinExchangeSuccess",
                   [] { Tracking::CoreloopHome::LogCoinExchangeSuccess(500, 4, 125.5f); },
                   "coin_exchange_success",
                   {{"coin_amount", "500"}, {"gem_spent", "4"}, {"exchange_rate", "125.5"}}},
        SenderCase{"CurrentBalanceWithoutLocation",
                   [] { Tracking::EcoUserProperty::LogCurrentBalance("", 20, 100, 80, " ", "", 1); },
                   "current_balance",
                   {{"currency_type", ""},
                    {"currency_amount", "20"},
                    {"balance_before", "100"},
                    {"balance_after", "80"},
                    {"user_current_level", "1"}}},
        SenderCase{
            "TotalCurrencyIn",
            [] { Tracking::EcoUserProperty::LogTotalCurrencyIn("gem", 5, 0, 5, "shop", "offer_1", 4); },
            "total_currency_in",
            {{"currency_type", "gem"},
             {"currency_amount", "5"},
             {"balance_before", "0"},
             {"balance_after", "5"},
             {"location", "shop"},
             {"location_detail", "offer_1"},
             {"user_current_level", "4"}}},
        SenderCase{"TotalCurrencyOut",
                   [] { Tracking::EcoUserProperty::LogTotalCurrencyOut("coin", 30, 30, 0, "song", "s1", 2); },
                   "total_currency_out",
                   {{"currency_type", "coin"},
                    {"currency_amount", "30"},
                    {"balance_before", "30"},
                    {"balance_after", "0"},
                    {"location", "song"},
                    {"location_detail", "s1"},
                    {"user_current_level", "2"}}}),
    [](const ::testing::TestParamInfo<SenderCase>& info) { return std::string(info.param.name); });

struct ConnectionCase {
    engine::NetworkReachability reachability;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const ConnectionCase& c) {
    return out << "reachability " << static_cast<int>(c.reachability) << " is " << c.expected;
}

class GameEventTrackingConnectionTest : public GameEventTrackingTest,
                                        public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(GameEventTrackingConnectionTest, IsOnlineOnlyOverALocalNetwork) {
    engine::Application::setInternetReachability(GetParam().reachability);
    GameEventTracking::LogEvent("plain_event");
    GameEventTracking::LogFunnelEvent("fn_event");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].params,
              (std::vector<Param>{{"connection", GetParam().expected}, {"accumulated_count", "1"}}));
    EXPECT_EQ(sent[1].params, (std::vector<Param>{{"connection", GetParam().expected}}));
}

INSTANTIATE_TEST_SUITE_P(
    Reachability, GameEventTrackingConnectionTest,
    ::testing::Values(ConnectionCase{engine::NetworkReachability::ReachableViaLocalAreaNetwork, "online"},
                      ConnectionCase{engine::NetworkReachability::ReachableViaCarrierDataNetwork, "offline"},
                      ConnectionCase{engine::NetworkReachability::NotReachable, "offline"}));

TEST_F(GameEventTrackingTest, ExtraParametersKeepTheirConnectionButNotTheEventsKeys) {
    GameEventTracking::FTUEEvents::LogS1DimRoundNoteFail(
        "long", 3, 40, 20, {{"note_fail_order", 99}, {"connection", std::string("cable")}, {"extra", 1}});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params, (std::vector<Param>{{"note_fail_order", "3"},
                                                  {"connection", "cable"},
                                                  {"extra", "1"},
                                                  {"note_fail_type", "long"},
                                                  {"song_progress_fail", "40"},
                                                  {"song_playtime_fail", "20"},
                                                  {"accumulated_count", "1"}}));
}

TEST_F(GameEventTrackingTest, FunnelEventsGoOutOncePerInstallationAccumulatedOnesEveryTime) {
    for (int i = 0; i < 2; ++i) {
        GameEventTracking::FTUEEvents::LogS1DimRoundStart();
        GameEventTracking::FTUEEvents::LogS1DimRoundNoteFail("normal", i + 1, 10, 5);
        Sent();
    }
    std::vector<std::string> names;
    std::vector<std::string> counts;
    for (const auto& event : Sent()) {
        names.push_back(event.name);
        if (event.name == "fn_s1_dim_round_note_fail") counts.push_back(event.params.back().second);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"fn_s1_dim_round_start", "fn_s1_dim_round_note_fail",
                                               "fn_s1_dim_round_note_fail"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
