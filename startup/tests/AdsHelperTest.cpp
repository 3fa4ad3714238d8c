/*
 * Checks when an interstitial may be shown, what a shown one records, and how rewarded and
 * interstitial shows finish. The pacing fixture works with a profile, a controlled clock and
 * edited remote config, asking ShouldShowInterstitial before and after OnInterstitialShown. The
 * show fixture runs shows through the SDK and steps until their tasks complete. Both fixtures edit
 * the same static FirebaseConfig, so each puts a default one back when a test ends.
 */
#include "startup/Ads/AdsHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Serialization/JsonSerializer.h"
#include "profile/Config/ResourceType.h"
#include "profile/Resources/LocalResourceItem.h"
#include "startup/tests/AdAdapterTest.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

namespace {

using GameSettings::DayDiffRuleTrigger;
using Startup::AdsHelper;

// Times here are whole seconds since the Unix epoch, in UTC.
constexpr int64_t kDay = 86400;
// 23:00 UTC: an hour later the account is a calendar day old.
constexpr int64_t kFirstDay = 1'735'689'600;  // 2025-01-01 00:00 UTC
constexpr int64_t kAccountCreatedAt = kFirstDay + 23 * 3600;

// 01:00 UTC on the account's day `day` (day 0 is the day it was made).
constexpr int64_t OnDay(int64_t day) {
    // The hour is early on purpose. OnDay(1) is only two hours after the account was made at
    // 23:00, yet it counts as day 1. OnDay(0) lies 22 hours before that moment and still counts as
    // day 0, because dates are compared and not elapsed hours.
    return kFirstDay + day * kDay + 3600;
}

class AdsHelperPacingTest : public startup_test::AdAdapterTest {
protected:
    void SetUp() override {
        AdAdapterTest::SetUp();
        auto& ads = config().interstitial_ads_config;
        ads.is_ad_enabled = true;
        ads.firstRuleTrigger.song_start_unique = 3;
        // A rule holds the account age in days from which it applies, the seconds between
        // interstitials and the daily maximum. Here days 0 to 2 wait 60 s with at most 20 a day,
        // and from day 3 the wait is 120 s with at most 10.
        ads.dayDiffRuleTrigger = {DayDiffRuleTrigger{0, 60, 20}, DayDiffRuleTrigger{3, 120, 10}};
        // The account's creation time is taken from this start time. The profile must exist before
        // the songs are added, since they are stored in its progression; three songs exactly meet
        // the first rule.
        profile = StartProfile(kAccountCreatedAt);
        for (const char* song : {"s1", "s2", "s3"})
            profile->Progression->AddSongToPlayedList(song);
    }
    void TearDown() override {
        // The config is static and outlives the fixture, so a default one is put back to keep this
        // test's rules out of the next.
        config() = GameSettings::FirebaseConfig();
        AdAdapterTest::TearDown();
    }

    static GameSettings::FirebaseConfig& config() {
        return GameSettings::RemoteConfigDocument::FirebaseConfig;
    }
    ProgressionSection& progression() { return *profile->Progression; }

