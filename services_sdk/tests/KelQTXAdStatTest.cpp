/*
 * Tests the ad statistics and the capping built on them. Shows run through a fake ad logic on a
 * fixed clock, and the getters of KelQTX::Ads are read against it. A restart is imitated by
 * writing the statistics file and starting the ads module again, which separates the totals that
 * survive from the session counts and times that begin anew.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/Serialization/JsonSerializer.h"
#include "services_sdk/Ad/AdsData.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/AdTestSupport.h"

namespace QTX {
namespace {

using engine::LogType;

class KelQTXAdStatTest : public testing::AdTest {
protected:
    // Steps to the given real time since start-up (the fixed clock's frames).
    void StepTo(double seconds) {
        // The clock moves in whole frames, so this stops at the first frame that reaches the time.
        // The small margin keeps a rounding error in the summed time from costing an extra frame.
        while (engine::Time::realtimeSinceStartupAsDouble() + 1e-9 < seconds)
            Step();
    }
    // A new run: the statistics come back from the file.
    void Restart(const std::string& fileContent) {
        // The file has to be written before InitModule, which reads the totals from it; Reset
        // first drops those of the run before.
        QTXFileUtils::Save(KelQTX::AdsData::kClassName, fileContent, true);
        KelQTX::Ads::Reset();
        KelQTX::Ads::InitModule();
    }
    // Shows an interstitial that succeeds (or fails) at once; returns what the call listener read.
    std::pair<int32_t, int32_t> ShowInterstitial(bool succeeds) {
        // Stays at -1 if the listener is never called, which no expected pair matches.
        std::pair<int32_t, int32_t> read{-1, -1};
        KelQTX::Ads::OnInter_ShowCalled(engine::Delegate<>::Owned(this, [&read] {
            read = {KelQTX::Ads::TimeSinceLastInterstitialShowCalled(),
                    KelQTX::Ads::InterstitialShowCalledInSession()};
        }));
        inter().ready = true;
        // A failed show is closed as well, so the ad no longer counts as showing and the next show
        // can start.
        inter().onShow = [succeeds](testing::TestAdLogic& l) {
            if (!succeeds) l.OnAdShowFailed();
            l.OnAdClosed();
        };
        EXPECT_TRUE(KelQTX::Ads::ShowInterstitial());
        Step(2);
        EXPECT_FALSE(KelQTX::Ads::IsAdShowing());
        return read;
    }
};

TEST_F(KelQTXAdStatTest, TheShowCalledGettersReadTheIntervalToThePreviousCall) {
    EXPECT_EQ(ShowInterstitial(true), std::make_pair(0, 1));
    // 42.7 seconds are read as 42, since the interval is cut to whole seconds. The first call has
    // no earlier one and reads 0. The rewarded counters must not move with interstitial shows.
    StepTo(KelQTX::Ads::localData().interstitial.currentCallTime + 42.7);
    EXPECT_EQ(ShowInterstitial(true), std::make_pair(42, 2));
    EXPECT_EQ(KelQTX::Ads::RewardVideoShowCalledInSession(), 0);
    EXPECT_EQ(KelQTX::Ads::TimeSinceLastVideoRewardShowCalled(), 0);
}

TEST_F(KelQTXAdStatTest, SuccessTimesAreKeptInWholeSeconds) {
    StepTo(100.9);
    KelQTX::Ads::localData().reward.CountResult(true, engine::Time::realtimeSinceStartupAsDouble());
    EXPECT_EQ(KelQTX::Ads::localData().reward.lastSuccessTime, 100.0f);
    StepTo(105.5);
    // The success was stored as 100, not 100.9, so at 105.5 the getter gives 5. The time for both
    // kinds together follows the more recent success.
    EXPECT_EQ(KelQTX::Ads::TimeSinceLastVideoRewardSucceed(), 5);
    // No interstitial success in this run: the time since start-up.
    EXPECT_EQ(KelQTX::Ads::TimeSinceLastInterstitialSucceed(), 105);
    EXPECT_EQ(KelQTX::Ads::TimeSinceLastAdSucceed(), 5);
}

TEST_F(KelQTXAdStatTest, ResultsAreCountedAndSavedAsTotalsOnly) {
    Restart(
        R"({"interstitial":{"successTotal":4,"failedTotal":2,"callCount":9},"reward":{"failedTotal":1}})");
    // One success and one failure raise the totals from 4 to 5 and from 2 to 3. The callCount of 9
    // in the file is ignored: the session starts at 0 and ends at 2.
    ShowInterstitial(true);
    ShowInterstitial(false);
    const auto& stat = KelQTX::Ads::localData().interstitial;
    EXPECT_EQ(stat.success, 1);
    EXPECT_EQ(stat.failed, 1);
    EXPECT_EQ(stat.callCount, 2);
    // The file is read straight from disk below, so the file utilities are shut down first.
    QTXFileUtils::Shutdown();
    std::ifstream file(*QTXFileUtils::GetPath(KelQTX::AdsData::kClassName));
    std::stringstream text;
    text << file.rdbuf();
    // Both sides are parsed before comparing, so spacing does not matter, but an extra field such
    // as callCount would fail.
    EXPECT_EQ(engine::JsonSerializer::Parse(text.str()),
              engine::JsonSerializer::Parse(R"({"interstitial":{"successTotal":5,"failedTotal":3},
                                                "reward":{"successTotal":0,"failedTotal":1}})"));
}

TEST_F(KelQTXAdStatTest, ABrokenFileGivesZeroTotals) {
    Restart("{not json");
    EXPECT_EQ(KelQTX::Ads::localData().interstitial.successTotal, 0);
    EXPECT_EQ(KelQTX::Ads::localData().reward.failedTotal, 0);
    EXPECT_FALSE(Lines(LogType::Error).empty());
}

// Capping after a restart: the totals come from the file, the success times start at 0.
struct CappingCase {
    const char* name;
    const char* file;
    float sinceAppOpen;
    // Caps in seconds handed to IsCapped; when left empty, the configured ones apply, which the
    // cases show as 15 for interstitials and 10 for rewarded ads.
    std::optional<float> interstitialCap;
    std::optional<float> rewardedCap;
    double cappedAt;
    double freeAt;
};

class KelQTXAdCappingTest : public KelQTXAdStatTest, public ::testing::WithParamInterface<CappingCase> {};

TEST_P(KelQTXAdCappingTest, CappedUntilItsTime) {
    const CappingCase& c = GetParam();
    adConfig().interstitialCapping.sinceAppOpen = c.sinceAppOpen;
    Restart(c.file);
    // The clock only runs forward, so cappedAt has to lie before freeAt.
    StepTo(c.cappedAt);
    EXPECT_TRUE(KelQTX::Ads::IsCapped(c.interstitialCap, c.rewardedCap));
    StepTo(c.freeAt);
    EXPECT_FALSE(KelQTX::Ads::IsCapped(c.interstitialCap, c.rewardedCap));
}

// An earlier success counts as made at time 0 of the new run, so its cap runs from start-up. With
// caps of 4 and 6 the longer one decides and the ad is free after 6 seconds. A total made of
// failures starts no cap, which leaves only sinceAppOpen.
INSTANTIATE_TEST_SUITE_P(
    Restarts, KelQTXAdCappingTest,
    ::testing::Values(
        CappingCase{"FreshInstall", "{}", 3, {}, {}, 2.9, 3.1},
        CappingCase{"EarlierInterstitial", R"({"interstitial":{"successTotal":1}})", 0, {}, {}, 14.9, 15.1},
        CappingCase{"EarlierRewarded", R"({"reward":{"successTotal":2}})", 0, {}, {}, 9.9, 10.1},
        CappingCase{"GivenCaps", R"({"interstitial":{"successTotal":1},"reward":{"successTotal":1}})", 0, 4.f,
                    6.f, 5.9, 6.1},
        CappingCase{"OnlyFailures", R"({"interstitial":{"failedTotal":7}})", 1, {}, {}, 0.5, 1.1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QTX
