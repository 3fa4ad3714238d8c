/*
 * Drives the Forbidden helpers and checks what is left of the configuration, the running SDK and
 * the analytics data afterwards. The tests bring the state to known values, call a helper and
 * compare. Much of that state is static, reached through KelQTX, Analytics and Forbidden, while
 * the configuration asset is shared with the fixture through _config. After the full reset a new
 * asset is registered and start-up runs again, which shows that values cached in the first run are
 * not reused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/App/SystemInfo.h"
#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/tests/support/TestFiles.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Core/KelQTXAnalyticsData.h"
#include "services_sdk/Utils/Forbidden.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXGeoLocation.h"
#include "services_sdk/tests/StartupTest.h"

namespace QTX {
namespace {

using Analytics = KelQTX::Analytics;
using testing::InitAnswer;
using testing::TestAnalyticsAdapter;

class ForbiddenTest : public testing::StartupTest {
protected:
    // A facade object and its start-up run to its end.
    engine::GameObject* StartSdk() {
        engine::GameObject* object = engine::GameObject::Create("KelQTX");
        object->AddComponent<KelQTX>();
        StepUntilSummary();
        return object;
    }
};

TEST_F(ForbiddenTest, ThePresetSwitchesTheLogsOnAndReloadPutsTheConfigurationBack) {
    // The starting values differ from the preset in all three settings, so a change in either
    // direction is visible.
    _config->common.logLevel = LogLevel::Verbose;
    _config->analytics.showAnalyticsLog = false;
    _config->analytics.enableEventStat = false;
    ASSERT_EQ(KelQTX::Config(), _config);
    EXPECT_EQ(Forbidden::presetLogLevel, LogLevel::Warning);

    // Loading swaps the two sides: the configuration takes Warning from presetLogLevel, and
    // presetLogLevel takes Verbose from the configuration. That is how ReloadConfig can put
    // Verbose back later.
    Forbidden::LoadPresetConfig();
    EXPECT_EQ(_config->common.logLevel, LogLevel::Warning);
    EXPECT_TRUE(_config->analytics.showAnalyticsLog);
    EXPECT_TRUE(_config->analytics.enableEventStat);
    EXPECT_EQ(Forbidden::presetLogLevel, LogLevel::Verbose);
    EXPECT_FALSE(Forbidden::presetShowAnalyticsLog);
    EXPECT_FALSE(Forbidden::presetEnableEventStat);

    // Changed meanwhile: reloading puts back what the preset found, not the defaults.
    _config->common.logLevel = LogLevel::None;
    Forbidden::ReloadConfig();
    EXPECT_EQ(_config->common.logLevel, LogLevel::Verbose);
    EXPECT_FALSE(_config->analytics.showAnalyticsLog);
    EXPECT_FALSE(_config->analytics.enableEventStat);
}

TEST_F(ForbiddenTest, DestroyAndResetLeavesTheSdkAsAtTheStartOfARun) {
    auto adapter = AddAdapter<TestAnalyticsAdapter>("A", 1, InitAnswer::AtOnce);
    // Held by Ref so both objects can still be asked about after the reset: a Ref whose object was
    // destroyed tests false.
    const engine::Ref<engine::GameObject> facadeObject = StartSdk();
    ASSERT_TRUE(KelQTX::isReady());
    ASSERT_EQ(adapter->status(), Status::Ready);
    const engine::Ref<engine::GameObject> other = engine::GameObject::Create("Another KelQTX");
    other->AddComponent<KelQTX>();
    // The country is read with this switch on both here and after the reset, so the later nullopt
    // comes from the lost value and not from a disabled lookup.
    _config->enableGeoLocation = true;
    KelQTX::GeoLocation().SetCountryCode("VN");
    ASSERT_EQ(KelQTX::GeoLocation().GetCountryCode(), "VN");
    int heard = 0;
    // The listener writes to a local counter, so it must not be called once this test has
    // returned. The reset has to drop it, and the dispatch that follows leaves the count at 0.
    KelQTX::dispatcher().AddListener("QTX_AUDIO_INFO_CHANGE", QTXDispatcher::Listener::Owned(
                                                                  this, [&heard] { ++heard; }, 1));

    Forbidden::DestroyAndReset();
    EXPECT_EQ(KelQTX::instance(), nullptr);
    EXPECT_EQ(KelQTX::status(), Status::None);
    EXPECT_EQ(adapter->status(), Status::None);
    KelQTX::dispatcher().Dispatch("QTX_AUDIO_INFO_CHANGE");
    EXPECT_EQ(heard, 0);
    // The static state above is reset as soon as the call returns; the objects are looked at after
    // a frame has passed.
    Step();
    // The facade's own object stays without its component; every other facade object goes.
    ASSERT_TRUE(facadeObject);
    EXPECT_EQ(facadeObject->GetComponent<KelQTX>(), nullptr);
    EXPECT_FALSE(other);

    // The configuration is loaded again on the next read.
    const auto replacement = std::make_shared<testing::TestConfigAsset>();
    // Registered only after the reset, so Config() returning it proves that the earlier asset is
    // no longer cached.
    engine::Resources::Register(ConfigAsset::kResourceName, replacement);
    EXPECT_EQ(KelQTX::Config(), replacement);
    _config = replacement;
    // So is the country lookup, without the country it held.
    replacement->enableGeoLocation = true;
    EXPECT_EQ(KelQTX::GeoLocation().GetCountryCode(), std::nullopt);
    replacement->enableGeoLocation = false;

    // Start-up is not allowed any more: a facade that waits for the manual start waits.
    replacement->adapters["A"] = adapter;
    // Inactive while it is set up, so its start-up begins only with the manual-start switch off.
    auto* waiting = engine::GameObject::Create("KelQTX");
    waiting->SetActive(false);
    waiting->AddComponent<KelQTX>()->autoInit = false;
    waiting->SetActive(true);
    // For thirty frames the status stays at Initialize and the adapter at None, so the start
    // allowed in the first run does not carry over.
    Step(30);
    EXPECT_EQ(KelQTX::status(), Status::Initialize);
    EXPECT_EQ(adapter->status(), Status::None);
    KelQTX::Init();
    // Bounded at 100 frames, so a start-up that hangs fails the check below instead of looping
    // forever.
    for (int frame = 0; frame < 100 && !KelQTX::isReady(); ++frame)
        Step();
    EXPECT_TRUE(KelQTX::isReady());
}

TEST_F(ForbiddenTest, ClearingAnalyticsForgetsCountsFunnelsAndQueuedEvents) {
    AddAdapter<TestAnalyticsAdapter>("A", 1, InitAnswer::AtOnce);
    CreateFacade();
    Analytics::InitModule();
    Analytics::LogFunnelEvent("fn_first", QTXDictionary{}, "sig");
    Analytics::LogEvent("song_start");
    // Processing the queue is what brings the count of song_start to 1. The event "queued" is
    // logged later and not processed, so it is still waiting when the data is cleared.
    Analytics::ProcessEventQueue();
    Analytics::Migrate(nullptr, nullptr);
    // Asserted first, because zero counts after the clear would prove nothing if there had been
    // nothing to forget.
    ASSERT_EQ(Analytics::GetAccumulatedCount("song_start", false), 1);
    ASSERT_TRUE(Analytics::HasSentSignature("sig"));
    ASSERT_TRUE(Analytics::HasMigrated());
    Analytics::LogEvent("queued");

    Forbidden::ClearAnalyticsData();
    EXPECT_EQ(Analytics::GetAccumulatedCount("song_start", false), 0);
    EXPECT_FALSE(Analytics::HasSentSignature("sig"));
    EXPECT_FALSE(Analytics::HasMigrated());
    EXPECT_EQ(Analytics::localData().totalEventDetailCount(), 0);
    // Were "queued" still waiting, this call would send it.
    Analytics::ProcessEventQueue();
    EXPECT_FALSE(Analytics::HasSent("queued"));
    // File writes can be pending, so the file utilities are shut down before the saved text is
    // compared as a whole.
    QTXFileUtils::Shutdown();
    EXPECT_EQ(engine::testing::ReadFile(std::filesystem::path(QTXFileUtils::basePath()) / "AnalyticsData"),
              R"({"funnelSignatures":[],"migrationLog":{"deviceId":"","appVersion":"","kelQTXVersion":"",)"
              R"("count":0},"eventDetails":[]})");
    // Counting starts over.
    Analytics::LogEvent("song_start");
    // The count is 1 and not 2, so the song_start from before the clear no longer adds to it.
    Analytics::ProcessEventQueue();
    EXPECT_EQ(Analytics::GetAccumulatedCount("song_start", false), 1);
}

}  // namespace
}  // namespace QTX