    // Reads the profile file from disk and not the object in memory, so a test can tell a change
    // that was saved from one that was only made.
    engine::Json SavedProgression() const {
        std::ifstream in(tempFolder() / "persistent" / "p.dat", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return engine::JsonSerializer::Parse(text)["progression"];
    }

    std::shared_ptr<Profile> profile;
};

TEST_F(AdsHelperPacingTest, RemoveAdsDisabledAdsOrTooFewDistinctSongsBlockTheInterstitial) {
    SetNow(OnDay(0));
    ASSERT_TRUE(AdsHelper::ShouldShowInterstitial()) << "the starting point passes every test";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Each case breaks one condition of a state that was just shown to pass, so a refusal can be
    // traced to that condition alone.
    const Case cases[] = {
        {"is_ad_enabled false", [] { config().interstitial_ads_config.is_ad_enabled = false; }},
        {"four distinct songs asked for",
         [] { config().interstitial_ads_config.firstRuleTrigger.song_start_unique = 4; }},
        {"no day-difference rules", [] { config().interstitial_ads_config.dayDiffRuleTrigger.clear(); }},
        {"every rule for older accounts",
         [] {
             // The account is on day 0 and the only rule begins at day 1. With no rule that fits,
             // the answer is no, the same as for an empty list.
             config().interstitial_ads_config.dayDiffRuleTrigger = {DayDiffRuleTrigger{1, 60, 20}};
         }},
        // Last: the item stays.
        {"a RemoveAds item",
         [this] {
             profile->Inventory->Add(
                 LocalResourceItem(LiveContent::ResourceType::RemoveAds, "remove_ads", 1));
         }},
    };
    for (const Case& c : cases) {
        // A full copy is taken and put back after each case, so changes to the config do not add
        // up. The inventory is not part of this copy.
        const auto saved = config();
        c.change();
        EXPECT_FALSE(AdsHelper::ShouldShowInterstitial()) << c.what;
        config() = saved;
    }
}

TEST_F(AdsHelperPacingTest, AReplayedSongDoesNotCountAgainTowardsTheFirstRule) {
    SetNow(OnDay(0));
    // Drops the songs added in SetUp so that counting starts from nothing: s1, s2, s1 makes two
    // distinct songs, and s3 brings the third.
    progression().SongPlayedList.clear();
    for (const char* song : {"s1", "s2", "s1"})
        progression().AddSongToPlayedList(song);
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial()) << "two distinct songs of three asked for";
    progression().AddSongToPlayedList("s3");
    EXPECT_TRUE(AdsHelper::ShouldShowInterstitial());
}

// 90 s after the last interstitial: enough for the first rule (60 s), too soon for the second (120 s).
TEST_F(AdsHelperPacingTest, TheAccountsAgeInUtcCalendarDaysPicksTheRule) {
    for (int64_t day = 0; day <= 4; ++day) {
        SetNow(OnDay(day));
        // The field holds 32-bit seconds, hence the cast.
        progression().LastInterstitialAdTime = static_cast<int32_t>(OnDay(day) - 90);
        // Days 0 to 2 fall under the 60 s rule and pass after 90 s. Days 3 and 4 take the 120 s
        // rule and fail, so among the rules the account is old enough for, the one with the
        // highest day applies.
        EXPECT_EQ(AdsHelper::ShouldShowInterstitial(), day < 3) << "account day " << day;
    }
    // Day 3 begins at midnight UTC, only 25 hours after the account was made.
    SetNow(kFirstDay + 3 * kDay);
    progression().LastInterstitialAdTime = static_cast<int32_t>(kFirstDay + 3 * kDay - 90);
    // Creation was at 23:00 on day 0, so 49 hours have passed. Counting full 24-hour periods would
    // give 2, pick the 60 s rule and allow the ad; counting dates gives 3 and refuses it.
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial());
}

TEST_F(AdsHelperPacingTest, OnEqualDayDiffTheEarlierRuleApplies) {
    SetNow(OnDay(0));
    progression().LastInterstitialAdTime = static_cast<int32_t>(OnDay(0) - 90);
    auto& rules = config().interstitial_ads_config.dayDiffRuleTrigger;
    // With 90 s gone, the 60 s rule allows and the 600 s rule refuses, so the answer reveals which
    // one was picked. The reference points into the live config, so reversing the list swaps them
    // for the next decision.
    rules = {DayDiffRuleTrigger{0, 60, 20}, DayDiffRuleTrigger{0, 600, 20}};
    EXPECT_TRUE(AdsHelper::ShouldShowInterstitial());
    std::reverse(rules.begin(), rules.end());
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial());
}

