/*
 * Pins down the developer deck's stored switches from three sides: the JSON document of GMData,
 * one callback run directly, and the built deck with its controls. The parameterized test operates
 * one control per case, then checks the live data, the stored document and a table of outward
 * effects. Preferences and GameConfig are shared state that Effects reads, so a snapshot taken
 * before the control is used separates its effect from the starting state. A new switch needs an
 * entry in the expected document and a ControlCase, and one in Effects when its callback does
 * something new.
 */
#include "toolkit/com.toolkit.devdeck/GMData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Storage/Prefs.h"

#include "toolkit/com.toolkit.devdeck/FirebasePresetEnvDebugView.h"
#include "toolkit/tests/DevDeck2TestRoot.h"

using namespace GameSettings;

namespace devdeck_testing {
namespace {

TEST(GMDataDocumentTest, TheStoredDocumentHasExactlyTheSwitchesInOrderWithTheirDefaults) {
    // ordered_json keeps keys in document order, where plain nlohmann::json sorts them, so
    // comparing the two dumps also fails when a switch is moved, added or dropped.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(GMData().ToJson());
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({
        "isAllwayShowDevDeck": false, "isShowFPS": false, "isShowLogUI": false, "lightTheme": true,
        "spaceToDance": false, "spaceToCombo": false, "isAutoPlay": false, "debugBotMatchmaking": false,
        "debugScore": false, "debugDancer": false, "isEnabledFirebaseDebug": false, "skipAds": false,
        "isEnableAdTestSuite": false, "showDebugLogs": false, "songListId": "", "dancerListId": ""})");
    EXPECT_EQ(document.dump(), expected.dump());
}

TEST(GMDataDocumentTest, ADocumentRestoresEveryFieldAndMissingKeysKeepTheirDefaults) {
    // The pointer starts null, so SetData has to create the object as well as fill it.
    std::shared_ptr<GMData> data;
    Toolkit::GMDataCacher::SetData(data, R"({"lightTheme":false,"skipAds":true,"dancerListId":"d7"})");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->lightTheme);
    EXPECT_TRUE(data->skipAds);
    EXPECT_EQ(data->dancerListId, "d7");
    EXPECT_FALSE(data->isShowFPS);
    EXPECT_TRUE(data->songListId.empty());
    std::shared_ptr<GMData> again;
    // Writing the restored data out and reading it into a second object must lose nothing,
    // including the fields that the short document left at their defaults.
    Toolkit::GMDataCacher::SetData(again, data->ToJson());
    EXPECT_EQ(again->ToJson(), data->ToJson());
}

TEST_F(DevDeck2Test, TheFirebaseSwitchWritesItsPreference) {
    GMData data;
    data.isEnabledFirebaseDebug = true;
    data.EnableFirebaseDebug();
    // The fallback of -1 tells a key that was never written apart from a stored 0.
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
    // Switched on while no adapter is registered, the callback must cope with finding none. The
    // toggle is then already on, so it goes off and on again below to run the callback with the
    // adapter present.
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

struct ControlCase {
    const char* label;
    const char* field;
    // What the control's callback visibly does; empty when the control only stores its value.
    const char* effect;
};

// Builds the deck with a recording overlay hook and a registered ad adapter, so that the callbacks
// leave traces which Effects can read back.
class GMDataControlTest : public DevDeck2Test, public ::testing::WithParamInterface<ControlCase> {
protected:
    // Every effect a switch can have, on or off.
    std::map<std::string, bool> Effects(const DevDeck2& deck) const {
        // Each entry reduces one outward effect to a bool, so two snapshots can be compared key by
        // key. The keys must match the effect strings of the ControlCase list.
        return {{"always show", engine::Prefs::GetInt(DevDeck2::Key) == 1},
                {"fps", deck.graphyObj->activeSelf()},
                {"logger", deck.reporter->gameObject()->activeSelf() && deck.reporter->show},
                {"light theme", GameConfig::ThemeId == 1},
                {"dance", GameConfig::DanceAtSpace},
                {"combo", GameConfig::ComboAtSpace},
                {"autoplay", GameConfig::IsAutoPlay},
                {"overlay", !overlay.empty() && overlay.back()},
                {"firebase", engine::Prefs::GetInt(FirebasePresetEnvDebugView::FIREBASE_DEBUG_KEY_PREF) == 1},
                {"ad test", adapter->launchTestSuite && adapter->validateIntegration}};
    }

    // The hook appends each visibility it is given; the last entry is the current state, and an
    // empty list counts as hidden.
    std::vector<bool> overlay;
    // Must be set before Effects runs, which dereferences it without a check.
    std::shared_ptr<AdTestSwitches> adapter;
};

TEST_P(GMDataControlTest, EachControlStoresItsFieldAndRunsOnlyItsOwnCallback) {
    const ControlCase& c = GetParam();
    BotMatchmakingDebugHook::Install([this](bool visible) { overlay.push_back(visible); });
    adapter = RegisterIronSource();
    DevDeck2* deck = CreateRoot();
    deck->ActiveDevDeck2(true);
    // Taken after the deck is built and active, so whatever building it changes is not counted
    // against the control.
    const std::map<std::string, bool> before = Effects(*deck);

    nlohmann::json expected;
    if (auto* toggle = FindControl<Toolkit::DevDeck2::ToggleActionable>(*deck->editorDevDeck, c.label)) {
        // Inverting the current state makes a real change whatever the default is: lightTheme
        // starts true and goes to false, skipAds starts false and goes to true.
        expected = !toggle->toggle->isOn();
        toggle->toggle->setIsOn(expected.get<bool>());
    } else {
        auto* input = FindControl<Toolkit::DevDeck2::InputFieldActionable>(*deck->editorDevDeck, c.label);
        ASSERT_NE(input, nullptr) << c.label;
        expected = "list-7";
        // The newline ends the input; the stored value is expected to be "list-7" without it.
        ASSERT_TRUE(input->inputField->Type("list-7\n"));
    }

    const auto document = nlohmann::json::parse(deck->gmData->ToJson());
    EXPECT_EQ(document.at(c.field), expected);
    const auto stored = nlohmann::json::parse(engine::Prefs::GetString("GM_LOCAL_CACHE_DATA"));
    EXPECT_EQ(stored.at(c.field), expected) << "stored at once";
    std::set<std::string> changed;
    // Collects the effects whose state differs from the snapshot. For "ENABLE FPS" just "fps" goes
    // from false to true, so the set is {"fps"}; a callback wired to the wrong switch would show
    // up as another name.
    for (const auto& [effect, on] : Effects(*deck))
        if (before.at(effect) != on) changed.insert(effect);
    // The first character of an empty effect string is the terminator, which is false, so such a
    // case expects an empty set.
    EXPECT_EQ(changed, *c.effect ? std::set<std::string>{c.effect} : std::set<std::string>{});
}

// One case for each of the sixteen keys in the document. Test names come from the field because
// labels contain spaces, which GoogleTest does not accept in a name.
INSTANTIATE_TEST_SUITE_P(
    Controls, GMDataControlTest,
    ::testing::Values(ControlCase{"AllWay Show DevDeck2", "isAllwayShowDevDeck", "always show"},
                      ControlCase{"ENABLE FPS", "isShowFPS", "fps"},
                      ControlCase{"ENABLE LOGGER UI", "isShowLogUI", "logger"},
                      ControlCase{"LIGHT THEME", "lightTheme", "light theme"},
                      ControlCase{"SPACE TO DANCE", "spaceToDance", "dance"},
                      ControlCase{"SPACE TO COMBO", "spaceToCombo", "combo"},
                      ControlCase{"IS AUTO PLAY", "isAutoPlay", "autoplay"},
                      ControlCase{"DEBUG BOT MATCHMAKING", "debugBotMatchmaking", "overlay"},
                      ControlCase{"DEBUG SCORE", "debugScore", ""},
                      ControlCase{"DEBUG DANCER", "debugDancer", ""},
                      ControlCase{"ENABLE FIREBASE DEBUG", "isEnabledFirebaseDebug", "firebase"},
                      ControlCase{"SKIP ADS", "skipAds", ""},
                      ControlCase{"ENABLE AD TEST SUITE", "isEnableAdTestSuite", "ad test"},
                      ControlCase{"SHOW DEBUG LOGS", "showDebugLogs", ""},
                      ControlCase{"Song List ID", "songListId", ""},
                      ControlCase{"Dancer List ID", "dancerListId", ""}),
    [](const auto& info) { return std::string(info.param.field); });

}  // namespace
}  // namespace devdeck_testing
