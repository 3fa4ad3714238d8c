/*
 * Ties each switch to a labelled control and, where one is named, to a callback that passes its
 * value on. Callback names are strings matching the methods registered at the end of the table.
 * Callbacks take no argument and read the field themselves, so a new value must be stored before
 * its callback runs.
 */
#include "toolkit/com.toolkit.devdeck/GMData.h"

#include "platform/Storage/Prefs.h"
#include "toolkit/com.toolkit.devdeck/AdTestSuiteHook.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"
#include "toolkit/com.toolkit.devdeck/FirebasePresetEnvDebugView.h"

GM_MEMBERS(GMData) {
    // The only control here without callOnInit. Its callback writes the preference that
    // DevDeck2::Awake reads to decide whether the panel starts active.
    GM_FIELD(isAllwayShowDevDeck,
             GMToogle({.label = "AllWay Show DevDeck2", .callbackMethod = "AllwayShowDevDeck"}));
    // The callback's name differs from the field's, so renaming the method means changing this
    // string as well as its GM_METHOD entry.
    GM_FIELD(isShowFPS,
             GMToogle({.label = "ENABLE FPS", .callbackMethod = "isShowGraphyFPS", .callOnInit = true}));
    GM_FIELD(
        isShowLogUI,
        GMToogle({.label = "ENABLE LOGGER UI", .callbackMethod = "isShowLogReporter", .callOnInit = true}));
    GM_FIELD(lightTheme,
             GMToogle({.label = "LIGHT THEME", .callbackMethod = "LightTheme", .callOnInit = true}));
    GM_FIELD(spaceToDance,
             GMToogle({.label = "SPACE TO DANCE", .callbackMethod = "SpaceToDance", .callOnInit = true}));
    GM_FIELD(spaceToCombo,
             GMToogle({.label = "SPACE TO COMBO", .callbackMethod = "SpaceToCombo", .callOnInit = true}));
    GM_FIELD(isAutoPlay,
             GMToogle({.label = "IS AUTO PLAY", .callbackMethod = "IsAutoPlay", .callOnInit = true}));
    GM_FIELD(debugBotMatchmaking, GMToogle({.label = "DEBUG BOT MATCHMAKING",
                                            .callbackMethod = "DebugBotMatchmaking",
                                            .callOnInit = true}));
    GM_FIELD(debugScore,
             GMToogle({.label = "DEBUG SCORE", .callbackMethod = "DebugScore", .callOnInit = true}));
    // No callback is named, so nothing is pushed from here: the value takes effect only where a
    // reader looks at it.
    GM_FIELD(debugDancer, GMToogle({.label = "DEBUG DANCER", .callOnInit = true}));
    GM_FIELD(isEnabledFirebaseDebug, GMToogle({.label = "ENABLE FIREBASE DEBUG",
                                               .callbackMethod = "EnableFirebaseDebug",
                                               .callOnInit = true}));
    GM_FIELD(skipAds, GMToogle({.label = "SKIP ADS", .callOnInit = true}));
    GM_FIELD(isEnableAdTestSuite, GMToogle({.label = "ENABLE AD TEST SUITE",
                                            .callbackMethod = "EnableAdTestSuite",
                                            .callOnInit = true}));
    GM_FIELD(showDebugLogs, GMToogle({.label = "SHOW DEBUG LOGS", .callOnInit = true}));
    GM_FIELD(songListId, GMInputField({.label = "Song List ID", .callOnInit = true}));
    GM_FIELD(dancerListId, GMInputField({.label = "Dancer List ID", .callOnInit = true}));
    GM_METHOD(AllwayShowDevDeck);
    GM_METHOD(isShowGraphyFPS);
    GM_METHOD(isShowLogReporter);
    GM_METHOD(LightTheme);
    GM_METHOD(SpaceToDance);
    GM_METHOD(SpaceToCombo);
    GM_METHOD(IsAutoPlay);
    GM_METHOD(DebugBotMatchmaking);
    GM_METHOD(DebugScore);
    GM_METHOD(EnableFirebaseDebug);
    // Uses the private variant because this method, unlike the other callbacks, is declared
    // private.
    GM_PRIVATE_METHOD(EnableAdTestSuite);
}

void GMData::AllwayShowDevDeck() {
    // Instance() creates a root when it finds none, so the callbacks that go through it need no
    // null check.
    DevDeck2::Instance()->SetAllwayShowGM(isAllwayShowDevDeck);
}

void GMData::isShowGraphyFPS() {
    // Has no visible effect on a root whose graphyObj is unset.
    DevDeck2::Instance()->ShowGraphyFPS(isShowFPS);
}

void GMData::isShowLogReporter() {
    DevDeck2::Instance()->ShowLogUIPanel(isShowLogUI);
}

void GMData::LightTheme() {
    // The field starts as true, so a default object selects ThemeId 1; false selects 0.
    DevDeck2::Instance()->LightTheme(lightTheme);
}

void GMData::SpaceToDance() {
    DevDeck2::Instance()->SpaceToDance(spaceToDance);
}

void GMData::SpaceToCombo() {
    DevDeck2::Instance()->SpaceToCombo(spaceToCombo);
}

void GMData::IsAutoPlay() {
    DevDeck2::Instance()->IsAutoPlay(isAutoPlay);
}

void GMData::DebugBotMatchmaking() {
    // With no debug view installed this ends in a logged warning, and the switch keeps its value.
    DevDeck2::Instance()->DebugBotMatchmaking(debugBotMatchmaking);
}

void GMData::EnableFirebaseDebug() {
    // Goes straight to the preferences, so it neither needs nor creates a DevDeck2 root.
    engine::Prefs::SetInt(FirebasePresetEnvDebugView::FIREBASE_DEBUG_KEY_PREF,
                          isEnabledFirebaseDebug ? 1 : 0);
}

void GMData::EnableAdTestSuite() {
    // The adapter reads its flags when it initialises, so a switch made after that does not affect
    // the instance already set up.
    AdTestSuiteHook::SetEnabled(isEnableAdTestSuite);
}