TEST_F(AdsHelperPacingTest, ALastTimeOfZeroPassesTheInterval) {
    // The interval is set to a million seconds, over eleven days, so that an ordinary recent time
    // would be refused. Measured from zero the gap is about 1.7 billion seconds, which still
    // passes.
    config().interstitial_ads_config.dayDiffRuleTrigger = {DayDiffRuleTrigger{0, 1'000'000, 20}};
    SetNow(OnDay(0));
    progression().LastInterstitialAdTime = 0;
    EXPECT_TRUE(AdsHelper::ShouldShowInterstitial());
    // One second ago is refused, which proves that the long interval really is in force.
    progression().LastInterstitialAdTime = static_cast<int32_t>(OnDay(0) - 1);
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial());
}

TEST_F(AdsHelperPacingTest, AtTheDailyMaximumNothingUntilTheUtcDateChangesThenTheCountRestarts) {
    // An interval of 0 takes the waiting time out of the picture, so only the maximum of 2
    // decides: allowed at a count of 1, refused at 2.
    config().interstitial_ads_config.dayDiffRuleTrigger = {DayDiffRuleTrigger{0, 0, 2}};
    SetNow(OnDay(1));
    AdsHelper::OnInterstitialShown();
    EXPECT_TRUE(AdsHelper::ShouldShowInterstitial());
    AdsHelper::OnInterstitialShown();
    EXPECT_EQ(progression().InterstitialAdDailyCounter->Count, 2);
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial());
    // The last second of account day 1. The maximum holds by date, not for 24 hours from the last
    // show.
    SetNow(kFirstDay + 2 * kDay - 1);
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial()) << "23:59:59 is still the same UTC date";

    SetNow(kFirstDay + 2 * kDay);
    EXPECT_TRUE(AdsHelper::ShouldShowInterstitial());
    // Asking for a decision is not free of side effects: on a new date it sets the counter in
    // memory back to 0.
    EXPECT_EQ(progression().InterstitialAdDailyCounter->Count, 0)
        << "the first decision of the date restarts it";
    EXPECT_EQ(SavedProgression()["interstitial_ad_daily_counter"]["count"], 2) << "deciding saves nothing";
    AdsHelper::OnInterstitialShown();
    // Counting goes on from the restarted 0, so the result is 1 and not 3.
    EXPECT_EQ(progression().InterstitialAdDailyCounter->Count, 1);
}

TEST_F(AdsHelperPacingTest, AShownInterstitialIsSavedInTheProfileFile) {
    SetNow(OnDay(2));
    AdsHelper::OnInterstitialShown();
    const engine::Json saved = SavedProgression();
    // The file is read straight after the call, with no separate save, so OnInterstitialShown has
    // to write the profile itself.
    EXPECT_EQ(saved["last_interstitial_ad_time"], OnDay(2));
    EXPECT_EQ(saved["interstitial_ad_daily_counter"]["count"], 1);
    EXPECT_EQ(saved["interstitial_ad_daily_counter"]["last_reset_time"], OnDay(2))
        << "the counter restarted on the new date before counting";

    // The next launch reads the counters back: 30 s later the interval still holds.
    Profile::Shutdown();
    StartProfile(OnDay(2) + 30);
    // An unchanged creation time shows that the profile was loaded and not made anew at the later
    // start time.
    EXPECT_EQ(Profile::Instance()->CreatedAt(), kAccountCreatedAt);
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial());
    // Day 2 still uses the 60 s rule: 30 s after the show is refused, 61 s is allowed.
    SetNow(OnDay(2) + 61);
    EXPECT_TRUE(AdsHelper::ShouldShowInterstitial());
}

TEST_F(AdsHelperPacingTest, NoProfileNoInterstitial) {
    Profile::Shutdown();
    EXPECT_FALSE(AdsHelper::ShouldShowInterstitial());
    // There is no result to check; the call only has to return when no profile exists.
    AdsHelper::OnInterstitialShown();
}

// Shows through the SDK's ad module, the ad adapter and the mediation stand-in.
class AdsHelperShowTest : public startup_test::AdAdapterTest {
protected:
    void SetUp() override {
        AdAdapterTest::SetUp();
        // A starting location that each show is expected to replace with its own.
        QTX::KelQTX::Context().SetLocation("home");
    }
    void TearDown() override {
        GameSettings::RemoteConfigDocument::FirebaseConfig = GameSettings::FirebaseConfig();
        AdAdapterTest::TearDown();
    }

