/*
 * Exercises the widgets that show what the player owns: the currency panels and user card of the
 * top bar, reward cells, prices, and the popup for too little currency. Most tests change the
 * inventory or the progression and then read the text, sprite or colour the widget took on,
 * without telling the widget itself. Requests for the shop travel as events on KEventBus, and the
 * fixture collects them so that a tap can be judged by what it asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/Records/MatchPlayerInfo.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/World.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "screens/Scene/Templates/CurrencyBarTemplate.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/UI/Common/ResourceItemView.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Toolbar/CurrencyBar.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "screens/tests/MenuTest.h"
#include "view_framework/EventBus/KEventBus.h"

namespace screens_testing {
namespace {

using Keltonar::Vantrel::KEventArgs;
using Keltonar::Vantrel::KEventBus;
using Keltonar::Vantrel::KView;
using LiveContent::ResourceType;
using Screens::ShopPage;
using Screens::ShowPopup;
using Screens::UiDriver;

constexpr const char* kCoins = "KView/TopBar/CoinPanel/Amount";
constexpr const char* kGems = "KView/TopBar/GemPanel/Amount";
constexpr const char* kCard = "KView/TopBar/UserBar/";

class CurrencyWidgetsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
        // Keeps the currency of each shop request in order of arrival, so a test can compare the
        // whole list and notice a doubled event. The KEventListener alias stands further down,
        // which is fine because member function bodies see the complete class.
        KEventBus::AddListener<ShopPage::ShowShopEvent>(KEventListener::Lambda([this](KEventArgs& args) {
            shopRequests.push_back(args.GetData<ShopPage::ShowShopEvent>()->Type);
        }));
    }
    using KEventListener = Keltonar::Vantrel::KEventListener;

    static InventorySection& Inventory() { return *Profile::Instance()->Inventory; }
    // Reaches the balance by adding or spending the difference, so widgets hear of it as of an
    // ordinary change. From 9999 to 12345 it adds 2346. Held is read once, so at most one branch
    // runs, and an equal amount changes nothing.
    static void SetBalance(ResourceType type, int32_t amount) {
        const int32_t held = Inventory().GetCurrency(type);
        if (amount > held) Inventory().Add(LocalResourceItem(type, amount - held));
        if (amount < held) Inventory().Spend(LocalResourceItem(type, held - amount));
    }

    std::vector<ResourceType> shopRequests;
};

TEST_F(CurrencyWidgetsTest, BalancesAreWrittenCompactly) {
    // Four digits are written plainly, five get a separator, and larger values are rounded to one
    // decimal: 123456 / 1000 is 123.456, shown as 123.5K, and 1234567 becomes 1.2M.
    const struct {
        int32_t balance;
        const char* shown;
    } cases[] = {{0, "0"}, {9999, "9999"}, {12345, "12,345"}, {123456, "123.5K"}, {1234567, "1.2M"}};
    for (const auto& c : cases) {
        SetBalance(ResourceType::Coin, c.balance);
        EXPECT_EQ(TextAt(kCoins), c.shown) << c.balance;
    }
}

TEST_F(CurrencyWidgetsTest, APanelFollowsOnlyItsOwnCurrency) {
    // Different amounts, so a panel that listened to the wrong currency would show the wrong
    // number.
    SetBalance(ResourceType::Coin, 40);
    SetBalance(ResourceType::Gem, 7);
    EXPECT_EQ(TextAt(kCoins), "40");
    EXPECT_EQ(TextAt(kGems), "7");
    EXPECT_EQ(Node("KView/TopBar/CoinPanel/Icon")["sprite"], "coin");
    EXPECT_EQ(Node("KView/TopBar/GemPanel/Icon")["sprite"], "gem");
}

TEST_F(CurrencyWidgetsTest, PanelsAndTheCardCatchUpWithChangesMadeWhileTheyWereDisabled) {
    // A match's rewards arrive while the menu is switched off.
    menu->currencyBar()->gameObject()->SetActive(false);
    SetBalance(ResourceType::Coin, 500);
    progression().UserName = "Renamed";
    progression().UserAvatar = "av_gift";
    menu->currencyBar()->gameObject()->SetActive(true);
    // Read straight after enabling: the widgets take the current values when they wake again and
    // do not rely on the changes they missed.
    EXPECT_EQ(TextAt(kCoins), "500");
    EXPECT_EQ(TextAt(std::string(kCard) + "Name"), "Renamed");
    EXPECT_EQ(Node(std::string(kCard) + "Avatar")["sprite"], "av_gift");
}

TEST_F(CurrencyWidgetsTest, TappingAPanelAsksForTheShopAtItsCurrency) {
    SetBalance(ResourceType::Coin, 120);
    SetBalance(ResourceType::Gem, 9);
    // Both fields are set to known values first, so the checks can tell the one the tap writes
    // (EntrySurface) from the one it leaves alone (ResourceToShow).
    ShopPage::ResourceToShow = ResourceType::None;
    ShopPage::EntrySurface = "home";
    ASSERT_TRUE(UiDriver::Tap("KView/TopBar/GemPanel"));
    EXPECT_EQ(shopRequests, std::vector<ResourceType>{ResourceType::Gem});
    EXPECT_EQ(ShopPage::EntrySurface, "currency_zone");
    EXPECT_EQ(ShopPage::ResourceToShow, ResourceType::None) << "the panel leaves the list to the event";
    const auto sent = SentNamed("home_click_currency_zone");
    ASSERT_EQ(sent.size(), 1u);
    // The currency is the one tapped, while both balances are reported whichever panel it was.
    EXPECT_EQ(ParamOf(sent[0], "currency_type"), "gem");
    EXPECT_EQ(ParamOf(sent[0], "coin_balance"), "120");
    EXPECT_EQ(ParamOf(sent[0], "gem_balance"), "9");
    EXPECT_EQ(ParamOf(sent[0], "user_current_level"), "1");
}

TEST_F(CurrencyWidgetsTest, TheCardShowsThePlayerAndFollowsTheCareerPass) {
    EXPECT_EQ(TextAt(std::string(kCard) + "Name"), progression().UserName);
    EXPECT_EQ(TextAt(std::string(kCard) + "Level"), "Lv. 1");
    EXPECT_EQ(Node(std::string(kCard) + "Avatar")["sprite"], "av_free");
    EXPECT_EQ(Node(std::string(kCard) + "Frame")["sprite"], "fr_free");
    // The first level takes 100 of the 150 points, which leaves 50 of 200 on the second. That is
    // the quarter-full bar checked below.
    Profile::Instance()->CareerPass->AddPoints("default", 150);
    EXPECT_EQ(TextAt(std::string(kCard) + "Level"), "Lv. 2");
    EXPECT_FLOAT_EQ(menu->currencyBar()->_userBar->_levelProgress->GetPercentage(), 50.0f / 200);
    // Changing the frame through progression reaches the card at once, without a Setup call.
    progression().SetFrame("fr_paid", "explore");
    EXPECT_EQ(Node(std::string(kCard) + "Frame")["sprite"], "fr_paid");
}

TEST_F(CurrencyWidgetsTest, AParticipantsCardShowsThePlayerItIsGivenAndIgnoresTheProfile) {
    Screens::UserBar* card = nullptr;
    {
        // Built whole before it wakes, as scene data is.
        engine::CreationBatch batch;
        card = Screens::CurrencyBarTemplate::BuildUserBar(menu->root()->transform(), "Bot", menu->assets(),
                                                          false);
    }
    // Every value differs from what the player's own card shows, so a card that read the profile
    // would be noticed.
    Match::MatchPlayerInfo bot;
    bot.UserName = "Rival";
    bot.UserAvatar = "av_paid";
    bot.FrameId = "fr_paid";
    bot.Level = 7;
    card->Setup(bot);
    EXPECT_EQ(TextAt("KView/Bot/Name"), "Rival");
    EXPECT_EQ(TextAt("KView/Bot/Level"), "Lv. 7");
    EXPECT_EQ(Node("KView/Bot/Avatar")["sprite"], "av_paid");
    EXPECT_EQ(Node("KView/Bot/Frame")["sprite"], "fr_paid");
    // The player's own avatar changes here, and a card set up for a participant must not follow
    // it.
    progression().SetAvatar("av_gift", "explore");
    EXPECT_EQ(Node("KView/Bot/Avatar")["sprite"], "av_paid");
    EXPECT_FALSE(UiDriver::Tap("KView/Bot")) << "no profile button on a participant's card";
}

TEST_F(CurrencyWidgetsTest, TheCardHidesUntilEveryHideHasItsShow) {
    Screens::CurrencyBar* bar = menu->currencyBar();
    // Hides are counted, so separate callers can each hide the card without one revealing it too
    // early. Two hides need two shows: after the first show one hide is still open and the card
    // stays away.
    bar->HideUserBar();
    bar->HideUserBar();
    EXPECT_FALSE(ActiveAt("KView/TopBar/UserBar"));
    bar->ShowUserBar();
    EXPECT_FALSE(ActiveAt("KView/TopBar/UserBar"));
    bar->ShowUserBar();
    EXPECT_TRUE(ActiveAt("KView/TopBar/UserBar"));
}

TEST_F(CurrencyWidgetsTest, TheCardOpensTheProfilePopupStacked) {
    // Appears again below as the total_song_end value "4" of the funnel event.
    progression().GameEndCount = 4;
    ASSERT_TRUE(UiDriver::Tap("KView/TopBar/UserBar"));
    EXPECT_EQ(KView::GetTopPopupId(), std::optional<std::string>("UserProfilePopup"));
    // The main layer still holds the view it had before, so the popup lies over it and does not
    // replace it.
    EXPECT_EQ(KView::GetMainLayerCurrentViewId(), std::optional<std::string>("LoadingScreen"));
    EXPECT_EQ(SentNamed("home_click_profile").size(), 1u);
    const auto funnel = SentNamed("fn_home_click_profile");
    ASSERT_EQ(funnel.size(), 1u);
    EXPECT_EQ(ParamOf(funnel[0], "type_open"), "explore");
    EXPECT_EQ(ParamOf(funnel[0], "total_song_end"), "4");
}

TEST_F(CurrencyWidgetsTest, RewardsShowTheirItemsWhichAppearOneAfterAnother) {
    ShowPopup::Rewards({LocalResourceItem(ResourceType::Coin, 12345),
                        LocalResourceItem(ResourceType::Avatar, "av_gift", 1),
                        LocalResourceItem(ResourceType::Frame, "fr_paid", 1)});
    // The cells are clones with the same name, so a #n suffix is added to pick one by its
    // position.
    const std::string cells = "KView/Popup/RewardsPopup/Panel/Rewards/Content/ResourceItemView(Clone)";
    EXPECT_EQ(TextAt(cells + "#0/Amount"), "12,345");
    EXPECT_EQ(Node(cells + "#0/Icon")["sprite"], "coin");
    EXPECT_EQ(TextAt(cells + "#1/Amount"), "") << "an avatar shows no number";
    // Avatar and frame rewards share one cell layout and differ in the extra part switched on: the
    // badge for an avatar, the default head for a frame.
    EXPECT_TRUE(ActiveAt(cells + "#1/AvatarBadge"));
    EXPECT_FALSE(ActiveAt(cells + "#1/FrameDefaultHead"));
    EXPECT_EQ(Node(cells + "#1/Icon")["sprite"], "av_gift");
    EXPECT_TRUE(ActiveAt(cells + "#2/FrameDefaultHead"));
    EXPECT_FALSE(ActiveAt(cells + "#2/AvatarBadge"));

    const auto state = [&](int cell) {
        return UiDriver::Find(cells + "#" + std::to_string(cell))
            ->GetComponent<engine::Animator>()
            ->currentState();
    };
    // After 18 frames the popup is shown; the first cell starts one frame later and each next one
    // 6 frames after that, so they begin at frames 19, 25 and 31. The NotEqual checks prove the
    // later cells are still waiting.
    Step(18);  // shown
    Step(1);
    EXPECT_EQ(state(0), "Appear");
    EXPECT_NE(state(1), "Appear");
    Step(6);
    EXPECT_EQ(state(1), "Appear");
    EXPECT_NE(state(2), "Appear");
    Step(6);
    EXPECT_EQ(state(2), "Appear");
}

TEST_F(CurrencyWidgetsTest, APriceIsColouredByWhatThePlayerHoldsAlsoAfterBeingDisabled) {
    auto* object = engine::Instantiate(engine::Prefab(Screens::ResourceItemViewTemplate::Name),
                                       menu->root()->transform());
    auto* price = object->GetComponent<Screens::ResourceItemView>();
    Step();
    // The price is 50 gems, and it starts out in the insufficient colour because the player holds
    // fewer.
    price->Setup(LocalResourceItem(ResourceType::Gem, 50), true);
    EXPECT_EQ(price->_amount->color(), price->_insufficientColor);
    // Holding exactly the price is enough, so the comparison includes equality.
    SetBalance(ResourceType::Gem, 50);
    EXPECT_EQ(price->_amount->color(), price->_sufficientColor) << "any gem change recolours it";
    SetBalance(ResourceType::Coin, 1);
    object->SetActive(false);
    // 10 is below the price of 50, but a disabled view does not react and keeps its old colour
    // until it is enabled.
    SetBalance(ResourceType::Gem, 10);
    EXPECT_EQ(price->_amount->color(), price->_sufficientColor);
    object->SetActive(true);
    EXPECT_EQ(price->_amount->color(), price->_insufficientColor) << "recoloured when enabled again";
}

TEST_F(CurrencyWidgetsTest, TheInsufficientCurrencyPopupLeadsToThatCurrencysOffers) {
    ShowPopup::InsufficientCurrency(ResourceType::Gem);
    Step(20);
    const std::string panel = "KView/Popup/InsufficientCurrencyPopup/Panel/";
    EXPECT_EQ(Node(panel + "Icon")["sprite"], "gem");
    ASSERT_TRUE(UiDriver::Tap(panel + "ShopButton"));
    EXPECT_EQ(ShopPage::EntrySurface, "currency_zone");
    // Unlike a tap on a currency panel, this button also stores the currency for the shop page,
    // besides sending the event.
    EXPECT_EQ(ShopPage::ResourceToShow, ResourceType::Gem);
    EXPECT_EQ(shopRequests, std::vector<ResourceType>{ResourceType::Gem});
    // The popup has closed itself on the way to the shop.
    EXPECT_FALSE(KView::GetTopPopupId());

    // Only a currency has an icon to show here.
    engine::testing::LogCapture logs;
    ShowPopup::InsufficientCurrency(ResourceType::Dancer);
    Step();
    EXPECT_TRUE(logs.Contains("must have an id"));
}

TEST_F(CurrencyWidgetsTest, DuringTheFreeOfferTutorialTheRewardsPopupEndsItWithATapAnywhere) {
    auto* overlay = Screens::TutorialOverlay::Instance();
    Screens::TutorialStep shopStep;
    // The topic stays on after its own step has played, so it is still running when the rewards
    // popup opens below.
    auto tutorial = overlay->PlayStepsAndStayOn(TutorialTopic::FreeCoinOffer, {shopStep});
    Step(2);
    ShowPopup::Rewards({LocalResourceItem(ResourceType::Coin, 100)});
    Step(20);
    // The tap lands on the tutorial message, not on the popup, and closes the popup all the same.
    ASSERT_TRUE(UiDriver::Tap("TutorialOverlay/Content/NpcMessage"));
    EXPECT_FALSE(KView::GetTopPopupId()) << "the step's callback closed the popup";
    // The popup is gone at once, but the tutorial task is given these frames to finish before its
    // result and the topic are checked.
    Step(40);
    EXPECT_TRUE(tutorial.IsCompletedSuccessfully());
    EXPECT_TRUE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::FreeCoinOffer));
}

}  // namespace
}  // namespace screens_testing
