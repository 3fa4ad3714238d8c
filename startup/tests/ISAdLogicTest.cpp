#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Util/Random.h"
#include "platform/tests/support/LogCapture.h"
#include "startup/Adapters/ISInterstitialLogic.h"
#include "startup/Adapters/ISRewardedVideoLogic.h"
#include "startup/Ads/AdsHelper.h"
#include "startup/tests/AdAdapterTest.h"

namespace {

using engine::AdMediationService;
using engine::ServiceCompletion;

// The two engines of the ad adapter, driven through the SDK's ad module over the mediation stand-in.
class ISAdLogicTest : public startup_test::AdAdapterTest {
protected:
    // Asks the SDK for a show and steps until its result, at most ten seconds; none without one.
    static std::optional<bool> ShowAndWait(bool rewarded, const std::string& placement = {}) {
        // Shared with the callback, because the wait can run out while the SDK still holds the
        // delegate. A late answer then writes into memory that is still alive.
        auto result = std::make_shared<std::optional<bool>>();
        const auto onResult = engine::Delegate<bool>::Lambda([result](bool success) { *result = success; });
        const auto callback = rewarded ? QTX::KelQTX::Ads::ShowRewardedVideo(onResult, placement)
                                       : QTX::KelQTX::Ads::ShowInterstitial(onResult, placement);
        // An empty callback means that the SDK took no show. The caller gets the same nullopt as
        // after ten seconds without an answer, which differs from a show answered with false.
        if (!callback) return std::nullopt;
        StepUntil([result] { return result->has_value(); }, 600);
        return *result;
    }
    int Count(const std::string& method) const { return static_cast<int>(mediation->Details(method).size()); }
};

TEST_F(ISAdLogicTest, TheInterstitialLoopLoadsThroughTheMediationAndAShowEndsWithItsClose) {
    AdMediationService::Settings settings;
    // The fill succeeds after a one-second delay, so the engine has to pass through a pending load
    // before it is ready.
    settings.interstitialFill = {ServiceCompletion::Delayed, true, 1.0};
    mediation->Configure(settings);
    StartSdk();
    QTX::KelQTX::Ads::StartModule();
    auto& inter = adapter->interstitial();
    // Allows five seconds, which covers the one-second fill and leaves time for the loop to ask
    // for it.
    ASSERT_TRUE(StepUntil([&] { return inter.loadState() == QTX::LoadAdsState::Ready; }, 60 * 5));
    EXPECT_EQ(Count("LoadInterstitial"), 1);

    EXPECT_EQ(ShowAndWait(false), std::optional<bool>(true));
    EXPECT_EQ(Count("ShowInterstitial"), 1);
    // The shown ad is gone: the loop loads the next one.
    EXPECT_TRUE(StepUntil([&] { return Count("LoadInterstitial") == 2; }, 60 * 3));
}

TEST_F(ISAdLogicTest, AnInterstitialWithoutFillWarnsAndTheSdksLoopTriesAgain) {
    AdMediationService::Settings settings;
    // Each load fails at once, so the four seconds stepped below go to the loop's wait between
    // attempts. The test asks for at least two loads and does not pin the interval.
    settings.interstitialFill = {ServiceCompletion::Immediate, false, 0};
    mediation->Configure(settings);
    engine::testing::LogCapture log;
    StartSdk();
    QTX::KelQTX::Ads::StartModule();
    Step(60 * 4);
    EXPECT_GE(Count("LoadInterstitial"), 2);
    EXPECT_TRUE(log.Contains("[IS] Interstitial load failed: 509: No ads to show"));
    EXPECT_NE(adapter->interstitial().loadState(), QTX::LoadAdsState::Ready);
}

TEST_F(ISAdLogicTest, AnInterstitialReadyWithNoLoadPendingOnlyMakesTheSdkWarn) {
    StartSdk();
    engine::testing::LogCapture log;
    // Raises the ready event by hand without a load before it. The load loop is not started here,
    // so no request is pending when the event arrives.
    mediation->interstitialReady.Invoke(std::make_shared<AdMediationService::AdInfo>());
    EXPECT_TRUE(
        log.Contains("[Ad] Something wrong? OnAdReady called when no ad is loading! AdType=Interstitial"));
}

TEST_F(ISAdLogicTest, AnInterstitialShowFailureFailsTheShow) {
    AdMediationService::Settings settings;
    settings.showFails = true;
    mediation->Configure(settings);
    StartSdk();
    // Loads directly on the mediation, since StartModule is not called. The capture begins after
    // it and therefore covers the show alone.
    mediation->LoadInterstitial();
    engine::testing::LogCapture log;
    EXPECT_EQ(ShowAndWait(false), std::optional<bool>(false));
    EXPECT_TRUE(log.Contains("[IS] Interstitial show failed: 520: The ad could not be shown"));
}

TEST_F(ISAdLogicTest, ARewardedVideoSucceedsOnlyByItsRewardAndNotesItsNetwork) {
    struct Case {
        bool showFails;
        bool rewarded;
        bool success;
    };
    // The cases are a rewarded show, a show closed without its reward, and a show that fails
    // although a reward is configured. The last one checks that the failure outweighs the reward.
    for (const Case& c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "fails " << c.showFails << " rewarded " << c.rewarded);
        AdMediationService::Settings settings;
        settings.showFails = c.showFails;
        settings.rewarded = c.rewarded;
        settings.ad.adNetwork = "ironsource_bidding";
        mediation->Configure(settings);
        if (QTX::KelQTX::Ads::adapter() == nullptr) StartSdk();
        // The previous pass used up its video, so up to a second is allowed for the next one to
        // become available.
        ASSERT_TRUE(StepUntil([&] { return mediation->IsRewardedVideoAvailable(); }, 60));
        // Seeds a recognisable earlier value, so that an empty result below proves it was cleared
        // and was not merely unset from the start.
        Startup::AdsHelper::SetLastRewardedVideoAdNetwork("earlier show");
        EXPECT_EQ(ShowAndWait(true), std::optional<bool>(c.success));
        // A show that failed, or closed unrewarded, names no network of its own but clears the earlier one.
        const auto network = Startup::AdsHelper::GetLastRewardedVideoAdNetwork();
        // Traced over the cases, {false, true} and {true, true} expect the configured network,
        // while the unrewarded close {false, false} expects none.
        if (c.rewarded || c.showFails)
            EXPECT_EQ(network, std::optional<std::string>("ironsource_bidding"));
        else
            EXPECT_FALSE(network);
    }
}