    // Kept out of SetUp because some tests must configure the mediation first and one needs the
    // time before any adapter exists. The tracking is attached here so that shows leave analytics
    // events to check.
    void StartAds() {
        StartSdk();
        Startup::AdEventTracking_IronSource::OnAdapterReady(QTX::KelQTX::AdapterID::IronSource);
    }
    std::vector<std::string> Calls(const std::string& method) const { return mediation->Details(method); }
    template <typename T>
    static bool Finish(const engine::Task<T>& task) {
        // Gives false when the limit runs out before the task ends. Callers assert on it before
        // reading a result.
        return StepUntil([&task] { return task.IsCompleted(); }, 600);
    }
};

TEST_F(AdsHelperShowTest, SkipAdsOrTheReviewStatusGrantTheRewardWithoutAnAd) {
    StartAds();
    DevDeck2::Instance()->gmData->skipAds = true;
    // The task is checked without a single step, so the reward has to be granted inside the call
    // itself.
    auto skipped = AdsHelper::ShowRewardedVideo("shop", "free_1");
    ASSERT_TRUE(skipped.IsCompleted());
    EXPECT_TRUE(skipped.Result());
    auto interstitial = AdsHelper::ShowInterstitial("result_screen");
    EXPECT_TRUE(interstitial.IsCompleted()) << "skip-ads skips interstitials too";

    // Turned off again so that the review status alone is responsible for the next result.
    DevDeck2::Instance()->gmData->skipAds = false;
    GameSettings::RemoteConfigDocument::FirebaseConfig.app_review_status = true;
    auto reviewed = AdsHelper::ShowRewardedVideo("shop", "free_1");
    ASSERT_TRUE(reviewed.IsCompleted());
    EXPECT_TRUE(reviewed.Result());
    // Covers both rewarded calls above, the one under skip-ads and the one under the review
    // status.
    EXPECT_TRUE(Calls("ShowRewardedVideo").empty()) << "no ad was asked for";
    EXPECT_FALSE(QTX::KelQTX::Ads::IsAdShowing());

    // The review status leaves interstitials alone.
    mediation->LoadInterstitial();
    auto shown = AdsHelper::ShowInterstitial("result_screen");
    ASSERT_TRUE(Finish(shown));
    // Exactly one call also proves that the earlier interstitial under skip-ads never reached the
    // mediation.
    EXPECT_EQ(Calls("ShowInterstitial").size(), 1u);
}

TEST_F(AdsHelperShowTest, ARewardedVideoClosedWithoutItsRewardAnswersFalseAndSendsOnlyTheClose) {
    engine::AdMediationService::Settings settings;
    // The video opens and closes as usual but gives no reward, which separates "was shown" from
    // "was earned".
    settings.rewarded = false;
    mediation->Configure(settings);
    StartAds();
    auto shown = AdsHelper::ShowRewardedVideo("shop", "free_1");
    ASSERT_TRUE(Finish(shown));
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(Calls("ShowRewardedVideo"), std::vector<std::string>{""}) << "no placement name";
    const auto events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "videoads_show"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "videoads_closed"), events.end());
    // The finish event belongs to an earned reward, so a video that is merely closed must not send
    // it.
    EXPECT_EQ(std::find(events.begin(), events.end(), "videoads_finish"), events.end());
    const auto closed = Parameters("videoads_closed");
    ASSERT_TRUE(closed);
    // The reward and location passed to the show call must still be known when the ad closes; the
    // location is the show's "shop", not the "home" from SetUp.
    EXPECT_NE(std::find(closed->begin(), closed->end(),
                        std::make_pair(std::string("reward"), std::string("free_1"))),
              closed->end());
    EXPECT_NE(std::find(closed->begin(), closed->end(),
                        std::make_pair(std::string("location"), std::string("shop"))),
              closed->end());
}

