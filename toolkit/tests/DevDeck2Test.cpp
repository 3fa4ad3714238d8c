/*
 * Tests how the root component starts, shows and hides its panel, and which switches reach the
 * rest of the program. The panel tests store their preferences first and then build the root,
 * because the start-up flag and the stored JSON are read while it wakes. Results are read back
 * from the GameConfig statics, the installed hooks, the preferences and the deck's gmData. That is
 * the panel's own object while the panel is shown and a default one while it is hidden.
 */
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

#include <gtest/gtest.h>

#include "platform/tests/support/LogCapture.h"
#include "toolkit/com.toolkit.devdeck/FirebasePresetEnvDebugView.h"
#include "toolkit/tests/DevDeck2TestRoot.h"

using namespace GameSettings;

namespace devdeck_testing {
namespace {

// Each switch is the opposite of its default: the light theme is normally on, so it is stored as
// false, and the others are stored as true. The adjacent literals are joined into one JSON text.
constexpr const char* kEverySwitchStored =
    R"({"isAllwayShowDevDeck":true,"isShowFPS":true,"isShowLogUI":true,"lightTheme":false,"spaceToDance":true,)"
    R"("spaceToCombo":true,"isAutoPlay":true,"debugBotMatchmaking":true,"debugScore":true,"debugDancer":true,)"
    R"("isEnabledFirebaseDebug":true,"skipAds":true,"isEnableAdTestSuite":true,"showDebugLogs":true,)"
    R"("songListId":"s2","dancerListId":"d2"})";

TEST_F(DevDeck2Test, WithoutTheStartUpFlagThePanelStaysHiddenAndNothingIsApplied) {
    engine::Prefs::SetString("GM_LOCAL_CACHE_DATA", kEverySwitchStored);
    const Switches before{0, true, true, true};
    before.Write();
    DevDeck2* deck = CreateRoot();
    ASSERT_TRUE(deck->editorDevDeck);
    EXPECT_FALSE(deck->editorDevDeck->gameObject()->activeSelf());
    EXPECT_FALSE(deck->editorDevDeck->inited);
    EXPECT_EQ(Switches::Read(), before);
    ASSERT_TRUE(deck->gmData);
    // Readers get an object of the deck's own, filled with defaults, although the panel was not
    // built.
    EXPECT_NE(deck->gmData, deck->editorDevDeck->gmData);
    EXPECT_EQ(deck->gmData->ToJson(), GMData().ToJson()) << "light theme on, every other switch off";
    // A missing key, rather than a stored 0, shows that the Firebase switch was not pushed at all.
    EXPECT_FALSE(engine::Prefs::HasKey(FirebasePresetEnvDebugView::FIREBASE_DEBUG_KEY_PREF));
}

TEST_F(DevDeck2Test, TheStartUpFlagOpensThePanelAndAppliesEveryStoredSwitchAtOnce) {
    engine::Prefs::SetInt(DevDeck2::Key, 1);
    engine::Prefs::SetString("GM_LOCAL_CACHE_DATA", kEverySwitchStored);
    std::vector<bool> overlay;
    // The hook and the ad adapter are installed before the root exists, since the switches are
    // applied during CreateRoot(); installed later, they would miss the call.
    BotMatchmakingDebugHook::Install([&overlay](bool visible) { overlay.push_back(visible); });
    const auto adapter = RegisterIronSource();

    DevDeck2* deck = CreateRoot();
    ASSERT_TRUE(deck->editorDevDeck->gameObject()->activeSelf());
    EXPECT_EQ(deck->gmData, deck->editorDevDeck->gmData) << "readers see the panel's live data";
    EXPECT_EQ(deck->gmData->songListId, "s2");
    // The stored lightTheme of false becomes theme 0, while the default of true gives theme 1 in
    // the tests below.
    EXPECT_EQ(Switches::Read(), (Switches{0, true, true, true}));
    EXPECT_TRUE(deck->graphyObj->activeSelf());
    EXPECT_TRUE(deck->reporter->gameObject()->activeSelf());
    EXPECT_TRUE(deck->reporter->show);
    // A single entry: the overlay was told once and not again.
    EXPECT_EQ(overlay, std::vector<bool>{true});
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt(FirebasePresetEnvDebugView::FIREBASE_DEBUG_KEY_PREF, -1), 1);
    EXPECT_TRUE(adapter->launchTestSuite);
    EXPECT_TRUE(adapter->validateIntegration);
}

TEST_F(DevDeck2Test, TheAlwaysShowToggleOpensThePanelAfterARestartWithItsSwitches) {
    engine::Prefs::SetInt(DevDeck2::Key, 1);
    DevDeck2* deck = CreateRoot();
    for (const char* label : {"AllWay Show DevDeck2", "SPACE TO COMBO", "IS AUTO PLAY"}) {
        auto* toggle = FindControl<Toolkit::DevDeck2::ToggleActionable>(*deck->editorDevDeck, label);
        ASSERT_NE(toggle, nullptr) << label;
        toggle->toggle->setIsOn(true);
    }
    EXPECT_TRUE(GameConfig::ComboAtSpace) << "a change applies at once";

    // A new process: everything in memory is gone, the preference file stays.
    engine::Object::Destroy(deck->gameObject());
    // Lets the engine finish the destruction, so the old root is gone before the next one is
    // built.
    Step();
    // Save() must come before Unload(), or the toggled values would be dropped with the copy in
    // memory.
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Unload();
    // GameConfig is static and outlives the root, so it is reset by hand. Without this, combo and
    // auto play would still be true from the first half, and the check after the restart would
    // prove nothing.
    const Switches defaults{1, false, false, false};
    defaults.Write();

    deck = CreateRoot();
    ASSERT_TRUE(deck->editorDevDeck->gameObject()->activeSelf());
    EXPECT_TRUE(deck->gmData->isAllwayShowDevDeck);
    EXPECT_EQ(Switches::Read(), (Switches{1, false, true, true}));
    auto* toggle = FindControl<Toolkit::DevDeck2::ToggleActionable>(*deck->editorDevDeck, "IS AUTO PLAY");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->toggle->isOn());
    // Turning it off again leaves the next start hidden.
    FindControl<Toolkit::DevDeck2::ToggleActionable>(*deck->editorDevDeck, "AllWay Show DevDeck2")
        ->toggle->setIsOn(false);
    EXPECT_EQ(engine::Prefs::GetInt(DevDeck2::Key, -1), 0);
}

