/*
 * Checks what the AppsFlyer adapter passes to the attribution service, and when. Events and
 * properties logged early are held until InitSDK, which starts the session and then replays them,
 * so tests log or configure first, call InitSDK, and read the recorded calls afterwards. Further
 * tests cover the settings' status, the text form of values, ad revenue, and failures reported by
 * the service.
 */
#include "startup/Adapters/AppsFlyerAdapter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/LogCapture.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Core/QTXInternal.h"
#include "startup/tests/OutsideAdapterTest.h"

using namespace Startup;

namespace {

using engine::AttributionService;
using TextMap = AttributionService::TextMap;

class AppsFlyerAdapterTest : public startup_test::OutsideAdapterTest {
protected:
    void SetUp() override {
        OutsideAdapterTest::SetUp();
        attribution = engine::OutsideServices::Attribution();
        // This is the config's own adapter object, not a copy, so the settings a test changes
        // later are the ones InitSDK uses.
        adapter = config->AppsFlyer;
        // Set before AutoStart because an empty key makes the settings invalid.
        adapter->androidDevKey = "dev-key";
        AppsFlyerAdapter::AutoStart();
    }

    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<AppsFlyerAdapter> adapter;
};

TEST_F(AppsFlyerAdapterTest, TheSessionStartComesFirstThenWhatWasQueuedInOrder) {
    // A property is placed between two events, so the replay must keep one common order for both
    // kinds instead of sending all events first.
    adapter->LogEvent("tutorial_done", {{"step", 3}});
    adapter->SetUserProperty("tier", "gold");
    adapter->LogEvent("qtx_init", {});
    EXPECT_TRUE(attribution->calls().empty()) << "nothing reaches the SDK before initialisation";

    adapter->InitSDK();
    EXPECT_TRUE(adapter->IsReady());
    // The session start was queued by nobody and still comes first. The number 3 arrives as the
    // text "3".
    const std::vector<AttributionService::InAppEvent> expected{
        {"af_open_session", {{"af_count", "1"}}}, {"tutorial_done", {{"step", "3"}}}, {"qtx_init", {}}};
    EXPECT_EQ(attribution->events(), expected);

    std::vector<std::string> methods;
    for (const auto& call : attribution->calls())
        methods.push_back(call.method);
    // After StartSDK the calls read: session start, tutorial_done, the tier property, qtx_init,
    // and last the user id. The earlier SetAdditionalData, before StartSDK, carries the known ids.
    EXPECT_EQ(methods,
              (std::vector<std::string>{"InitSDK", "SetIsDebug", "GetAppsFlyerId", "SetCustomerUserId",
                                        "SetAdditionalData", "StartSDK", "SendEvent", "SendEvent",
                                        "SetAdditionalData", "SendEvent", "SetCustomerUserId"}))
        << "the user id the attribution id changed waits for the replay";
    // The mask keeps the last quarter, rounded down: "dev-key" has seven characters, 7 / 4 gives
    // 1, so only the "y" stays readable.
    EXPECT_EQ(attribution->Details("InitSDK"), std::vector<std::string>{"******y"}) << "the key is a secret";
    // Every known id goes along as additional data, the attribution id among them.
    const std::string ids = attribution->Details("SetAdditionalData")[0];
    // The ids are sent as one JSON text with several entries, so only the fragment that matters is
    // searched for.
    EXPECT_NE(ids.find(R"("appsflyer_id":")" + AttributionService::Settings{}.attributionId + "\""),
              std::string::npos)
        << ids;
    EXPECT_EQ(attribution->Details("SetAdditionalData")[1], R"({"tier":"gold"})");
    EXPECT_EQ(QTX::KelQTX::User().AppsFlyerId(), AttributionService::Settings{}.attributionId);
}

