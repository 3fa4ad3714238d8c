/*
 * Checks the dancer page against a small catalogue: cell order, preview by tap, buying, equipping,
 * the shared showcase and the debug bot button. A test prepares progress or balance, mounts the
 * page through Open, taps nodes by path, then reads back cell states, popups, toasts, logged
 * events and inventory. Cells are looked up by dancer id, so the tap tests do not depend on where
 * the sort puts a cell. Starting progress is set before Open, so the first order and selection
 * already rest on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "screens/Scene/Templates/DancersPageTemplate.h"
#include "screens/UI/Screens/DancersPage.h"
#include "screens/UI/Showcase/CharacterChamber.h"
#include "screens/tests/MenuPageTest.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

namespace screens_testing {
namespace {

using LiveContent::ResourceType;
using Screens::DancersPage;
using Screens::UiDriver;

// Free lina (Common, the default); locked Commons priced 100 gems, 500 coins and 100 coins in that content
// order; a locked Epic; a free Rare; a dancer without a model.
constexpr const char* kDancers = R"({
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "lina"}],
  "CoinResourceItem": [{"uid": "c100", "amount": 100, "type": 1}, {"uid": "c500", "amount": 500, "type": 1},
                       {"uid": "c900", "amount": 900, "type": 1}],
  "GemResourceItem": [{"uid": "g100", "amount": 100, "type": 2}],
  "Dancer": [{"uid": "d1", "id": "lina", "name": "Lina", "resourceId": "Lina", "rarity": 1},
             {"uid": "d2", "id": "gem100", "name": "Gem", "resourceId": "Gem", "rarity": 1,
              "refUnlockCost": ["g100"]},
             {"uid": "d3", "id": "coin500", "name": "Coin Five", "resourceId": "CoinFive", "rarity": 1,
              "refUnlockCost": ["c500"]},
             {"uid": "d4", "id": "coin100", "name": "Coin One", "resourceId": "CoinOne", "rarity": 1,
              "refUnlockCost": ["c100"]},
             {"uid": "d5", "id": "epic", "name": "Epic", "resourceId": "Epic", "rarity": 3,
              "refUnlockCost": ["c900"]},
             {"uid": "d6", "id": "rare", "name": "Rare", "resourceId": "Rare", "rarity": 2},
             {"uid": "d7", "id": "ghost", "name": "Ghost", "resourceId": "", "rarity": 4}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d1", "d2", "d3", "d4", "d5", "d6", "d7"]}]
})";

// Ends in a slash so that child names can be appended directly; the same text also serves as the
// path of the page node itself in StateAt.
constexpr const char* kPage = "KView/DancersPage/";

class DancersPageTest : public MenuPageTest {
protected:
    // The orders, prices and names expected below all come from this catalogue, so a change to it
    // has to be carried through to the tests.
    const char* Content() const override { return kDancers; }
    // The menu is opened here but the page is not: each test mounts it after making its own
    // changes to progress, balance or the debug switch.
    void SetUp() override {
        MenuPageTest::SetUp();
        OpenMenu();
    }
    void TearDown() override {
        // BotDancer1 is static and would outlive the test that writes "epic" to it, so it is
        // emptied after every test.
        GameSettings::GameConfig::BotDancer1.clear();
        MenuPageTest::TearDown();
    }

    // Gives null when the page could not be mounted or carries no DancersPage, which is why
    // callers assert on the result before using it.
    DancersPage* Open() {
        engine::GameObject* page = Mount(Screens::DancersPageTemplate::Name);
        return page ? page->GetComponent<DancersPage>() : nullptr;
    }
    // Reads the ids in the order of the list's items, so comparing the result checks the sort and
    // also which dancers got a cell.
    static std::vector<std::string> CellIds(const DancersPage& page) {
        std::vector<std::string> ids;
        for (const auto& cell : page._dancerViewList->Items())
            ids.push_back(cell->Dancer->Id);
        return ids;
    }
    static std::string CellPath(const DancersPage& page, const std::string& dancerId) {
        for (const auto& cell : page._dancerViewList->Items())
            if (cell->Dancer->Id == dancerId) return UiDriver::PathOf(cell->gameObject());
        // A marker text instead of an empty one makes a missing cell recognisable in a failure
        // message.
        return "<no cell>";
    }
};

TEST_F(DancersPageTest, TheEquippedDancerLeadsThenOwnedThenRarityThenCoinsBeforeGemsByPrice) {
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    // lina leads as the equipped dancer although she is Common. rare has no cost and so counts as
    // owned, ahead of the locked epic. The three locked Commons follow: 100 coins, 500 coins, then
    // 100 gems, so currency is compared before price. ghost has no resourceId and gets no cell.
    EXPECT_EQ(CellIds(*page),
              (std::vector<std::string>{"lina", "rare", "epic", "coin100", "coin500", "gem100"}));
    EXPECT_EQ(StateAt(CellPath(*page, "lina")), "Equipped");
    EXPECT_EQ(StateAt(CellPath(*page, "rare")), "Unlocked");
    EXPECT_EQ(StateAt(CellPath(*page, "gem100")), "Locked");
    EXPECT_EQ(page->_dancerViewList->SelectedItem()->Dancer->Id, "lina");
}

TEST_F(DancersPageTest, ALockedCommonEquippedDancerStillHeadsTheList) {
    // Only the current dancer is changed; gem100 is not unlocked, so it is equipped and locked at
    // once. This has to happen before Open, which builds the list.
    progression().CurrentDancer = "gem100";
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    // lina is no longer equipped and falls back among the owned dancers, behind rare because Rare
    // ranks above Common. The remaining locked ones keep their order.
    EXPECT_EQ(CellIds(*page),
              (std::vector<std::string>{"gem100", "rare", "lina", "epic", "coin100", "coin500"}));
    // The page opens on the equipped dancer and takes its state from ownership, so being current
    // does not hide that it is locked.
    EXPECT_EQ(StateAt(kPage), "Locked");
}

TEST_F(DancersPageTest, OnlyTapsAfterTheFirstSelectionSendItemViews) {
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    // Opening the page already selects lina, yet that automatic selection must not be logged as an
    // item view; the opening itself is logged once as a screen view.
    EXPECT_TRUE(SentNamed("dancer_item_view").empty());
    EXPECT_EQ(SentNamed("dancer_screen_view").size(), 1u);
    Tap(CellPath(*page, "epic"));
    const auto views = SentNamed("dancer_item_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(ParamOf(views[0], "dancer_id"), "epic");
    EXPECT_EQ(ParamOf(views[0], "owned"), "false");
    EXPECT_EQ(ParamOf(views[0], "rarity"), "Epic");
    // In this catalogue the dancer's name and its rarity label are both "Epic"; this line checks
    // the name, the parameter above checks the rarity.
    EXPECT_EQ(TextAt(std::string(kPage) + "DancerName/Name"), "Epic");
    EXPECT_EQ(StateAt(kPage), "Locked");
    // Previewing a dancer who is not equipped offers the change button and hides the mark. The
    // unlock test below sees the reverse once the dancer is equipped.
    EXPECT_TRUE(ActiveAt(std::string(kPage) + "ChangeButton"));
    EXPECT_FALSE(ActiveAt(std::string(kPage) + "SelectedMark"));
    // The previewed model hangs under the menu's shared chamber, not under the page.
    EXPECT_EQ(menu->characterChamber()->model()->transform()->parent(),
              menu->characterChamber()->_content.get());
}

TEST_F(DancersPageTest, AConfirmedUnlockSpendsEquipsAndSaysSo) {
    // Enough for the 500 coin dancer with 100 left over, so the spent amount can be told from an
    // emptied balance.
    SetBalance(ResourceType::Coin, 600);
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    Tap(CellPath(*page, "coin500"));
    Tap(std::string(kPage) + "UnlockButton");
    // The next steps use paths inside this popup, so the test stops here if another one, or none,
    // is on top.
    ASSERT_EQ(TopPopup(), "DancerUnlockConfirmPopup");
    EXPECT_EQ(TextAt("KView/Popup/DancerUnlockConfirmPopup/Panel/DancerName/Name"), "Coin Five");
    const auto opened = SentNamed("dancer_purchase_popup_open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(ParamOf(opened[0], "currency_type"), "coin");

    Tap("KView/Popup/DancerUnlockConfirmPopup/Panel/ConfirmButton");
    // 600 - 500 = 100: the price is taken once.
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), 100);
    EXPECT_TRUE(progression().IsDancerUnlocked("coin500"));
    // Confirming the purchase equips the dancer as well; no tap on ChangeButton is needed.
    EXPECT_EQ(progression().CurrentDancer, "coin500");
    EXPECT_EQ(ToastsSaying("Dancer changed"), 1);
    // Both cells are read on the page that was already open, so the purchase has to refresh the
    // new dancer's cell and the previous one's. lina loses "Equipped" but stays owned.
    EXPECT_EQ(StateAt(CellPath(*page, "coin500")), "Equipped");
    EXPECT_EQ(StateAt(CellPath(*page, "lina")), "Unlocked");
    EXPECT_EQ(StateAt(kPage), "Normal");
    EXPECT_TRUE(ActiveAt(std::string(kPage) + "SelectedMark"));
    EXPECT_FALSE(ActiveAt(std::string(kPage) + "ChangeButton"));
    EXPECT_EQ(SentNamed("dancer_purchase_confirm").size(), 1u);
    // The popup also closes after a confirm, and that close must not be logged as a cancel.
    EXPECT_TRUE(SentNamed("dancer_purchase_cancel").empty());
}

TEST_F(DancersPageTest, ClosingTheConfirmationWithBackLogsTheCancel) {
    SetBalance(ResourceType::Coin, 600);
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    Tap(CellPath(*page, "coin100"));
    Tap(std::string(kPage) + "UnlockButton");
    ASSERT_EQ(TopPopup(), "DancerUnlockConfirmPopup");
    // Leaves through the view stack's back step instead of a button in the popup, so the cancel
    // has to be logged on this way out too.
    Keltonar::Vantrel::KView::Back();
    Settle();
    EXPECT_EQ(TopPopup(), "");
    const auto cancels = SentNamed("dancer_purchase_cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(ParamOf(cancels[0], "dancer_id"), "coin100");
    // The 100 coin price was affordable, so an unchanged 600 shows that opening the confirmation
    // charges nothing.
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), 600);
    EXPECT_FALSE(progression().IsDancerUnlocked("coin100"));
}

TEST_F(DancersPageTest, TooFewCoinsOpenTheShortfallPopupAndLogTheAmounts) {
    // 120 would pay for coin100 but not for coin500, so the balance has to be compared with the
    // selected dancer's price.
    SetBalance(ResourceType::Coin, 120);
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    Tap(CellPath(*page, "coin500"));
    Tap(std::string(kPage) + "UnlockButton");
    EXPECT_EQ(TopPopup(), "InsufficientCurrencyPopup");
    const auto fails = SentNamed("dancer_purchase_fail");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(ParamOf(fails[0], "currency_type"), "coin");
    // Event parameters are compared as text: the full price and the balance held, not the missing
    // 380.
    EXPECT_EQ(ParamOf(fails[0], "required"), "500");
    EXPECT_EQ(ParamOf(fails[0], "available"), "120");
    // The shortfall popup takes the place of the confirmation, so no purchase popup is logged as
    // opened.
    EXPECT_TRUE(SentNamed("dancer_purchase_popup_open").empty());
}

TEST_F(DancersPageTest, AnOwnedDancerIsEquippedWithoutBuying) {
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    // rare has no refUnlockCost and is therefore owned from the start, without an unlock being
    // recorded by this test.
    Tap(CellPath(*page, "rare"));
    Tap(std::string(kPage) + "ChangeButton");
    EXPECT_EQ(progression().CurrentDancer, "rare");
    EXPECT_EQ(StateAt(CellPath(*page, "rare")), "Equipped");
    const auto selects = SentNamed("dancer_select");
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(ParamOf(selects[0], "rarity"), "Rare");
}

TEST_F(DancersPageTest, ShowingThePageSetsTheShopEntryAndSharesTheShowcase) {
    Screens::CharacterChamber* chamber = menu->characterChamber();
    ASSERT_NE(chamber, nullptr);
    // The chamber counts its users. Showing the page takes the count from 0 to 1 and turns the
    // content on; hiding it must give that one back, or the content would stay active behind other
    // screens.
    EXPECT_EQ(chamber->activationCount(), 0);
    engine::GameObject* page = Mount(Screens::DancersPageTemplate::Name);
    EXPECT_EQ(Screens::ShopPage::EntrySurface, "dancer");
    EXPECT_EQ(chamber->activationCount(), 1);
    EXPECT_TRUE(chamber->_content->gameObject()->activeInHierarchy());
    page->SetActive(false);
    EXPECT_EQ(chamber->activationCount(), 0);
    EXPECT_FALSE(chamber->_content->gameObject()->activeInHierarchy());
}

TEST_F(DancersPageTest, WithTheDebugSwitchOnTheSelectedDancerCanDanceForABot) {
    // Set before Open because the page decides on showing whether the bot button is there.
    DevDeck2::Instance()->gmData->debugDancer = true;
    DancersPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ActiveAt(std::string(kPage) + "BotDancer1Button"));
    Tap(CellPath(*page, "epic"));
    Tap(std::string(kPage) + "BotDancer1Button");
    // epic is locked and nothing was paid: giving a dancer to a bot does not ask for ownership.
    EXPECT_EQ(GameSettings::GameConfig::BotDancer1, "epic");
    EXPECT_EQ(ToastsSaying("Bot 1 dancer changed"), 1);
    DevDeck2::Instance()->gmData->debugDancer = false;
    // Switching the flag off does not by itself reach the open page; hiding and showing it again
    // makes it read the flag anew. Resetting it also keeps the button out of later tests.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_FALSE(ActiveAt(std::string(kPage) + "BotDancer1Button"));
}

}  // namespace
}  // namespace screens_testing
