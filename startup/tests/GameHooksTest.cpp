/*
 * Checks the hooks through which the debug panel and the shop reach the game's own services: the
 * confirmation popup, the test switches of the mediation adapter and the rewarded videos. Install
 * connects them before each test and Uninstall cuts them; the tests call a hook and look for the
 * effect at the other end. The adapter registry, the SDK statics, the resources and the prefabs
 * outlive a test, so TearDown undoes what was put there.
 */
#include "startup/Init/GameHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"
#include "profile/Profile/Shop/RewardedVideoAds.h"
#include "screens/UI/Popups/ConfirmPopup.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Utils/QTXReflection.h"
#include "startup/Adapters/IronSourceAdapter.h"
#include "toolkit/com.toolkit.devdeck/AdTestSuiteHook.h"
#include "toolkit/com.toolkit.devdeck/DevDeckConfirmHook.h"
#include "view_framework/Folder/TemplateAsset.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/KView/KViewLayer.h"

namespace {

using namespace Keltonar::Vantrel;

// The mediation adapter as the debug panel sees it: only its two test switches matter here.
class TestIronSourceAdapter final : public IronSourceAdapter {
public:
    void Init(std::function<void(bool)> onComplete) override { onComplete(true); }
    std::string GetServiceKey() override { return "app-key"; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    // A reference has to be returned and there is no ad engine to refer to; throwing makes a test
    // that gets here fail at once.
    QTX::AdLogic& interstitial() override { throw std::logic_error("no ad engines here"); }
    QTX::AdLogic& rewardVideo() override { throw std::logic_error("no ad engines here"); }
    void ShowBanner() override {}
    void HideBanner() override {}
    void SetUserId(const std::string&) override {}
};

class TestSdkConfig final : public QTX::ConfigAsset {
public:
    // Declared with the base type and registered by name, which leads the SDK from "IronSource" to
    // the adapter object.
    std::shared_ptr<QTX::Adapter2> IronSource;
};

class GameHooksTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameHooks::Install();
    }
    void TearDown() override {
        // A test may have called Uninstall already, so a second call has to be accepted.
        GameHooks::Uninstall();
        QTX::Adapter2::ResetRegistry();
        QTX::KelQTX::ResetStatics();
        engine::Resources::Register("KelQTXConfig", nullptr);
        engine::Prefabs::Clear();
        EngineTest::TearDown();
    }

    // Registers a mediation adapter the way start-up does.
    static std::shared_ptr<TestIronSourceAdapter> RegisterIronSource() {
        // Register is given just a name and a version, so the way to the adapter is laid first:
        // the field under that name, the adapter in the config and the config among the resources.
        QTX::QTXReflection::RegisterField("IronSource", &TestSdkConfig::IronSource);
        auto config = std::make_shared<TestSdkConfig>();
        auto adapter = std::make_shared<TestIronSourceAdapter>();
        config->IronSource = adapter;
        engine::Resources::Register("KelQTXConfig", config);
        // ASSERT_TRUE cannot stand here, because it returns without a value and this function
        // returns one.
        EXPECT_TRUE(QTX::Adapter2::Register("IronSource", "8.3.0"));
        return adapter;
    }

    // A menu showing the screen "Home", whose popup layer offers the confirmation popup; gives the screen
    // layer.
    static KViewLayer* BuildMenu() {
        for (const char* name : {"view.ConfirmPopup", "view.Home"}) {
            engine::Prefabs::Register(name, [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<KViewBaseView>();
            });
        }
        auto* root = engine::GameObject::Create("KView");
        // The root stays inactive while it is put together, so the view layers are assigned before
        // KView becomes active.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto* screen = KView::CreateRectTransform("Screen", root->transform())->AddComponent<KViewLayer>();
        screen->allowEmpty = true;
        screen->views->assets.emplace_back("Home", TemplateAsset::Create(engine::Prefab("view.Home")));
        auto* popup = KView::CreateRectTransform("Popup", root->transform())->AddComponent<KViewLayer>();
        popup->allowEmpty = true;
        popup->allowStack = true;
        popup->views->assets.emplace_back("ConfirmPopup",
                                          TemplateAsset::Create(engine::Prefab("view.ConfirmPopup")));
        root->AddComponent<KView>()->_viewLayers = {screen, popup};
        root->SetActive(true);
        KView::Goto("Home", {}, AnimFilter::None);
        return screen;
    }
};

TEST_F(GameHooksTest, TheDebugPanelsConfirmationOpensTheConfirmPopupOverTheCurrentScreen) {
    auto* screens = BuildMenu();
    int confirmed = 0;
    ASSERT_TRUE(DevDeckConfirmHook::Confirm("Clear Cache", "Sure?", "Clear", "Cancel", [&] { ++confirmed; }));
    ASSERT_EQ(KView::GetTopPopupId(), std::optional<std::string>("ConfirmPopup"));
    // These frames give the popup time to open before the screen layer is examined: a popup that
    // hid the screen would leave no visible view there.
    Step(60);
    EXPECT_EQ(screens->visibleViews().size(), 1u) << "shown over what is open, hiding nothing";
    // The popup's data carries the texts and the callbacks. OnConfirm is called by hand in place
    // of a button press, and confirmed going from 0 to 1 shows that the caller's own lambda is
    // behind it.
    const auto data = KView::GetTopPopup()->viewData.Get<std::shared_ptr<Screens::ConfirmPopup::Data>>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Title, "Clear Cache");
    EXPECT_EQ(data->Message, "Sure?");
    EXPECT_EQ(data->ConfirmButtonText, "Clear");
    EXPECT_EQ(data->CancelButtonText, "Cancel");
    EXPECT_FALSE(data->OnCancel) << "cancelling does nothing";
    ASSERT_TRUE(data->OnConfirm);
    data->OnConfirm();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(GameHooksTest, TheAdTestSwitchReachesTheRegisteredMediationAdapterOnly) {
    // Without a mediation adapter the switch changes nothing.
    AdTestSuiteHook::SetEnabled(true);
    // The adapter is registered after the first switch, so the switch is set again for it. One
    // switch drives both flags, on and off.
    const auto adapter = RegisterIronSource();
    AdTestSuiteHook::SetEnabled(true);
    EXPECT_TRUE(adapter->launchTestSuite);
    EXPECT_TRUE(adapter->validateIntegration);
    AdTestSuiteHook::SetEnabled(false);
    EXPECT_FALSE(adapter->launchTestSuite);
    EXPECT_FALSE(adapter->validateIntegration);
}

TEST_F(GameHooksTest, TheShopsRewardedVideosGoThroughTheAdLayer) {
    // App-review mode grants rewarded videos without an ad, which only the ad layer knows.
    GameSettings::RemoteConfigDocument::FirebaseConfig.app_review_status = true;
    auto granted = RewardedVideoAds::ShowRewardedVideo("shop", "free_1");
    // Reset before the assertions, because a failed ASSERT leaves the test and review mode would
    // stay on. The reward is already decided by then, as the completed task shows.
    GameSettings::RemoteConfigDocument::FirebaseConfig = GameSettings::FirebaseConfig();
    ASSERT_TRUE(granted.IsCompleted());
    EXPECT_TRUE(granted.Result());

    // With the hook gone the request still completes at once, with false, so a shop awaiting the
    // task is not left hanging.
    GameHooks::Uninstall();
    auto unhandled = RewardedVideoAds::ShowRewardedVideo("shop", "free_1");
    ASSERT_TRUE(unhandled.IsCompleted());
    EXPECT_FALSE(unhandled.Result());
}

}  // namespace
