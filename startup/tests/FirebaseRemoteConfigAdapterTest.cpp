/*
 * Checks the settings, the status and the threading of the adapter that fetches remote
 * configuration. The first group of tests looks at computed values without fetching. The second
 * goes through FetchConfig: a worker does the fetch, JoinFetchWork waits for it, and the next
 * frame delivers the success flag and the map on the main thread. A fetch that fails, or a key
 * that cannot be read, gives an empty map.
 */
#include "startup/Adapters/FirebaseRemoteConfigAdapter.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <utility>

#include "platform/App/Application.h"
#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/LogCapture.h"
#include "startup/tests/OutsideAdapterTest.h"

using namespace Startup;

namespace {

using ConfigStatus = QTX::QTXInternal::ConfigStatus;
using FetchResult = QTX::RemoteConfigAdapter::FetchResult;

class FirebaseRemoteConfigAdapterTest : public startup_test::OutsideAdapterTest {
protected:
    void SetUp() override {
        OutsideAdapterTest::SetUp();
        adapter = config->FirebaseRemoteConfig;
    }

    std::shared_ptr<FirebaseRemoteConfigAdapter> adapter;
};

// The fraction is cut before the conversion to milliseconds: 2.9 becomes 2 and then 2000, not
// 2900, and 0.5 becomes 0. The flag passed to FetchSettings chooses between the first and the
// default time-out.
TEST_F(FirebaseRemoteConfigAdapterTest, TheFetchTimeOutIsCutToWholeSecondsInMilliseconds) {
    struct Case {
        float first;
        float later;
        int64_t firstMs;
        int64_t laterMs;
    };
    for (const Case c : {Case{10, 3, 10000, 3000}, Case{2.9f, 0.5f, 2000, 0}}) {
        config->remoteConfig.firstFetchTimeOutInSeconds = c.first;
        config->remoteConfig.defaultTimeOutInSeconds = c.later;
        EXPECT_EQ(adapter->FetchSettings(true).FetchTimeoutInMilliseconds, c.firstMs) << c.first;
        EXPECT_EQ(adapter->FetchSettings(false).FetchTimeoutInMilliseconds, c.laterMs) << c.later;
    }
}

TEST_F(FirebaseRemoteConfigAdapterTest, TheMinimumFetchIntervalIsShortOnlyInDevelopment) {
    // 43200000 milliseconds are twelve hours. Either development mode or the editor platform is
    // enough for the 10 milliseconds; devMode is switched off again before the platform changes,
    // so each is tried by itself.
    EXPECT_EQ(adapter->FetchSettings(false).MinimumFetchIntervalInMilliseconds, 43200000);
    adapter->devMode = true;
    EXPECT_EQ(adapter->FetchSettings(false).MinimumFetchIntervalInMilliseconds, 10);
    adapter->devMode = false;
    engine::Application::setPlatform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(adapter->FetchSettings(false).MinimumFetchIntervalInMilliseconds, 10);
}

TEST_F(FirebaseRemoteConfigAdapterTest, ConfigStatusFollowsTheIntervalAndDevelopmentMode) {
    struct Case {
        int64_t interval;
        bool devMode;
        ConfigStatus status;
    };
    // The bound is exclusive: 60 seconds is Invalid and 61 is Ok. Development mode takes
    // precedence, since 5 seconds then gives Warning and not Invalid, and so does a long interval.
    for (const Case c : {Case{60, false, ConfigStatus::Invalid}, Case{61, false, ConfigStatus::Ok},
                         Case{43200, true, ConfigStatus::Warning}, Case{5, true, ConfigStatus::Warning}}) {
        adapter->minimumFetchIntervalInSeconds = c.interval;
        adapter->devMode = c.devMode;
        EXPECT_EQ(adapter->configStatus(), c.status) << c.interval << " " << c.devMode;
    }
}

TEST_F(FirebaseRemoteConfigAdapterTest, IsReadyExactlyWhenThePlatformIsAvailable) {
    // Registering the adapter does not run the check, so InitSDK finds no available platform and
    // the adapter fails. The service pointer is set all the same.
    FirebaseRemoteConfigAdapter::AutoStart();
    adapter->InitSDK();
    EXPECT_EQ(adapter->status(), QTX::Status::Failed) << "no check has answered";
    EXPECT_EQ(adapter->frbRemoteConfig, engine::OutsideServices::RemoteConfig());

    auto available = std::make_shared<FirebaseRemoteConfigAdapter>();
    FirebaseHook::status = engine::DependencyStatus::Available;
    available->InitSDK();
    EXPECT_TRUE(available->IsReady());
}

// The fetch runs on a worker; the SDK hears its end on the main thread.
class FirebaseRemoteConfigAdapterThreadsTest : public FirebaseRemoteConfigAdapterTest {
protected:
    struct Outcome {
        bool success = false;
        FetchResult values;
        std::thread::id thread;
    };

