/*
 * Checks how a start-up step applies remote configuration to a shared document, and how it starts
 * the live-content tests named in the fetched JSON. ExternalABTestSetup keeps the keys that carry
 * the prefix and looks each live-content test up among them. When a BalancyInitializer is
 * attached, it first waits for that step's result. The document is static and the client is
 * shared, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Core/GameObject.h"
#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "startup/Init/FirebaseRemoteConfigInitializer.h"

using namespace GameSettings;
using namespace Startup;
using Startup::Initializer;

namespace {

class FirebaseRemoteConfigInitializerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::OutsideServices::Reset();
        step = engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigInitializer>();
    }
    void TearDown() override {
        RemoteConfigDocument::FirebaseConfig = FirebaseConfig{};
        engine::OutsideServices::Reset();
        EngineTest::TearDown();
    }
    // Live content with these tests, each with variants "variantA" and "variantB".
    static void Tests(std::initializer_list<const char*> names) {
        engine::LiveOpsService::Settings settings;
        for (const char* name : names)
            settings.abTests.push_back({name, {{"variantA"}, {"variantB"}}});
        engine::OutsideServices::LiveOps()->Configure(std::move(settings));
    }
    static std::vector<engine::LiveOpsService::StartedTest> Started() {
        return engine::OutsideServices::LiveOps()->startedTests();
    }

    FirebaseRemoteConfigInitializer* step = nullptr;
    engine::testing::LogCapture log;
};

TEST_F(FirebaseRemoteConfigInitializerTest, AppliesToTheDocumentEveryLayerReads) {
    EXPECT_STREQ(FirebaseRemoteConfigInitializer::AB_TEST_PREFIX, "ABTest_");
    // Equal addresses show that both names mean one object, so a change made through the step is
    // seen by readers of the document without a copy.
    EXPECT_EQ(&FirebaseRemoteConfigInitializer::FirebaseConfig, &RemoteConfigDocument::FirebaseConfig);

    ASSERT_TRUE(FirebaseRemoteConfigInitializer::FirebaseConfig.Overwrite(R"({"song_list_id":"summer"})"));
    EXPECT_EQ(RemoteConfigDocument::FirebaseConfig.song_list_id, "summer");
}

TEST_F(FirebaseRemoteConfigInitializerTest, NoFetchedMapKeepsTheDefaults) {
    // No map has been fetched, so the document has to keep its built-in values, with ads and
    // review mode off.
    step->OnAdapterCallBack(FirebaseRemoteConfigInitializer::RemoteConfigSource::None);
    const auto& config = RemoteConfigDocument::FirebaseConfig;
    EXPECT_EQ(config.song_list_id, "main");
    EXPECT_EQ(config.dancer_list_id, "main");
    EXPECT_FALSE(config.app_review_status);
    EXPECT_FALSE(config.interstitial_ads_config.is_ad_enabled);
    EXPECT_TRUE(
        log.Contains("[FirebaseRemoteConfigInitializer] OnAdapterCallBack | fireBaseRemoteJson |None: "));
}

TEST_F(FirebaseRemoteConfigInitializerTest, APrefixedKeyStartsItsTestWithTheVariantInAnyLetterCase) {
    Tests({"ABTest_X", "X", "ABTest_Y", "ABTest_Z"});
    // Of the four keys two have the prefix, ABTest_X and ABTest_Y, hence the count of 2. VARIANTb
    // matches variantB, and the test starts with the live content's spelling. ABTest_Y names an
    // unknown variant and is not started. X has a key, but without the prefix it does not count,
    // and ABTest_Z has none.
    auto setup = step->ExternalABTestSetup(
        R"({"ABTest_X":"VARIANTb","X":"variantA","ABTest_Y":"variantC","song_list_id":"main"})");
    ASSERT_TRUE(setup.IsCompletedSuccessfully());
    const std::vector<engine::LiveOpsService::StartedTest> expected{{"ABTest_X", "variantB"}};
    EXPECT_EQ(Started(), expected);
    EXPECT_TRUE(log.Contains("[FirebaseRemoteConfigInitializer] AB Test Map Count = 2"));
    EXPECT_TRUE(log.Contains("Start AB Test Name = ABTest_X with Variant = variantB"));
    EXPECT_TRUE(log.Contains("AB Test Name = X is not found in Firebase.")) << "no prefix, no match";
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Variant Name = variantC is not found in AB Test Name = ABTest_Y"));
    EXPECT_TRUE(log.Contains("AB Test Name = ABTest_Z is not found in Firebase."));
}

TEST_F(FirebaseRemoteConfigInitializerTest, TheTestsWaitForTheLiveContentResultAndGoOnAfterAFailure) {
    Tests({"ABTest_X"});
    engine::LiveOpsService::Settings settings = {};
    settings.readyAnswer = engine::LiveOpsService::ReadyAnswer::Failure;
    settings.readyDelaySeconds = 0.5;
    settings.readinessSignalSeconds = {};
    // The tests set at the top are read back and put into the new settings, so that this second
    // Configure still offers them.
    settings.abTests = engine::OutsideServices::LiveOps()->GetAbTests();
    engine::OutsideServices::LiveOps()->Configure(settings);
    auto* balancy = engine::GameObject::Create("Balancy")->AddComponent<BalancyInitializer>();
    balancy->_contentPath = tempFolder() / "missing.json";
    balancy->Setup([](Initializer*, bool) {}).Forget();
    // This link makes the setup wait. The other tests leave it unset, and there the setup
    // completes without a frame passing.
    step->_balancyInitializer = balancy;
    auto setup = step->ExternalABTestSetup(R"({"ABTest_X":"variantA"})");
    // At sixty frames a second, 10 frames end at 0.17 seconds, before the failed answer at 0.5; 30
    // more end at 0.67. The failure is logged as an error, yet the test is still started.
    Step(10);
    EXPECT_FALSE(setup.IsCompleted());
    EXPECT_TRUE(Started().empty());
    Step(30);
    EXPECT_TRUE(setup.IsCompleted());
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[FirebaseRemoteConfigInitializer] Balancy is not initialized successfully."));
    EXPECT_EQ(Started().size(), 1u);
}

TEST_F(FirebaseRemoteConfigInitializerTest, NoLiveContentTestsEndsTheSelection) {
    // No tests were configured on the client, so the key in the JSON has nothing to start and the
    // setup still ends successfully.
    EXPECT_TRUE(step->ExternalABTestSetup(R"({"ABTest_X":"variantA"})").IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("[Balancy]No AB Test Setup at Balancy."));
}

}  // namespace