TEST_F(ISAdLogicTest, ARewardedShowPassesItsPlacementName) {
    StartSdk();
    EXPECT_EQ(ShowAndWait(true, "shop"), std::optional<bool>(true));
    // The first show consumed its video; without this wait the second could be refused for want of
    // one.
    StepUntil([&] { return mediation->IsRewardedVideoAvailable(); }, 60);
    EXPECT_EQ(ShowAndWait(true), std::optional<bool>(true));
    // A show without a placement reaches the mediation as an empty string and is still recorded as
    // a call.
    EXPECT_EQ(mediation->Details("ShowRewardedVideo"), (std::vector<std::string>{"shop", ""}));
}

// The editor has no mediation: every show is ready at once and is rewarded as often as the SDK's success
// rate says, drawn from the engine's random generator.
class ISAdLogicEditorTest : public ISAdLogicTest {
protected:
    void SetUp() override {
        ISAdLogicTest::SetUp();
        EnterEditor();
        // Engines made in the editor never listen to the mediation.
        config->IronSource = std::make_shared<IronSourceAdapter>();
        // The fixture's pointer has to follow the replaced adapter, or the tests would inspect the
        // one made before the editor was entered.
        adapter = config->IronSource;
        config->ad.rewardAdShowSuccessRate = 0.5f;
    }

    // Stops at the first show without an answer, so a result shorter than count reveals it. The
    // test therefore checks the size before it looks at the share of failures.
    std::vector<bool> Shows(int count) {
        std::vector<bool> results;
        for (int i = 0; i < count; ++i) {
            const auto result = ShowAndWait(true);
            if (!result) break;
            results.push_back(*result);
        }
        return results;
    }
};

TEST_F(ISAdLogicEditorTest, HalfTheRewardedShowsFailAtASuccessRateOfOneHalfAndTheSeedFixesWhich) {
    StartSdk();
    engine::Random::InitState(20260101);
    const std::vector<bool> first = Shows(200);
    ASSERT_EQ(first.size(), 200u);
    const auto failed = std::count(first.begin(), first.end(), false);
    // At a rate of one half, 100 failures in 200 are expected with a standard deviation of about
    // 7. Bounds 30 away on either side are more than four deviations out, and the fixed seed keeps
    // the outcome repeatable.
    EXPECT_GT(failed, 70);
    EXPECT_LT(failed, 130);

    // Reseeding gives an equal sequence only if each show draws from the generator in the same way
    // as in the first run.
    engine::Random::InitState(20260101);
    EXPECT_EQ(Shows(200), first) << "the same seed gives the same sequence";
    EXPECT_EQ(Count("ShowRewardedVideo"), 0) << "the mediation takes no part";
}

TEST_F(ISAdLogicEditorTest, BothFormatsAreAlwaysReadyAndALoadAnswersWithinASecond) {
    StartSdk();
    QTX::KelQTX::setLogLevel(QTX::LogLevel::Verbose);
    EXPECT_TRUE(adapter->interstitial().isAdReady());
    EXPECT_TRUE(adapter->rewardVideo().isAdReady());
    engine::testing::LogCapture log;
    adapter->interstitial().RequestAd();
    adapter->rewardVideo().RequestAd();
    // One second at 60 frames, with two frames to spare.
    Step(62);
    EXPECT_TRUE(log.Contains("[Ad] Interstitial OnAdLoadSuccess"));
    EXPECT_TRUE(log.Contains("[Ad] VideoReward OnAdLoadSuccess"));

    // The success rate of one half set in SetUp is for rewarded shows; this interstitial must
    // succeed whatever the generator would draw.
    EXPECT_EQ(ShowAndWait(false), std::optional<bool>(true)) << "shown and closed at once";
    // Beyond the adapter's start the mediation takes no part.
    for (const auto& call : mediation->calls())
        EXPECT_TRUE(call.method == "SetUserId" || call.method == "Init" ||
                    call.method == "ShouldTrackNetworkState")
            << call.method;
}

}  // namespace