    // One fetch to its end: the worker's part, then the frame that hands the result over.
    std::optional<Outcome> Fetch(bool isFirstTime) {
        // The callback writes to this local by reference, so it has to run before Fetch returns.
        // An empty result tells the caller that it was not called.
        std::optional<Outcome> outcome;
        adapter->FetchConfig(isFirstTime, [&outcome](bool success, FetchResult values) {
            outcome = Outcome{success, std::move(values), std::this_thread::get_id()};
        });
        // Waiting first means that a callback made by the worker would already show in outcome,
        // and that the worker is done before this thread reads it. Step then runs the frame that
        // delivers.
        adapter->JoinFetchWork();
        EXPECT_FALSE(outcome) << "the worker never calls back itself";
        Step();
        return outcome;
    }

    void ServiceHolds(engine::RemoteConfigService::Settings settings) {
        engine::OutsideServices::RemoteConfig()->Configure(std::move(settings));
    }
};

TEST_F(FirebaseRemoteConfigAdapterThreadsTest, EveryKeyArrivesAsTextOnTheMainThread) {
    engine::RemoteConfigService::Settings settings;
    settings.values = {{"song_list_id", "summer"}, {"interstitial_ads", "{\"is_ad_enabled\":true}"}};
    ServiceHolds(settings);
    const auto outcome = Fetch(true);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
    // ServiceHolds took a copy, so settings.values is still whole and can serve as the expected
    // map.
    EXPECT_EQ(outcome->values, (FetchResult{settings.values.begin(), settings.values.end()}));
    EXPECT_EQ(outcome->thread, std::this_thread::get_id());
    EXPECT_EQ(engine::OutsideServices::RemoteConfig()->configSettings().FetchTimeoutInMilliseconds, 10000);

    // The first fetch used the ten-second time-out; with the flag false the service gets three
    // seconds.
    ASSERT_TRUE(Fetch(false));
    EXPECT_EQ(engine::OutsideServices::RemoteConfig()->configSettings().FetchTimeoutInMilliseconds, 3000);
}

TEST_F(FirebaseRemoteConfigAdapterThreadsTest, AServiceWithoutKeysGivesAnEmptyMap) {
    // No values are configured here. An empty map is a valid result, and the success flag alone
    // tells it from a failed fetch.
    const auto outcome = Fetch(true);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
    EXPECT_TRUE(outcome->values.empty());
}

TEST_F(FirebaseRemoteConfigAdapterThreadsTest, AFailedFetchOrAnUnreadableKeyGivesNothing) {
    struct Case {
        bool fetchSucceeds;
        std::string unreadableKey;
        std::string warning;
    };
    for (const Case& c :
         {Case{false, "", "[Firebase Remote Config] Fetch is canceled or failed"},
          Case{true, "broken",
               "[Firebase Remote Config] FetchConfig error: the value of 'broken' cannot be read"}}) {
        engine::RemoteConfigService::Settings settings;
        settings.values = {{"a", "1"}, {"z", "2"}};
        settings.fetch.succeeds = c.fetchSucceeds;
        settings.unreadableKey = c.unreadableKey;
        ServiceHolds(settings);
        // A new capture for each case keeps the warning of the first from satisfying the check of
        // the second.
        engine::testing::LogCapture log;
        const auto outcome = Fetch(true);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_TRUE(outcome->values.empty()) << "never a partial map";
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << c.warning;
    }
}

}  // namespace
