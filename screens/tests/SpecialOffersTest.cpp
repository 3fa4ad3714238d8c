/*
 * Checks how special offers appear in the teaser view, in the popup it opens and in the rows of
 * the shop page. The fixture supplies its own offers as content, opens the menu, and has helpers
 * to mount a teaser for a given offer and to buy an offer directly through the profile. Views take
 * up the state of their offer when they are enabled, so a test that changes the data afterwards
 * has to show the view again before it checks the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "profile/Profile/Shop/BuySpecialOfferTask.h"
#include "screens/Scene/Templates/ShopPageTemplate.h"
#include "screens/Scene/Templates/StarterPackOfferPopupTemplate.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Popups/StarterPackOfferPopup.h"
#include "screens/UI/Screens/SpecialOfferMiniView.h"
#include "screens/UI/Screens/SpecialOfferViewList.h"
#include "screens/tests/MenuPageTest.h"

namespace screens_testing {
namespace {

using LiveContent::ResourceType;
using Screens::SpecialOfferMiniView;
using Screens::SpecialOfferViewList;
using Screens::UiDriver;

// The starter pack: coins, gems and the Epic dancer mika; a gem pack without a dancer.
constexpr const char* kOffers = R"({
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "lina"}],
  "CoinResourceItem": [{"uid": "c100", "amount": 100, "type": 1}],
  "GemResourceItem": [{"uid": "g20", "amount": 20, "type": 2}],
  "DancerResourceItem": [{"uid": "dmika", "refDancer": "d2"}],
  "Dancer": [{"uid": "d1", "id": "lina", "name": "Lina", "resourceId": "Lina", "rarity": 1},
             {"uid": "d2", "id": "mika", "name": "Mika", "resourceId": "Mika", "rarity": 3}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d1", "d2"]}],
  "SpecialOffer": [{"uid": "so1", "id": "starter", "refRewards": ["c100", "dmika", "g20"]},
                   {"uid": "so2", "id": "gems_pack", "refRewards": ["g20"]}]
})";

class SpecialOffersTest : public MenuPageTest {
protected:
    const char* Content() const override { return kOffers; }
    void SetUp() override {
        MenuPageTest::SetUp();
        OpenMenu();
    }

    // The view is mounted before it has its offer id, so OnHomeEnable is called by hand once the
    // id is set; without that call it would not reflect the chosen offer.
    SpecialOfferMiniView* MiniView(const std::string& offerId) {
        engine::GameObject* object = Mount(Screens::StarterPackOfferPopupTemplate::MiniViewName);
        auto* view = object->GetComponent<SpecialOfferMiniView>();
        view->_offerId = offerId;
        view->OnHomeEnable();
        Settle();
        return view;
    }
    // Buys through the profile's shop without touching the UI. The purchase needs a couple of
    // steps to finish, and the offer id in the message tells which of several purchases failed.
    static void Buy(const std::string& offerId) {
        auto purchase = Profile::Instance()->Shop->BuySpecialOffer(offerId, "shop")->Proceed();
        Step(2);
        EXPECT_TRUE(purchase.IsCompletedSuccessfully()) << offerId;
    }
};

TEST_F(SpecialOffersTest, TheTeaserOpensItsPopupWithTheDancerAndEveryRewardByRarity) {
    SpecialOfferMiniView* view = MiniView("starter");
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(Node("KView/SpecialOfferMiniView/DancerIcon")["sprite"], "Mika");
    Tap("KView/SpecialOfferMiniView");
    ASSERT_EQ(TopPopup(), "StarterPackOfferPopup");
    const auto* popup =
        UiDriver::Find("KView/Popup/StarterPackOfferPopup")->GetComponent<Screens::StarterPackOfferPopup>();
    ASSERT_NE(popup->offer(), nullptr);
    EXPECT_EQ(popup->offer()->Id, "starter");
    EXPECT_EQ(Node("KView/Popup/StarterPackOfferPopup/Panel/Background")["sprite"], "starter_bg_epic");
    EXPECT_EQ(TextAt("KView/Popup/StarterPackOfferPopup/Panel/DancerName/Name"), "Mika");
    std::vector<LocalResourceItem> shown;
    // Despite its name, _otherRewards holds the dancer too. The content lists coins, dancer, gems,
    // while the popup must show dancer, gems, coins, so the expected order cannot come from the
    // content's own order.
    for (const auto& item : popup->_otherRewards->Items())
        shown.push_back(*item->Item);
    EXPECT_EQ(shown, (std::vector<LocalResourceItem>{LocalResourceItem(ResourceType::Dancer, "mika", 1),
                                                     LocalResourceItem(ResourceType::Gem, 20),
                                                     LocalResourceItem(ResourceType::Coin, 100)}));
}

TEST_F(SpecialOffersTest, AnOfferWithoutADancerLeavesTheDancerPicturesAsTheyWere) {
    SpecialOfferMiniView* view = MiniView("gems_pack");
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // A null sprite means that nothing was assigned. The offer is still valid: the teaser stays
    // visible and its popup opens with the single gem reward.
    EXPECT_TRUE(Node("KView/SpecialOfferMiniView/DancerIcon")["sprite"].is_null());
    Tap("KView/SpecialOfferMiniView");
    ASSERT_EQ(TopPopup(), "StarterPackOfferPopup");
    EXPECT_TRUE(Node("KView/Popup/StarterPackOfferPopup/Panel/Background")["sprite"].is_null());
    EXPECT_EQ(TextAt("KView/Popup/StarterPackOfferPopup/Panel/DancerName/Name"), "");
    const auto* popup =
        UiDriver::Find("KView/Popup/StarterPackOfferPopup")->GetComponent<Screens::StarterPackOfferPopup>();
    EXPECT_EQ(popup->_otherRewards->Items().size(), 1u);
}

TEST_F(SpecialOffersTest, TheTeaserHidesForABoughtOrMissingOfferAndNeedsAPopupToOpen) {
    SpecialOfferMiniView* missing = MiniView("nothing");
    EXPECT_FALSE(missing->gameObject()->activeSelf());

    // Bought before the teaser is mounted, so the view finds the purchase already made when it is
    // enabled.
    Buy("gems_pack");
    SpecialOfferMiniView* bought = MiniView("gems_pack");
    EXPECT_FALSE(bought->gameObject()->activeSelf());
    // Called directly, since a hidden view cannot be reached by a tap; even then no popup may
    // open.
    bought->OnClick();
    Settle();
    EXPECT_EQ(TopPopup(), "");

    SpecialOfferMiniView* silent = MiniView("starter");
    silent->_popupId.clear();
    // This test mounts several teasers, so the path is taken from the object itself instead of
    // being written out.
    Tap(UiDriver::PathOf(silent->gameObject()));
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(SpecialOffersTest, TheShopRowsFollowTheirOffersEachTimeTheyShow) {
    engine::GameObject* shop = Mount(Screens::ShopPageTemplate::Name);
    auto* list = UiDriver::Find("KView/ShopPage/Offers/Viewport/Content/SpecialOffers")
                     ->GetComponent<SpecialOfferViewList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->_items.size(), 2u);
    const std::string starter = "KView/ShopPage/Offers/Viewport/Content/SpecialOffers/starter";
    EXPECT_TRUE(ActiveAt(starter));
    EXPECT_EQ(Node(starter + "/DancerIcon")["sprite"], "Mika");
    EXPECT_EQ(list->_items[0].View->_rewards->Items().size(), 3u);

    // The same offer twice shows two rows; an unknown one is reported and hidden; a bought one hidden.
    list->_items.push_back({"starter", list->_items[1].View});
    // The entries are now starter on the first view, vanished on the second, and starter on the
    // second again. The last two share one view.
    list->_items[1].OfferId = "vanished";
    engine::testing::LogCapture logs;
    // No entry names gems_pack any more after the edits above, so this purchase takes no row away.
    Buy("gems_pack");
    // Hiding and showing the page makes the rows read their offers again; the edits and the
    // purchase have no checked effect before that.
    shop->SetActive(false);
    shop->SetActive(true);
    EXPECT_TRUE(logs.Contains("Special offer vanished not found"));
    EXPECT_TRUE(ActiveAt(starter));
    // The object keeps its old name but now shows the starter offer. The unknown entry hides the
    // shared view and the later starter entry shows it again, so the order of the entries decides
    // the outcome.
    EXPECT_TRUE(ActiveAt("KView/ShopPage/Offers/Viewport/Content/SpecialOffers/gems_pack"));
    EXPECT_EQ(list->_items[2].View->Offer->Id, "starter");
    std::vector<Keltonar::Vantrel::AppearableList::IAppearable*> appearing;
    list->GetAppearables(appearing);
    // Three entries give three appearables although there are only two views, so the shared view
    // counts twice.
    EXPECT_EQ(appearing.size(), 3u);

    // Both starter entries lose their offer at once and the third is still unknown, so no row is
    // left to appear.
    Buy("starter");
    shop->SetActive(false);
    shop->SetActive(true);
    EXPECT_FALSE(ActiveAt(starter));
    // Emptied first, so that the earlier three results cannot make the final check fail.
    appearing.clear();
    list->GetAppearables(appearing);
    EXPECT_TRUE(appearing.empty());
}

}  // namespace
}  // namespace screens_testing
