/*
 * Drives the ad mediation service with scripted settings and checks which events it raises, in
 * what order and after how many frame steps. Listen turns the service's events into lines of text
 * in one list, Step moves the frame loop on, and Take empties the list, so an expectation covers
 * just what happened since the previous Take. Immediate answers come within the call, delayed ones
 * need steps and manual ones need CompletePending. The last two tests cover reading the settings
 * from JSON and the ad quality service's call records.
 */
#include "platform/Services/AdMediationService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Services/AdQualityService.h"
#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

using AdInfoPtr = AdMediationService::AdInfoPtr;
using AdError = AdMediationService::AdError;

// Every event the stand-in raises, as "event" or "event detail", in order.
class AdMediationServiceTest : public testing::EngineTest {
protected:
    // Call it before the action under test, as events raised earlier are not recorded.
    void Listen(AdMediationService& sdk) {
        // The inner lambda copies the name pointer, since it runs long after this helper has
        // returned; the names passed are string literals, which live as long as the program.
        const auto info = [this](const char* name) {
            return Delegate<AdInfoPtr>::Lambda([this, name](const AdInfoPtr& ad) {
                // A null ad gives "interReady none", an ad without a unit "interReady ?".
                events.push_back(std::string(name) + (ad ? " " + ad->adUnit.value_or("?") : " none"));
            });
        };
        const auto error = [this](const char* name) {
            return Delegate<AdError>::Lambda(
                [this, name](const AdError& e) { events.push_back(std::string(name) + " " + e.ToString()); });
        };
        // The ad that comes with a failed show is ignored, so these lines carry the error alone.
        const auto failed = [this](const char* name) {
            return Delegate<AdError, AdInfoPtr>::Lambda([this, name](const AdError& e, const AdInfoPtr&) {
                events.push_back(std::string(name) + " " + e.ToString());
            });
        };
        sdk.initializationCompleted += Delegate<>::Lambda([this] { events.push_back("init"); });
        sdk.impressionDataReady += info("impression");
        sdk.bannerLoaded += info("bannerLoaded");
        sdk.bannerLoadFailed += error("bannerLoadFailed");
        sdk.interstitialReady += info("interReady");
        sdk.interstitialLoadFailed += error("interLoadFailed");
        sdk.interstitialOpened += info("interOpened");
        sdk.interstitialShowSucceeded += info("interShown");
        sdk.interstitialShowFailed += failed("interShowFailed");
        sdk.interstitialClosed += info("interClosed");
        sdk.rewardedAvailable += info("rewardedAvailable");
        sdk.rewardedUnavailable += Delegate<>::Lambda([this] { events.push_back("rewardedUnavailable"); });
        sdk.rewardedOpened += info("rewardedOpened");
        sdk.rewardedShowFailed += failed("rewardedShowFailed");
        sdk.rewardedRewarded += info("rewarded");
        sdk.rewardedClosed += info("rewardedClosed");
    }
    // The events raised since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(AdMediationServiceTest, DelayedAnswersArriveOnTheFrameLoopAfterTheirRealTime) {
    AdMediationService::Settings settings;
    // The three values are the kind of completion, whether it succeeds, and the delay in seconds.
    settings.init = {ServiceCompletion::Delayed, true, 0.5};
    settings.interstitialFill = {ServiceCompletion::Delayed, true, 1.0};
    settings.rewardedFill = {ServiceCompletion::Immediate, true, 0};
    AdMediationService sdk(settings);
    Listen(sdk);

    // Asked for before Init, this load is answered with an error and not kept for later; the
    // interstitial that becomes ready below comes from the second load.
    sdk.LoadInterstitial();
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"interLoadFailed 510: The SDK is not initialised"})
        << "nothing loads before the initialisation";
    sdk.Init("app-key-0042");
    // The counts fit 60 steps a second: 29 steps are 0.483 s, short of the 0.5 s delay, and two
    // more make 0.517 s.
    Step(29);
    EXPECT_TRUE(Take().empty());
    Step(2);
    // No call asks for the rewarded video; its immediate fill follows the initialisation by
    // itself.
    EXPECT_EQ(Take(), (std::vector<std::string>{"init", "rewardedAvailable rewarded_video"}));
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());

    sdk.LoadInterstitial();
    EXPECT_FALSE(sdk.IsInterstitialReady());
    // 59 steps are 0.983 s and 61 are 1.017 s, either side of the one-second fill.
    Step(59);
    EXPECT_TRUE(Take().empty());
    Step(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"interReady interstitial"});
    EXPECT_TRUE(sdk.IsInterstitialReady());
    // Of the key's 12 characters a quarter, 3, stays readable.
    EXPECT_EQ(sdk.Details("Init"), std::vector<std::string>{"*********042"}) << "the key is masked";
}

