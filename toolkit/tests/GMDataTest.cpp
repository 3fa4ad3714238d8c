#include "toolkit/com.toolkit.devdeck/GMData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "toolkit/com.toolkit.devdeck/FirebasePresetEnvDebugView.h"
#include "toolkit/tests/DevDeck2TestRoot.h"

namespace devdeck_testing {
namespace {

TEST(GMDataDocumentTest, TheStoredDocumentHasExactlyTheSwitchesInOrderWithTheirDefaults) {
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(GMData().ToJson());
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({
        "isAllwayShowDevDeck": false, "isShowFPS": false, "isShowLogUI": false, "lightTheme": true,
        "spaceToDance": false, "spaceToCombo": false, "isAutoPlay": false, "debugBotMatchmaking": false,
        "debugScore": false, "debugDancer": false, "isEnabledFirebaseDebug": false, "skipAds": false,
        "isEnableAdTestSuite": false, "showDebugLogs": false, "songListId": "", "dancerListId": ""})");
    EXPECT_EQ(document.dump(), expected.dump());
}

TEST(GMDataDocumentTest, ADocumentRestoresEveryFieldAndMissingKeysKeepTheirDefaults) {
    std::shared_ptr<GMData> data;
    Toolkit::GMDataCacher::SetData(data, R"({"lightTheme":false,"skipAds":true,"dancerListId":"d7"})");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->lightTheme);
    EXPECT_TRUE(data->skipAds);
    EXPECT_EQ(data->dancerListId, "d7");
    EXPECT_FALSE(data->isShowFPS);
    EXPECT_TRUE(data->songListId.empty());
    std::shared_ptr<GMData> again;
    Toolkit::GMDataCacher::SetData(again, data->ToJson());
    EXPECT_EQ(again->ToJson(), data->ToJson());
}

TEST_F(DevDeck2Test, TheFirebaseSwitchWritesItsPreference) {
    GMData data;
    data.isEnabledFirebaseDebug = true;
    data.EnableFirebaseDebug();
    EXPECT_EQ(engine::Prefs::GetInt(FirebasePresetEnvDebugView::FIREBASE_DEBUG_KEY_PREF, -1), 1);
    data.isEnabledFirebaseDebug = false;
    data.EnableFirebaseDebug();
    EXPECT_EQ(engine::Prefs::GetInt(FirebasePresetEnvDebugView::FIREBASE_DEBUG_KEY_PREF, -1), 0);
}

TEST_F(DevDeck2Test, TheAdTestSuiteToggleSetsBothAdapterFlags) {
    engine::Prefs::SetInt(DevDeck2::Key, 1);
    // Without a mediation adapter the switch changes nothing.
    EditorDevDeck* panel = CreateRoot()->editorDevDeck.get();
    auto* toggle = FindControl<Toolkit::DevDeck2::ToggleActionable>(*panel, "ENABLE AD TEST SUITE");
    ASSERT_NE(toggle, nullptr);
    toggle->toggle->setIsOn(true);
    const auto adapter = RegisterIronSource();
    toggle->toggle->setIsOn(false);
    toggle->toggle->setIsOn(true);
    EXPECT_TRUE(adapter->launchTestSuite);
    EXPECT_TRUE(adapter->validateIntegration);
    toggle->toggle->setIsOn(false);
    EXPECT_FALSE(adapter->launchTestSuite);
    EXPECT_FALSE(adapter->validateIntegration);
}

}  // namespace
}  // namespace devdeck_testing
