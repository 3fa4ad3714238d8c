#include "startup/Adapters/IronSourceAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/LogCapture.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "startup/tests/AdAdapterTest.h"

using namespace Startup;

namespace {

using engine::AdMediationService;
using engine::ServiceCompletion;

class IronSourceAdapterTest : public startup_test::AdAdapterTest {
protected:
    // The method names in call order, for tests where the sequence matters as well as the calls
    // themselves.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& call : mediation->calls())
            methods.push_back(call.method);
        return methods;
    }
    std::vector<std::string> Loads() const { return mediation->Details("LoadBanner"); }

    // The SDK's start with the banner answered as given.
    void StartWithBanner(ServiceCompletion completion, bool succeeds, int32_t failureCode = 606) {
        // Builds fresh settings, so whatever a test configured earlier is replaced. The failure
        // code matters only when succeeds is false.
        AdMediationService::Settings settings;
        settings.bannerFill = {completion, succeeds, 0};
        settings.bannerFailure = {failureCode, "banner failure"};
        mediation->Configure(settings);
        StartSdk();
    }
    // Adding one half rounds to the nearest frame. Without it a product such as 0.8 * 60 could
    // land just under 48 and be cut to 47.
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    // Every load fails with the code; the next load comes after the delay while the banner is wanted.
    void ExpectRetryAfter(int32_t code, double retrySeconds) {
        engine::testing::LogCapture log;
        StartWithBanner(ServiceCompletion::Immediate, false, code);
        // The failure is answered immediately, inside this call, so the status and the log can be
        // checked without stepping a frame.
        QTX::KelQTX::Ads::ShowBanner();
        EXPECT_EQ(adapter->bannerStatus(), IronSourceAdapter::BannerStatus::Failed);
        EXPECT_TRUE(log.Contains("OnBannerLoadFailed: " + std::to_string(code) + ": banner failure"));
        // Brackets the delay by 0.2 seconds on each side. For 15 seconds there is still one load
        // after 14.8 seconds and there are two after 15.2.
        StepSeconds(retrySeconds - 0.2);
        EXPECT_EQ(Loads().size(), 1u);
        StepSeconds(0.4);
        EXPECT_EQ(Loads().size(), 2u) << "retried while the banner is wanted";

        // Once the banner is no longer wanted the next retry does not load.
        QTX::KelQTX::Ads::HideBanner();
        // The second load has failed as well, so another retry would be due after the same delay.
        // Waiting a second longer than that shows that hiding the banner stopped it.
        StepSeconds(retrySeconds + 1);
        EXPECT_EQ(Loads().size(), 2u);
    }
};

TEST_F(IronSourceAdapterTest, RegistersAtLoadTimeAndStartsTheMediationWithTheUsersId) {
    // Each of these switches adds a call that the sequence below expects: the test suite its
    // metadata and later its launch, the other two ValidateIntegration and SetPauseGame.
    adapter->launchTestSuite = true;
    adapter->validateIntegration = true;
    adapter->pauseGame = true;
    AdMediationService::Settings settings;
    // Holds the mediation's start open until CompletePending, so that the adapter can be seen in
    // its Initialize state.
    settings.init.completion = ServiceCompletion::Manual;
    mediation->Configure(settings);

    // The user module comes first because the adapter passes the user's id on while it starts.
    QTX::KelQTX::User().InitModule();
    IronSourceAdapter::AutoStart();
    ASSERT_EQ(QTX::Adapter2::GetAdapterById("IronSource"), adapter);
    EXPECT_EQ(adapter->compatibleSDKVersion, "8.3.0");
    adapter->InitSDK();
    EXPECT_EQ(adapter->status(), QTX::Status::Initialize) << "the mediation has not finished starting";

    const std::string userId = QTX::KelQTX::User().UserId();
    ASSERT_FALSE(userId.empty());
    // The order is part of the check: the id and the metadata must arrive before Init.
    // LaunchTestSuite is absent because the start has not completed yet.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"SetUserId", "SetMetaData", "Init", "ValidateIntegration",
                                                   "ShouldTrackNetworkState", "SetPauseGame"}));
    EXPECT_EQ(mediation->Details("SetUserId"), std::vector<std::string>{userId});
    EXPECT_EQ(mediation->Details("SetMetaData"), std::vector<std::string>{"is_test_suite=enable"});
    EXPECT_EQ(mediation->Details("Init"), std::vector<std::string>{"************234"}) << "the key is masked";
    EXPECT_EQ(mediation->Details("ShouldTrackNetworkState"), std::vector<std::string>{"true"});
    const auto quality = engine::OutsideServices::AdQuality();
    EXPECT_EQ(quality->Details("Initialize"),
              std::vector<std::string>{"************234 logLevel=Warning userId=" + userId});

    // Finishing the held start moves the adapter to Ready, and the test suite opens at that point.
    mediation->CompletePending();
    EXPECT_EQ(adapter->status(), QTX::Status::Ready) << "a later completion still counts";
    EXPECT_EQ(Methods().back(), "LaunchTestSuite");

    // The SDK's user-id changes reach the mediation; a blank one only warns.
    engine::testing::LogCapture log;
    QTX::KelQTX::NotifyUserIdChanged("user-2");
    // The two spaces are not empty but count as blank. The list below therefore still ends with
    // user-2.
    QTX::KelQTX::NotifyUserIdChanged("  ");
    EXPECT_EQ(mediation->Details("SetUserId"), (std::vector<std::string>{userId, "user-2"}));
    EXPECT_TRUE(log.Contains("[IS] userId is null or empty"));
}

