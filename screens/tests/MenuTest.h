/*
 * Gives menu tests a started profile, a fixed clock and a working network, and builds the menu
 * only when a test asks for it. SetUp loads whatever Content returns, so a derived fixture changes
 * the data by overriding that one method. Tests then act on the scene and read it back as JSON
 * from the UI driver, looked up by object path. TearDown clears the static state that the menu and
 * its views leave behind, which would otherwise reach the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Core/Prefab.h"
#include "platform/Serialization/JsonTypes.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/UI/TapToClose.h"
#include "profile/tests/ProfileHarness.h"
#include "screens/Scene/MenuScene.h"
#include "screens/Scene/UiDriver.h"
#include "screens/UI/Screens/ShopPage.h"
#include "startup/Helpers/NetworkConnectionChecker.h"
#include "view_framework/EventBus/KEventBus.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace screens_testing {

// Avatars and frames with and without a price, one dancer and song, a three-level career pass.
constexpr const char* kMenuContent = R"({
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "lina"},
                         {"uid": "dp2", "key": "ftue_profile_rename_song_ends", "value": "3"}],
  "CoinResourceItem": [{"uid": "c300", "amount": 300}],
  "Dancer": [{"uid": "d1", "id": "lina", "resourceId": "Lina", "rarity": 1}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d1"]}],
  "Song": [{"uid": "s1", "id": "1001"}],
  "SongList": [{"uid": "sl", "id": "main", "refSongs": ["s1"]}],
  "Avatar": [{"uid": "a1", "id": "av_paid", "refUnlockCost": ["c300"]}, {"uid": "a2", "id": "av_gift",
              "refUnlockCost": ["c300"]}, {"uid": "a3", "id": "av_free"}],
  "Frame": [{"uid": "f1", "id": "fr_paid", "refUnlockCost": ["c300"]}, {"uid": "f2", "id": "fr_free"}],
  "PassLevel": [{"uid": "l0", "requiredPoints": 100}, {"uid": "l1", "requiredPoints": 200},
                {"uid": "l2", "requiredPoints": 300}],
  "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["l0", "l1", "l2"]}]
})";

// A started player profile on that content, the network up, and the menu built on demand; the UI driver
// works on it by path.
class MenuTest : public profile_testing::ProfileHarness {
protected:
    static constexpr const char* kPopups = "KView/Popup/";
    static constexpr const char* kScreens = "KView/Screen/";

    void SetUp() override {
        ProfileHarness::SetUp();
        // Content has to be in place before StartProfile below, as the profile starts on it.
        Load(Content());
        // A fixed server time keeps time-dependent results the same from run to run.
        LiveContent::ServerClock::Set(1'700'000'000);
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StartProfile();
    }
    void TearDown() override {
        // The menu goes first, while the profile its views work on still exists.
        menu.reset();
        ProfileHarness::TearDown();
        Sorvane::UI::TapToClose::CloseMethod = nullptr;
        Keltonar::Vantrel::TransitionBase::ClearInfos();
        // Listeners are held statically, so one left over from this test's views could be called
        // during the next test.
        Keltonar::Vantrel::KEventBus::ClearAllListeners();
        Startup::NetworkConnectionChecker::OnNoInternet.Clear();
        Startup::NetworkConnectionChecker::OnInternetConnected.Clear();
        // Puts the shop's static fields back to the values tests start from; the home screen tests
        // check for "home" before their first click.
        Screens::ShopPage::EntrySurface = "home";
        Screens::ShopPage::ResourceToShow = LiveContent::ResourceType::None;
        engine::Prefabs::Clear();
    }

    // The live content the profile starts on.
    virtual const char* Content() const { return kMenuContent; }

    // Builds the menu and lets it wake and start.
    void BuildMenu(Screens::MenuScene::Settings settings = {}) {
        // Meant for one call per test: on a second, the new scene would be built while the old one
        // is still alive, because the old one is freed only by the assignment.
        menu = std::make_unique<Screens::MenuScene>(std::move(settings));
        Step();
    }

    // Builds the menu showing the loading screen, as a screen is always shown under the popups.
    void OpenMenu(Screens::MenuScene::Settings settings = {}) {
        BuildMenu(std::move(settings));
        Keltonar::Vantrel::KView::Goto("LoadingScreen");
        Step();
    }

    // Goes through the current profile at every call instead of keeping a reference; valid only
    // once SetUp has started the profile.
    ProgressionSection& progression() { return *Profile::Instance()->Progression; }

    // One object's entry of the driver's dump.
    static engine::Json Node(std::string_view path) {
        const engine::Json dump = Screens::UiDriver::Dump(path);
        // The first entry of the dump is the object at the path itself. A path that matches
        // nothing gives a null Json, on which contains is false, so the readers below need no
        // check of their own.
        return dump.is_array() && !dump.empty() ? dump.front() : engine::Json();
    }
    static std::string TextAt(std::string_view path) {
        const engine::Json node = Node(path);
        // The marker text makes a wrong path or an object without text show up in the failure
        // message, where an empty string could pass for an empty label.
        return node.contains("text") ? node["text"].get<std::string>() : std::string("<no text>");
    }
    static bool ActiveAt(std::string_view path) {
        const engine::Json node = Node(path);
        // A missing object counts as inactive, so a false result does not prove that the path
        // exists.
        return node.contains("active") && node["active"].get<bool>();
    }
    static bool InteractableAt(std::string_view path) {
        const engine::Json node = Node(path);
        return node.contains("interactable") && node["interactable"].get<bool>();
    }

    // The parameters of every analytics event of that name sent so far, as text.
    std::vector<std::vector<startup_test::Param>> SentNamed(const std::string& name) const {
        std::vector<std::vector<startup_test::Param>> found;
        for (const auto& event : Sent()) {
            // Copies the parameters in the order of sending, so the result stays valid if more
            // events are sent later.
            if (event.name == name) found.push_back(event.params);
        }
        return found;
    }
    static std::string ParamOf(const std::vector<startup_test::Param>& params, const std::string& key) {
        for (const auto& [name, value] : params) {
            if (name == key) return value;
        }
        // Keeps an absent parameter distinct from one that was sent with an empty value.
        return "<missing>";
    }
    static int ToastsSaying(const std::string& text) {
        int count = 0;
        for (const auto& node : Screens::UiDriver::Dump("KView/Toasts"))
            count += node.contains("text") && node["text"] == text ? 1 : 0;
        return count;
    }

    // Null until BuildMenu or OpenMenu runs.
    std::unique_ptr<Screens::MenuScene> menu;
};

}  // namespace screens_testing
