/*
 * Sample data and a sample panel for the builder tests, covering the annotation kinds and the
 * awkward cases. PanelData declares fields whose annotations name callbacks and option methods by
 * string, and TestPanel declares methods that become buttons or commands. The order of the
 * declarations matters: it sets the key order of the saved document and the order of the controls
 * that the tests compare. Callbacks leave counts and button methods leave text in calls, which is
 * how the tests see that they ran.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/com.toolkit.devdeck/Builder/GMDataCacher.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMembers.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMToUI.h"

namespace Toolkit::testing {

// Switches of every kind the builder handles, with callbacks that count their calls.
class PanelData : public GMDataCacher {
public:
    GM_DECLARE_MEMBERS(PanelData, GMDataCacher);

    bool isShowFPS = false;
    bool lightTheme = true;
    bool plainSwitch = false;
    std::string songListId;
    // A string on purpose: its toggle annotation does not fit, so the builder must refuse it.
    std::string wrongToggle;
    // Equal to the second entry of LevelOptions, so the drop-down starts at index 1.
    int32_t level = 2;
    float speed = 1.5f;
    std::string notShown = "kept";

    // The counters are left out of the member list below, so they are neither saved nor restored
    // and start at zero in each new data object.
    int fpsCalls = 0;
    int lightThemeCalls = 0;
    int speedCalls = 0;

    void isShowGraphyFPS() { ++fpsCalls; }
    void LightTheme() { ++lightThemeCalls; }
    void speedChanged() { ++speedCalls; }
    std::vector<int32_t> LevelOptions() const { return {1, 2, 3}; }

private:
    // Private and throwing: it checks both that a callback can be reached through its member
    // declaration and that its exception is caught.
    void plainSwitchChanged() { throw std::runtime_error("plain switch failed"); }
};

inline GM_MEMBERS(PanelData) {
    // callOnInit runs the callback during each build as well as on a change.
    GM_FIELD(isShowFPS,
             GMToogle({.label = "ENABLE FPS", .callbackMethod = "isShowGraphyFPS", .callOnInit = true}));
    GM_FIELD(lightTheme, GMToogle({.label = "LIGHT THEME", .callbackMethod = "LightTheme"}));
    GM_FIELD(plainSwitch, GMToogle({.callbackMethod = "plainSwitchChanged"}));
    GM_FIELD(songListId, GMInputField({.label = "Song List ID"}));
    GM_FIELD(wrongToggle, GMToogle({.label = "Wrong"}));
    GM_FIELD(level, GMDropdownOptions({.label = "Level", .validateMethod = "LevelOptions"}));
    GM_FIELD(speed, GMInputField({.label = "Speed", .callbackMethod = "speedChanged"}));
    // Without an annotation the field is saved with the document but gets no control.
    GM_FIELD(notShown);
    // The names given in callbackMethod and validateMethod are plain strings, so they must match
    // the methods declared here.
    GM_METHOD(isShowGraphyFPS);
    GM_METHOD(LightTheme);
    GM_METHOD(speedChanged);
    GM_METHOD(LevelOptions);
    GM_PRIVATE_METHOD(plainSwitchChanged);
}

// A panel whose methods mix both kinds and orders, and record their calls.
class TestPanel : public GMToUI<PanelData> {
public:
    GM_DECLARE_MEMBERS(TestPanel, GMToUI<PanelData>);

    std::vector<std::string> calls;

    void DoToggleShow() { calls.push_back("DoToggleShow"); }
    void Low() { calls.push_back("Low"); }
    void SetResolution(float scale) { calls.push_back("SetResolution " + std::to_string(scale)); }
    void High() { calls.push_back("High"); }
    void AddCoins(int32_t coins) { calls.push_back("AddCoins " + std::to_string(coins)); }
    void Greet(std::string name, int32_t times) {
        calls.push_back("Greet " + name + " " + std::to_string(times));
    }
    void Reset() { calls.push_back("Reset"); }
    void Fail() { throw std::runtime_error("boom"); }
    void Echo(int32_t value) { calls.push_back("Echo " + std::to_string(value)); }
};

inline GM_MEMBERS(TestPanel) {
    GM_METHOD(DoToggleShow);
    // Declared before High but with the lower order, so it must be listed after it.
    GM_METHOD(Low, GMButton({.order = 1}));
    GM_METHOD(SetResolution, GMCommand({.label = "Set Resolution"}), GMParameter("scale"));
    GM_METHOD(High, GMButton({.order = 5, .label = "High Button"}));
    GM_METHOD(AddCoins, GMCommand(), GMParameter("coins"));
    GM_METHOD(Greet, GMCommand(), GMParameter("name"), GMParameter("times", 3));
    GM_METHOD(Reset, GMCommand());
    GM_METHOD(Fail, GMButton());
    // The parameter is typed int32_t to match the argument of Echo; clicking the button records
    // "Echo 7".
    GM_METHOD(Echo, GMButton({.parameters = std::vector<engine::Payload>{int32_t{7}}}));
}

}  // namespace Toolkit::testing