TEST_F(AdsHelperShowTest, ARewardedVideoWatchedToItsRewardAnswersTrueAndKeepsItsNetworkInTheShopsHook) {
    // Install has to come before the show, because the test then calls RewardedVideoAds and
    // expects AdsHelper to do the work behind it.
    AdsHelper::Install();
    StartAds();
    // An older network name is stored first, so reading "unityads" afterwards can only come from
    // this show.
    RewardedVideoAds::SetLastRewardedVideoAdNetwork("earlier");
    auto shown = RewardedVideoAds::ShowRewardedVideo("shop", "free_1");
    ASSERT_TRUE(Finish(shown));
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(RewardedVideoAds::GetLastRewardedVideoAdNetwork(), std::optional<std::string>("unityads"));
    EXPECT_EQ(AdsHelper::GetLastRewardedVideoAdNetwork(), RewardedVideoAds::GetLastRewardedVideoAdNetwork())
        << "one storage";
    AdsHelper::ClearLastRewardedVideoAdNetwork();
    // The name was cleared through AdsHelper and is read through RewardedVideoAds, so both must
    // use the same stored value.
    EXPECT_FALSE(RewardedVideoAds::GetLastRewardedVideoAdNetwork());
    AdsHelper::Uninstall();
}

TEST_F(AdsHelperShowTest, ARefusedShowAnswersFalseInTheSameFrame) {
    // No ad adapter at all.
    auto refused = AdsHelper::ShowRewardedVideo("shop", "free_1");
    // Completion is checked without stepping. A refused show has no later callback to wait for, so
    // its task must end at once or the caller would wait for good.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.Result());

    // Another ad is on screen: an interstitial that never closes.
    engine::AdMediationService::Settings settings;
    // With closing turned off the interstitial stays on screen, which keeps the first task pending
    // and the screen occupied for the calls below.
    settings.closes = false;
    mediation->Configure(settings);
    StartAds();
    mediation->LoadInterstitial();
    auto interstitial = AdsHelper::ShowInterstitial("result_screen");
    // Gives the show time to open; the busy case only means something once the interstitial is
    // really showing.
    Step(10);
    ASSERT_TRUE(QTX::KelQTX::Ads::IsInterstitialShowing());
    EXPECT_FALSE(interstitial.IsCompleted()) << "an interstitial waits for its result";
    auto busy = AdsHelper::ShowRewardedVideo("shop", "free_1");
    ASSERT_TRUE(busy.IsCompleted());
    EXPECT_FALSE(busy.Result());
    auto second = AdsHelper::ShowInterstitial("result_screen");
    EXPECT_TRUE(second.IsCompleted()) << "a refused interstitial does not wait either";
}

TEST_F(AdsHelperShowTest, ClearingTheContextRemovesAnEarlierShowsSongFromLaterAdEvents) {
    StartAds();
    auto& context = QTX::KelQTX::Context();
    context.SetSongName("Neon Nights");
    context.SetSongCXRid("cxr-7");
    context.SetSongUnlockType("coin");
    context.SetReward("free_1");
    // Clears the song's name, id and unlock type and the reward, but leaves the location alone.
    AdsHelper::ClearContext();
    EXPECT_EQ(context.SongName(), "");
    EXPECT_EQ(context.SongCXRid(), "");
    EXPECT_EQ(context.SongUnlockType(), "");
    EXPECT_EQ(context.Reward(), "");
    EXPECT_EQ(context.Location(), "home") << "the location is every show's own";

    // The name is set again and this time not cleared by the test, so its absence from
    // fullads_show proves that ShowInterstitial clears the context itself before showing.
    context.SetSongName("Neon Nights");
    mediation->LoadInterstitial();
    auto shown = AdsHelper::ShowInterstitial("result_screen");
    ASSERT_TRUE(Finish(shown));
    const auto params = Parameters("fullads_show");
    ASSERT_TRUE(params);
    for (const auto& [key, value] : *params)
        EXPECT_NE(key, "song_name") << value;
    EXPECT_NE(std::find(params->begin(), params->end(),
                        std::make_pair(std::string("location"), std::string("result_screen"))),
              params->end());
}

}  // namespace
