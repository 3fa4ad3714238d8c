/*
 * Checks that each GoToScreen and ShowPopup operation opens the view of the right id and hands it
 * the right data. The fixture replaces the real views with bare ones, so only navigation is
 * exercised and no view logic can interfere. Two tables run the operations one after another on
 * the same menu, and the remaining tests look closer at default data, popup records and the case
 * where the view root is gone. Data is read from the payload that the view layer keeps for the
 * current screen or popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/UI/RectTransform.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/PopupIds.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/ScreenIds.h"
#include "screens/tests/MenuTest.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace screens_testing {
namespace {

using Keltonar::Vantrel::KView;
using namespace Screens;

// A bare view: enough to be shown and to carry its data.
void BareView(engine::GameObject& root, const MenuAssets&) {
    // Every id uses this same builder, so views differ only by the id they are registered under.
    UiBuilder::ViewRoot(root);
    root.AddComponent<Keltonar::Vantrel::KViewBaseView>();
}

// A menu that has a bare view for every screen and popup id, and whose screen layer may be left empty,
// so that an unstacked popup shows by hiding the screen.
class NavigationTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        MenuScene::Settings settings;
        // Drops the default views, so the lists below are the only registrations and no id is
        // registered twice.
        settings.views.clear();
        for (const char* id : {ScreenIds::CareerPassScreen, ScreenIds::FindMatchScreen,
                               ScreenIds::FTUECongratsScreen, ScreenIds::FTUESelectCharacterScreen,
                               ScreenIds::GameScreen, ScreenIds::HomeScreen, ScreenIds::LoadingScreen})
            settings.views.push_back({id, MenuLayer::Screen, &BareView});
        for (const char* id :
             {PopupIds::CoinOfferConfirmPopup, PopupIds::ConfirmPopup, PopupIds::DancerUnlockConfirmPopup,
              PopupIds::GameResultPopup, PopupIds::InsufficientCurrencyPopup, PopupIds::NetworkPopup,
              PopupIds::RenamePopup, PopupIds::RewardsPopup, PopupIds::SongListPopup,
              PopupIds::SongUnlockPopup, PopupIds::StarterPackOfferPopup, PopupIds::UserProfilePopup})
            settings.views.push_back({id, MenuLayer::Popup, &BareView});
        settings.screensMayBeEmpty = true;
        // BuildMenu rather than OpenMenu, so a test begins with no screen shown.
        BuildMenu(std::move(settings));
    }

    // Needs an open popup: the result of GetTopPopup is dereferenced unchecked.
    static engine::Payload TopPopupData() { return KView::GetTopPopup()->viewData; }
    // Gives an empty payload when no screen is current, but the view root must exist, since the
    // layer pointer itself is not checked.
    static engine::Payload ScreenData() {
        return menu_screen()->currentDetail ? menu_screen()->currentDetail->viewData : engine::Payload();
    }
    // GetLayer hands its result back through the reference argument; layer stays null if it finds
    // nothing.
    static Keltonar::Vantrel::KViewLayer* menu_screen() {
        KViewLayer* layer = nullptr;
        KView::instance()->GetLayer(KView::LAYER_SCREEN, layer);
        return layer;
    }
    using KViewLayer = Keltonar::Vantrel::KViewLayer;
};

TEST_F(NavigationTest, EachScreenOperationShowsItsClassNamedScreenWithItsData) {
    auto career = std::make_shared<CareerPassScreen::Data>();
    auto findMatch = std::make_shared<FindMatchScreen::Data>();
    auto select = std::make_shared<FTUESelectCharacterScreen::Data>();
    auto game = std::make_shared<GameScreen::Data>();
    game->SongName = "Song";
    // An empty payload in a row means that the screen is opened without data, and the loop then
    // expects none. Rows run in order, each replacing the screen of the row before.
    const struct {
        std::function<void()> go;
        const char* id;
        engine::Payload data;
    } cases[] = {
        {[&] { GoToScreen::CareerPass(career); }, "CareerPassScreen", career},
        {[&] { GoToScreen::FindMatch(findMatch); }, "FindMatchScreen", findMatch},
        {[&] { GoToScreen::FTUESelectCharacter(select); }, "FTUESelectCharacterScreen", select},
        {[&] { GoToScreen::Game(game); }, "GameScreen", game},
        {[] { GoToScreen::Home(); }, "HomeScreen", {}},
        {[] { GoToScreen::Loading(); }, "LoadingScreen", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        c.go();
        Step();
        EXPECT_EQ(KView::GetMainLayerCurrentViewId(), std::optional<std::string>(c.id));
        EXPECT_TRUE(ActiveAt(std::string(kScreens) + c.id));
        if (c.data.isObject()) {
            ASSERT_TRUE(ScreenData().isObject());
            // Compares only the type of the payload, which is enough to catch a screen being given
            // another screen's data record.
            EXPECT_EQ(ScreenData().type(), c.data.type());
        } else {
            EXPECT_TRUE(ScreenData().empty());
        }
    }
    EXPECT_EQ(CareerPassScreen::Data().PassId, "main_career_pass");
}

// Passing null does not leave the screen without data: a filled record takes its place, so the
// view can rely on having one.
TEST_F(NavigationTest, TheCongratulationScreenWithoutDataGetsTheDefaultTextsAndRewards) {
    GoToScreen::FTUECongrats(nullptr);
    Step();
    ASSERT_EQ(KView::GetMainLayerCurrentViewId(), std::optional<std::string>("FTUECongratsScreen"));
    const auto data = ScreenData().Get<std::shared_ptr<FTUECongratsScreen::Data>>();
    // The fields are read through this pointer next, so a missing record must end the test here.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Title, "Senior Idol");
    EXPECT_EQ(data->Description,
              "These are your debut rewards. Let's start your first performance on stage!");
    EXPECT_EQ(data->Rewards,
              (std::vector<LocalResourceItem>{LocalResourceItem(LiveContent::ResourceType::Coin, 200),
                                              LocalResourceItem(LiveContent::ResourceType::Exp, 20)}));
}

// The stacked column is the point of the table: true for Confirm, Rename and UserProfile, false
// for the rest. Rewards appears twice because it can be called with a data record or with a plain
// list.
TEST_F(NavigationTest, EachPopupOperationShowsItsClassNamedPopupStackedOnlyForConfirmRenameAndProfile) {
    auto offer = std::make_shared<LiveContent::SpecialOffer>();
    offer->Id = "starter";
    const struct {
        std::function<void()> show;
        const char* id;
        bool stacked;
    } cases[] = {
        {[] { ShowPopup::CoinOfferConfirm(nullptr, [] {}); }, "CoinOfferConfirmPopup", false},
        {[] { ShowPopup::Confirm(std::make_shared<ConfirmPopup::Data>()); }, "ConfirmPopup", true},
        {[] { ShowPopup::DancerUnlockConfirm(nullptr, [] {}); }, "DancerUnlockConfirmPopup", false},
        {[] { ShowPopup::GameResult(std::make_shared<GameResultPopup::Data>()); }, "GameResultPopup", false},
        {[] { ShowPopup::InsufficientCurrency(LiveContent::ResourceType::Gem); }, "InsufficientCurrencyPopup",
         false},
        {[] { ShowPopup::Network([] { return engine::Task<bool>::FromResult(true); }); }, "NetworkPopup",
         false},
        {[] { ShowPopup::Rename(std::make_shared<RenamePopup::Data>()); }, "RenamePopup", true},
        {[] { ShowPopup::Rewards(std::make_shared<RewardsPopup::Data>()); }, "RewardsPopup", false},
        {[] { ShowPopup::Rewards(std::vector<LocalResourceItem>{}); }, "RewardsPopup", false},
        {[] { ShowPopup::SongList([] {}); }, "SongListPopup", false},
        {[] { ShowPopup::SongUnlock(nullptr, [] {}); }, "SongUnlockPopup", false},
        {[&] { ShowPopup::StarterPackOffer(offer); }, "StarterPackOfferPopup", false},
        {[] { ShowPopup::UserProfile(std::make_shared<UserProfilePopup::Data>()); }, "UserProfilePopup",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Each row starts from a shown screen; without it the main layer would be empty for
        // stacked popups too and the stacked check would mean nothing.
        GoToScreen::Home();
        Step();
        c.show();
        Step();
        EXPECT_EQ(KView::GetTopPopupId(), std::optional<std::string>(c.id));
        EXPECT_TRUE(ActiveAt(std::string(kPopups) + c.id));
        // An unstacked popup takes the screen's place; a stacked one shows over it.
        EXPECT_EQ(KView::GetMainLayerCurrentViewId().has_value(), c.stacked);
        // The popup is hidden and given 30 steps to leave, so the next row starts without it.
        KView::HidePopup();
        Step(30);
    }
}

TEST_F(NavigationTest, PopupsGetTheirOwnDataRecordsAndTheStarterPackItsOfferItself) {
    auto offer = std::make_shared<LiveContent::SpecialOffer>();
    offer->Id = "starter";
    ShowPopup::StarterPackOffer(offer);
    // Compares addresses, not contents: the popup must hold this very offer, not a copy or a
    // wrapping record.
    EXPECT_EQ(TopPopupData().Get<std::shared_ptr<LiveContent::SpecialOffer>>().get(), offer.get());

    bool confirmed = false;
    ShowPopup::DancerUnlockConfirm(BalancyDataBinding::GetDancer("lina"), [&] { confirmed = true; });
    // The data is read straight after the call, without a Step, so it has to be on the popup's
    // record by the time the operation returns. Earlier popups are not hidden first; each read
    // takes the newest one.
    const auto unlock = TopPopupData().Get<std::shared_ptr<DancerUnlockConfirmPopup::Data>>();
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->Dancer->Id, "lina");
    // Runs the stored callback as a confirm press would, proving that the caller's function
    // reached the record.
    unlock->OnConfirm();
    EXPECT_TRUE(confirmed);

    ShowPopup::InsufficientCurrency(LiveContent::ResourceType::Gem);
    EXPECT_EQ(TopPopupData().Get<std::shared_ptr<InsufficientCurrencyPopup::Data>>()->Type,
              LiveContent::ResourceType::Gem);
    ShowPopup::Rewards({LocalResourceItem(LiveContent::ResourceType::Coin, 5)});
    // The list overload wraps its items in a RewardsPopup::Data, so both ways of opening the popup
    // give the view the same type.
    EXPECT_EQ(TopPopupData().Get<std::shared_ptr<RewardsPopup::Data>>()->Rewards.size(), 1u);
}

TEST_F(NavigationTest, WithoutAViewRootNavigationDoesNothing) {
    engine::Object::Destroy(menu->view()->gameObject());
    // The destruction needs a frame before the static instance reads as empty.
    Step();
    ASSERT_FALSE(KView::instance());
    // With no instance to work on, both calls must return quietly, and the queries below must
    // report nothing instead of failing.
    GoToScreen::Home();
    ShowPopup::Confirm(std::make_shared<ConfirmPopup::Data>());
    EXPECT_FALSE(KView::GetTopPopupId());
    EXPECT_FALSE(KView::GetMainLayerCurrentViewId());
}

}  // namespace
}  // namespace screens_testing