TEST_F(AppsFlyerAdapterTest, ConfigStatusAndTheSessionStartFollowTheSettings) {
    struct Case {
        std::string key;
        bool autoStart;
        QTX::QTXInternal::ConfigStatus status;
    };
    // A missing key outweighs everything and is Invalid. A key without automatic start only warns,
    // and both together are Ok.
    for (const Case& c : {Case{"", true, QTX::QTXInternal::ConfigStatus::Invalid},
                          Case{"key", false, QTX::QTXInternal::ConfigStatus::Warning},
                          Case{"key", true, QTX::QTXInternal::ConfigStatus::Ok}}) {
        AppsFlyerAdapter settings;
        settings.androidDevKey = c.key;
        settings.autoStartAndLogSession = c.autoStart;
        EXPECT_EQ(settings.configStatus(), c.status) << c.key << c.autoStart;
    }
    adapter->autoStartAndLogSession = false;
    // With automatic start off the adapter still becomes ready, but the SDK is not started and no
    // af_open_session is sent.
    adapter->InitSDK();
    EXPECT_TRUE(adapter->IsReady());
    EXPECT_FALSE(attribution->isStarted());
    EXPECT_TRUE(attribution->events().empty());
}

TEST_F(AppsFlyerAdapterTest, ValuesAreSentAsInvariantText) {
    // A culture that writes decimal commas must not reach the SDK's texts.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const TextMap values = AppsFlyerAdapter::CreateParameterList(
        {{"rate", 0.25f}, {"count", 7}, {"flag", true}, {"none", nullptr}});
    // The locale belongs to the whole process, so it is put back before anything is compared.
    std::setlocale(LC_NUMERIC, previous.c_str());
    // Booleans are written with a capital letter and null becomes empty text, so its key is kept
    // and not dropped.
    EXPECT_EQ(values, (TextMap{{"rate", "0.25"}, {"count", "7"}, {"flag", "True"}, {"none", ""}}));
}

TEST_F(AppsFlyerAdapterTest, AnImpressionRecordsAdRevenueWithTheMediationCodeAndDollars) {
    adapter->InitSDK();
    // The hook is raised directly, without an ad. Two calls giving exactly two records show that
    // InitSDK subscribed once.
    QTX::QTXInternal::_onAdImpression().Invoke("unityads", "IronSource", 0.015);
    QTX::QTXInternal::_onAdImpression().Invoke("applovin", "Max", 0.5);
    const auto revenues = attribution->adRevenues();
    ASSERT_EQ(revenues.size(), 2u) << "the adapter listens once";
    EXPECT_EQ(revenues[0].monetizationNetwork, "unityads");
    // The mediation name is turned into a number: "IronSource" gives 2 and "Max", below, gives 3.
    EXPECT_EQ(revenues[0].mediationNetwork, 2);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_DOUBLE_EQ(revenues[0].revenue, 0.015);
    EXPECT_EQ(revenues[0].additionalParameters,
              (TextMap{{"appsflyerid", AttributionService::Settings{}.attributionId},
                       {"kel_device_id", QTX::KelQTX::User().KelDeviceId()}}));
    EXPECT_EQ(revenues[1].mediationNetwork, 3);
}

TEST_F(AppsFlyerAdapterTest, ConversionCallbacksAreLoggedOnTheMainThread) {
    AttributionService::Settings settings;
    settings.conversionData.succeeds = false;
    // The failing conversion is set up before InitSDK, since the callback is expected in the log
    // as soon as that call returns.
    attribution->Configure(settings);
    config->common.logLevel = QTX::LogLevel::Verbose;
    engine::testing::LogCapture log;
    adapter->InitSDK();
    EXPECT_TRUE(log.Contains("[AppsFlyerCallback] onConversionDataFail " + settings.conversionFailure));
    EXPECT_NE(engine::GameObject::Find("AppsFlyerGO"), nullptr);
}

TEST_F(AppsFlyerAdapterTest, AQueuedCallThatThrowsIsWarnedAndTheOthersRun) {
    AttributionService::Settings settings;
    // The service throws for an event of this name. It is queued between two good ones to show
    // what happens on either side of the failure.
    settings.rejectedEvent = "refused";
    attribution->Configure(settings);
    adapter->LogEvent("first", {});
    adapter->LogEvent("refused", {});
    adapter->LogEvent("second", {});
    engine::testing::LogCapture log;
    adapter->InitSDK();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[AppsFlyer] Error: the attribution SDK refuses the event refused"));
    std::vector<std::string> names;
    for (const auto& event : attribution->events())
        names.push_back(event.name);
    // Only the refused event is missing. Each queued call is guarded on its own, so one that
    // throws costs a warning and the rest keep their order.
    EXPECT_EQ(names, (std::vector<std::string>{"af_open_session", "first", "second"}));
}

}  // namespace