TEST_F(IronSourceAdapterTest, ConfigStatusFollowsTheKeyAndTheTestSuite) {
    struct Case {
        std::string key;
        bool testSuite;
        QTX::QTXInternal::ConfigStatus status;
    };
    // A missing key outweighs the test suite: both cases with an empty key are Invalid, and the
    // suite turns the status into a Warning only once a key is set.
    for (const Case& c : {Case{"", false, QTX::QTXInternal::ConfigStatus::Invalid},
                          Case{"", true, QTX::QTXInternal::ConfigStatus::Invalid},
                          Case{"key", true, QTX::QTXInternal::ConfigStatus::Warning},
                          Case{"key", false, QTX::QTXInternal::ConfigStatus::Ok}}) {
        adapter->AndroidAppKey = c.key;
        adapter->launchTestSuite = c.testSuite;
        EXPECT_EQ(adapter->configStatus(), c.status) << c.key << c.testSuite;
        EXPECT_EQ(adapter->ServiceKey(), c.key);
    }
    // Without a key the mediation is still started, with an empty one.
    adapter->AndroidAppKey.clear();
    adapter->launchTestSuite = false;
    StartSdk();
    EXPECT_EQ(mediation->Details("Init"), std::vector<std::string>{""});
    EXPECT_EQ(adapter->status(), QTX::Status::Ready);
}

TEST_F(IronSourceAdapterTest, ReadsItsSettingsAndRefusesUnknownPositionsAndLogLevels) {
    // The enums are given as numbers: log level 4 reads as Verbose and position 0 as Top. Size 9
    // is accepted although it names no size, unlike an unknown position or log level, which
    // throws.
    engine::JsonSerializer::FromJsonOverwrite(
        R"({"initOrder": 4, "AndroidAppKey": "k", "adQualityLogLevel": 4, "bannerSize": 9,
            "bannerPosition": 0, "customBannerSize": {"width": 728, "height": 90}, "pauseGame": true})",
        *adapter);
    EXPECT_EQ(adapter->initOrder, 4);
    EXPECT_EQ(adapter->AndroidAppKey, "k");
    EXPECT_EQ(adapter->adQualityLogLevel, engine::AdQualityService::LogLevel::Verbose);
    EXPECT_EQ(adapter->bannerPosition, AdMediationService::BannerPosition::Top);
    EXPECT_TRUE(adapter->pauseGame);
    EXPECT_TRUE(adapter->shouldTrackNetworkState) << "what the document leaves out keeps its default";
    EXPECT_THROW(engine::JsonSerializer::FromJsonOverwrite(R"({"bannerPosition": 2})", *adapter),
                 engine::JsonError);
    EXPECT_THROW(engine::JsonSerializer::FromJsonOverwrite(R"({"adQualityLogLevel": -1})", *adapter),
                 engine::JsonError);

    // A size none of the four named ones is the custom size.
    StartWithBanner(ServiceCompletion::Manual, true);
    QTX::KelQTX::Ads::ShowBanner();
    // Still Top, so the refused position 2 did not overwrite the value read before it.
    EXPECT_EQ(Loads(), std::vector<std::string>{"CUSTOM 728x90 Top"});
}