TEST_F(DevDeck2Test, BuildingThePanelNeverRewritesTheStartUpFlag) {
    // The stored always-show switch disagrees with the flag: only a change of the toggle writes the flag.
    engine::Prefs::SetInt(DevDeck2::Key, 1);
    engine::Prefs::SetString("GM_LOCAL_CACHE_DATA", R"({"isAllwayShowDevDeck":false})");
    DevDeck2* deck = CreateRoot();
    // Confirms that the panel really was built, which is when a stray write of the flag would
    // happen.
    ASSERT_TRUE(deck->editorDevDeck->inited);
    EXPECT_EQ(engine::Prefs::GetInt(DevDeck2::Key, -1), 1);
}

TEST_F(DevDeck2Test, AMalformedStoredDocumentIsReportedAndKeptWhileThePanelUsesDefaults) {
    engine::testing::LogCapture log;
    engine::Prefs::SetInt(DevDeck2::Key, 1);
    // Cut off inside the word true, so parsing fails; the last check shows that the defaults are
    // not written over it.
    engine::Prefs::SetString("GM_LOCAL_CACHE_DATA", R"({"skipAds":tru)");
    DevDeck2* deck = CreateRoot();
    ASSERT_TRUE(deck->editorDevDeck->inited);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(deck->gmData->ToJson(), GMData().ToJson());
    EXPECT_EQ(Switches::Read(), (Switches{1, false, false, false}));
    EXPECT_EQ(engine::Prefs::GetString("GM_LOCAL_CACHE_DATA"), R"({"skipAds":tru)");
}

TEST_F(DevDeck2Test, HidingThePanelHandsReadersAFreshDefaultObject) {
    engine::Prefs::SetInt(DevDeck2::Key, 1);
    engine::Prefs::SetString("GM_LOCAL_CACHE_DATA", R"({"skipAds":true})");
    DevDeck2* deck = CreateRoot();
    // Kept to compare identities: hiding must swap gmData for another object, and showing must
    // bring this same one back.
    const auto live = deck->editorDevDeck->gmData;
    ASSERT_TRUE(deck->gmData->skipAds);

    deck->ActiveDevDeck2(false);
    EXPECT_FALSE(deck->editorDevDeck->gameObject()->activeSelf());
    EXPECT_NE(deck->gmData, live);
    EXPECT_FALSE(deck->gmData->skipAds);

    // Showing it again does not build or load it a second time.
    deck->ActiveDevDeck2(true);
    EXPECT_EQ(deck->gmData, live);
    EXPECT_TRUE(deck->gmData->skipAds);
}

TEST_F(DevDeck2Test, AskingWhetherARootExistsNeverCreatesOne) {
    engine::testing::LogCapture log;
    EXPECT_TRUE(DevDeck2::IsNull());
    // Asked twice, because a call that created a root as a side effect would only show in the next
    // answer.
    EXPECT_TRUE(DevDeck2::IsNull());
    DevDeck2* created = DevDeck2::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "[@DevDeck2]");
    EXPECT_FALSE(DevDeck2::IsNull());
    EXPECT_EQ(DevDeck2::Instance(), created);
    // A root made on demand has no panel; its readers keep default switches.
    created->ActiveDevDeck2(true);
    ASSERT_TRUE(created->gmData);
    EXPECT_TRUE(created->gmData->lightTheme);
    EXPECT_FALSE(created->gmData->isAutoPlay);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[DevDeck2] no panel to show"));
}

TEST_F(DevDeck2Test, TheNewestRootIsRegisteredAndTheNextOneTakesOverWhenItGoes) {
    // Both are bare roots made without the template, so only registration is under test. The first
    // is not added again after the second goes; it must still be known in order to take over.
    auto* first = engine::GameObject::Create("First")->AddComponent<DevDeck2>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<DevDeck2>();
    EXPECT_EQ(DevDeck2::Instance(), second);
    engine::Object::Destroy(second->gameObject());
    Step();
    EXPECT_FALSE(DevDeck2::IsNull());
    EXPECT_EQ(DevDeck2::Instance(), first);
    engine::Object::Destroy(first->gameObject());
    Step();
    EXPECT_TRUE(DevDeck2::IsNull());
}

TEST_F(DevDeck2Test, SwitchesWhoseTargetIsMissingDoNothing) {
    engine::testing::LogCapture log;
    DevDeck2* deck = DevDeck2::Instance();
    // A root made on demand has no FPS overlay and no log viewer. These two switches are ignored
    // without a warning, so the exact list below holds only the message about the missing hook.
    deck->ShowGraphyFPS(true);
    deck->ShowLogUIPanel(true);
    deck->DebugBotMatchmaking(true);
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              std::vector<std::string>{
                  "[DevDeck2] DebugBotMatchmaking: no bot-matchmaking debug view is installed"});
    bool shown = false;
    BotMatchmakingDebugHook::Install([&shown](bool visible) { shown = visible; });
    deck->DebugBotMatchmaking(true);
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace devdeck_testing