TEST_F(AdMediationServiceTest, AShowOpensReportsItsImpressionAndClosesAfterItsTime) {
    AdMediationService::Settings settings;
    settings.showSeconds = 1;
    AdMediationService sdk(settings);
    // Init runs before Listen, so what it raises stays out of the list. The default settings
    // answer at once, which lets the load below succeed without a step.
    sdk.Init("key");
    Listen(sdk);
    sdk.LoadInterstitial();
    EXPECT_EQ(Take(), std::vector<std::string>{"interReady interstitial"})
        << "an immediate answer comes at once";

    sdk.ShowInterstitial();
    // Readiness drops within the show call itself, with no step in between.
    EXPECT_FALSE(sdk.IsInterstitialReady()) << "the ad is used up";
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"interOpened interstitial", "impression interstitial",
                                                "interShown interstitial"}));
    // 58 steps after the opening are 0.967 s, under showSeconds; three more make 61, or 1.017 s.
    Step(58);
    EXPECT_TRUE(Take().empty());
    Step(3);
    EXPECT_EQ(Take(), std::vector<std::string>{"interClosed interstitial"});

    sdk.ShowRewardedVideo("shop");
    Step();
    // Showing consumes the video, so it is reported unavailable before it opens.
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewardedUnavailable", "rewardedOpened rewarded_video",
                                                "impression rewarded_video"}));
    Step(61);
    // The order matters: the reward comes before the close, and the next fill after it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded rewarded_video", "rewardedClosed rewarded_video",
                                                "rewardedAvailable rewarded_video"}))
        << "the next rewarded video is there again";
    EXPECT_EQ(sdk.Details("ShowRewardedVideo"), std::vector<std::string>{"shop"});
}

TEST_F(AdMediationServiceTest, TheSettingsScriptFailuresAdsThatNeverCloseAndNoReward) {
    AdMediationService::Settings settings;
    // Only the outcome changes; the completion keeps its default, so the failure still arrives
    // within the load call.
    settings.interstitialFill.succeeds = false;
    settings.rewarded = false;
    // With no showing time, the whole run from opening to close fits in the three steps below.
    settings.showSeconds = 0;
    AdMediationService sdk(settings);
    sdk.Init("key");
    Listen(sdk);
    sdk.LoadInterstitial();
    EXPECT_EQ(Take(), std::vector<std::string>{"interLoadFailed 509: No ads to show"});
    // Nothing was loaded, so the show fails with the same no-fill error as the load did.
    sdk.ShowInterstitial();
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"interShowFailed 509: No ads to show"}) << "nothing to show";

    sdk.ShowRewardedVideo();
    Step(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewardedUnavailable", "rewardedOpened rewarded_video",
                                                "impression rewarded_video", "rewardedClosed rewarded_video",
                                                "rewardedAvailable rewarded_video"}))
        << "closed without its reward";

    // Configure changes the script of a running service, which stays initialised: the next show
    // needs no second Init.
    settings.showFails = true;
    sdk.Configure(settings);
    sdk.ShowRewardedVideo();
    Step();
    // A failed show has no opening and no impression; the video is withdrawn, the error raised,
    // and a video is available again.
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewardedUnavailable",
                                                "rewardedShowFailed 520: The ad could not be shown",
                                                "rewardedAvailable rewarded_video"}));

    settings.showFails = false;
    settings.closes = false;
    sdk.Configure(settings);
    sdk.ShowRewardedVideo();
    // 600 steps are about ten seconds against a showing time of zero, so the missing close is due
    // to the closes setting and not to a short wait.
    Step(600);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewardedUnavailable", "rewardedOpened rewarded_video",
                                                "impression rewarded_video"}))
        << "it never closes";
}