TEST_F(IronSourceAdapterTest, ApplicationPausesReachTheMediation) {
    StartSdk();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(mediation->Details("OnApplicationPause"), (std::vector<std::string>{"true", "false"}));
}

TEST_F(IronSourceAdapterTest, ABannerShownTwiceLoadsOnceAndIsDisplayedWhenLoaded) {
    StartWithBanner(ServiceCompletion::Manual, true);
    QTX::KelQTX::Ads::ShowBanner();
    // Goes straight to the adapter, past the SDK's own banner call, so it is the adapter's
    // Requested status that must keep a second load from starting.
    adapter->ShowBanner();
    EXPECT_EQ(Loads(), std::vector<std::string>{"BANNER 320x50 Bottom"});
    EXPECT_EQ(adapter->bannerStatus(), IronSourceAdapter::BannerStatus::Requested);
    EXPECT_FALSE(mediation->isBannerVisible());

    // Completing the load displays the banner without another ShowBanner, because it is still
    // wanted.
    mediation->CompletePending();
    EXPECT_EQ(adapter->bannerStatus(), IronSourceAdapter::BannerStatus::Success);
    EXPECT_TRUE(mediation->isBannerVisible());
    QTX::KelQTX::Ads::HideBanner();
    EXPECT_FALSE(mediation->isBannerVisible());
    QTX::KelQTX::Ads::ShowBanner();
    EXPECT_TRUE(mediation->isBannerVisible()) << "the loaded banner is shown again without a load";
    EXPECT_EQ(Loads().size(), 1u);
    // A load failure reported after the banner loaded changes nothing.
    mediation->bannerLoadFailed.Invoke(AdMediationService::AdError{606, "late"});
    EXPECT_EQ(adapter->bannerStatus(), IronSourceAdapter::BannerStatus::Success);
}

TEST_F(IronSourceAdapterTest, ABannerWithoutFillRetriesAfterFifteenSeconds) {
    ExpectRetryAfter(606, 15);
}

TEST_F(IronSourceAdapterTest, ABannerFailingOtherwiseRetriesAfterOneSecond) {
    ExpectRetryAfter(500, 1);
}

TEST_F(IronSourceAdapterTest, Code615HidesTheBannerWithoutARetry) {
    StartWithBanner(ServiceCompletion::Immediate, false, 615);
    QTX::KelQTX::Ads::ShowBanner();
    EXPECT_FALSE(QTX::KelQTX::Ads::IsBannerShowing()) << "the SDK's flag is cleared";
    EXPECT_EQ(mediation->Details("HideBanner").size(), 1u);
    // Longer than both retry delays tested above, 15 seconds and 1 second, so a retry under either
    // one would have shown up as a second load.
    StepSeconds(20);
    EXPECT_EQ(Loads().size(), 1u);
}

TEST_F(IronSourceAdapterTest, ABannerLoadedAfterItWasHiddenStaysHidden) {
    StartWithBanner(ServiceCompletion::Manual, true);
    QTX::KelQTX::Ads::ShowBanner();
    QTX::KelQTX::Ads::HideBanner();
    // The answer arrives after the hide. The load still counts as a success, but the mediation
    // must not be asked to display the banner.
    mediation->CompletePending();
    EXPECT_EQ(adapter->bannerStatus(), IronSourceAdapter::BannerStatus::Success);
    EXPECT_TRUE(mediation->Details("DisplayBanner").empty());
    EXPECT_FALSE(mediation->isBannerVisible());

    // A load asked for again while one is loaded is refused.
    engine::testing::LogCapture log;
    // Called directly on the adapter, whose Success status refuses the load and logs why.
    adapter->LoadBanner();
    EXPECT_TRUE(log.Contains("[Ignored] Invalid banner status <Success>"));
    EXPECT_EQ(Loads().size(), 1u);
}

TEST_F(IronSourceAdapterTest, InTheEditorTheBannerIsNeitherLoadedNorHidden) {
    // Entered before the start, so the adapter already runs as in the editor when the banner calls
    // come.
    EnterEditor();
    StartSdk();
    QTX::KelQTX::Ads::ShowBanner();
    QTX::KelQTX::Ads::HideBanner();
    EXPECT_TRUE(Loads().empty());
    EXPECT_TRUE(mediation->Details("HideBanner").empty());
}

}  // namespace