TEST_F(AdMediationServiceTest, InitThatNeverCompletesOrManualAnswersWaitAsSet) {
    AdMediationService::Settings settings;
    settings.init.completion = ServiceCompletion::Never;
    AdMediationService never(settings);
    never.Init("key");
    Step(600);
    EXPECT_FALSE(never.isInitialized());

    settings.init.completion = ServiceCompletion::Manual;
    settings.bannerFill = {ServiceCompletion::Manual, false, 0};
    AdMediationService manual(settings);
    Listen(manual);
    manual.Init("key");
    EXPECT_TRUE(Take().empty());
    // True because the initialisation was waiting. The banner is requested only afterwards, since
    // a load before initialisation fails.
    EXPECT_TRUE(manual.CompletePending());
    manual.LoadBanner(AdMediationService::RECTANGLE, AdMediationService::BannerPosition::Top);
    manual.CompletePending();
    // One Take covers both completions: the first brings the initialisation and the rewarded fill,
    // the second the banner's failure. No step is run, so manual answers arrive within
    // CompletePending.
    EXPECT_EQ(Take(), (std::vector<std::string>{"init", "rewardedAvailable rewarded_video",
                                                "bannerLoadFailed 606: No banner fill"}));
    EXPECT_EQ(manual.Details("LoadBanner"), std::vector<std::string>{"RECTANGLE 300x250 Top"});
    // Visibility follows the display and hide calls, even though the banner load has just failed.
    manual.DisplayBanner();
    EXPECT_TRUE(manual.isBannerVisible());
    manual.HideBanner();
    EXPECT_FALSE(manual.isBannerVisible());
}

TEST_F(AdMediationServiceTest, AnswersStillUnderWayAreDroppedWithTheStandIn) {
    AdMediationService::Settings settings;
    settings.init = {ServiceCompletion::Delayed, true, 0.1};
    // Held by pointer so that the service can be destroyed while its initialisation is pending.
    auto sdk = std::make_shared<AdMediationService>(settings);
    int completed = 0;
    sdk->initializationCompleted += Delegate<>::Lambda([&completed] { ++completed; });
    sdk->Init("key");
    sdk.reset();
    // 30 steps are 0.5 s, five times the delay, so an answer that outlived the service would have
    // been counted by now.
    Step(30);
    EXPECT_EQ(completed, 0);
}

TEST_F(AdMediationServiceTest, SettingsReadFromTheHostsDocument) {
    const auto settings = JsonSerializer::FromJson<OutsideServices::Settings>(R"({
        "adMediation": {"init": {"completion": "never"}, "interstitialFill": {"completion": "delayed",
                        "delaySeconds": 1}, "showFails": true, "closes": false, "rewarded": false,
                        "noFill": {"code": 1, "description": "none"},
                        "ad": {"adNetwork": "applovin", "revenue": null, "country": "DE"}}})");
    const auto& ads = settings.adMediation;
    EXPECT_EQ(ads.init.completion, ServiceCompletion::Never);
    EXPECT_EQ(ads.interstitialFill.delaySeconds, 1);
    EXPECT_TRUE(ads.showFails);
    EXPECT_FALSE(ads.closes);
    EXPECT_FALSE(ads.rewarded);
    EXPECT_EQ(ads.noFill.ToString(), "1: none");
    EXPECT_EQ(ads.ad.adNetwork, std::optional<std::string>("applovin"));
    EXPECT_FALSE(ads.ad.revenue) << "an impression without revenue";
    EXPECT_FALSE(ads.ad.instanceName) << "the document's ad is the whole ad";
    EXPECT_EQ(ads.bannerFailure.code, 606) << "what the document leaves out keeps its default";
    // Each document breaks one rule: a negative duration, an unknown completion name, and text
    // where a number belongs.
    for (const char* broken :
         {R"({"adMediation": {"showSeconds": -1}})", R"({"adMediation": {"init": {"completion": "soon"}}})",
          R"({"adMediation": {"ad": {"revenue": "high"}}})"})
        EXPECT_THROW(JsonSerializer::FromJson<OutsideServices::Settings>(broken), JsonError) << broken;
}

TEST_F(AdMediationServiceTest, TheAdQualityCompanionRecordsItsStart) {
    AdQualityService quality;
    quality.Initialize("app-key-0042", {AdQualityService::LogLevel::Verbose, std::nullopt});
    quality.Initialize("app-key-0042", {AdQualityService::LogLevel::Warning, "user-1"});
    // Both calls are kept in order, and a missing user id leaves its part out of the record.
    EXPECT_EQ(quality.Details("Initialize"),
              (std::vector<std::string>{"*********042 logLevel=Verbose",
                                        "*********042 logLevel=Warning userId=user-1"}));
    // An assertion that ends the test, as the next line dereferences the config.
    ASSERT_TRUE(quality.config());
    // The second call's config has replaced the first, which had no user id.
    EXPECT_EQ(quality.config()->userId, std::optional<std::string>("user-1"));
}

}  // namespace
}  // namespace engine
