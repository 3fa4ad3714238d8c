/*
 * Mounts the shop page over a small JSON content with the server clock set to a known time, taps
 * its cells and checks balances, popups, badge counts, toasts and logged events. Coin offers are
 * paid in gems through a confirmation, while the free offer gives one instant claim and then
 * claims that need a video. The picture, the clock and the content must be in place before the
 * page is mounted, since its cells are filled from them. Tests that move the clock afterwards
 * switch the page off and on to make it read the time again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Texture2D.h"
#include "profile/AssetHubs/LivePictureLoader.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/Shop/RewardedVideoAds.h"
#include "screens/Scene/Templates/ShopPageTemplate.h"
#include "screens/UI/Popups/RewardsPopup.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "screens/tests/MenuPageTest.h"
#include "startup/Ads/AdsHelper.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"
#include "view_framework/UI/ProgressBar/TimeView.h"

namespace screens_testing {
namespace {

using LiveContent::ResourceType;
using Screens::ShopPage;
using Screens::UiDriver;

// The tests' numbers come from here: co1 costs 10 gems for 1000 coins and has no bonus, co2 has a
// bonus and an icon. The free offer gives c50, that is 50 coins, three times per cycle; two of the
// three need an ad, which leaves one instant claim.
constexpr const char* kShop = R"({
  "CoinResourceItem": [{"uid": "c50", "amount": 50, "type": 1}],
  "GemResourceItem": [{"uid": "g5", "amount": 5, "type": 2}],
  "CoinOffer": [{"uid": "co1", "id": "coins_1000", "coinAmount": 1000, "gemAmount": 10, "bonusAmount": 0,
                 "title": "Pile of Coins"},
                {"uid": "co2", "id": "coins_bonus", "coinAmount": 5500, "gemAmount": 50, "bonusAmount": 1,
                 "title": "Chest of Coins", "icon": {"id": "img-chest", "name": "chest"}}],
  "GemOffer": [{"uid": "go1", "id": "gems_100", "gemAmount": 100, "bonusAmount": 12000, "title": "Gems"}],
  "FreeOffer": [{"uid": "fo", "id": "free_coins", "resetAfterHours": 24, "maxCount": 3, "adsCount": 2,
                 "refItem": "c50"}]
})";

// 2023-11-14 00:00 UTC and 10:00 that day.
constexpr int32_t kMidnight = 1'699'920'000;
// Fourteen hours before the next midnight, so the free offer's countdown starts at 14 * 3600 =
// 50400 seconds.
constexpr int32_t kTenOClock = kMidnight + 10 * 3600;

// Ends in a slash so that child names can be appended; StateAt takes the same string for the cell
// itself.
constexpr const char* kFree = "KView/ShopPage/Offers/Viewport/Content/FreeCoinOffer/";

class ShopPageTest : public MenuPageTest {
protected:
    const char* Content() const override { return kShop; }
    void SetUp() override {
        MenuPageTest::SetUp();
        // Registered under the id that the content gives co2's icon, and before the page is
        // mounted, so the cell finds it. The name "chest" is what the test reads back from the
        // node.
        chest = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f},
                                       100.0f, {0, 0, 0, 0}, "chest");
        LivePictureLoader::Register("img-chest", chest);
        LiveContent::ServerClock::Set(kTenOClock);
        OpenMenu();
        page = Mount(Screens::ShopPageTemplate::Name)->GetComponent<ShopPage>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use page
        // without checking it.
        ASSERT_NE(page, nullptr);
    }
    // The video handler and the registered pictures are reached through static calls and would
    // outlast the fixture, so they are reset here for the next test.
    void TearDown() override {
        RewardedVideoAds::Reset();
        LivePictureLoader::Clear();
        MenuPageTest::TearDown();
    }

    // Goes from the cell object to its path, so the tests do not depend on how the list names its
    // cells. An index past the end throws from at().
    std::string CoinCell(int index) const {
        return UiDriver::PathOf(
            page->_coinOfferViewList->Items().at(static_cast<size_t>(index))->gameObject());
    }
    // Stays 0 while the list is at its top and grows as it scrolls down, so a positive value means
    // that the page moved to a lower list.
    float ScrollY() const { return page->_scrollRect->content()->anchoredPosition().y; }
    // Replaces the video show with a task that is already finished, so a claim completes within
    // the tap. True stands for a video watched to the end, false for one broken off.
    static void AnswerVideos(bool watched) {
        RewardedVideoAds::SetShowHandler([watched](const std::string&, const std::string&) {
            return engine::Task<bool>::FromResult(watched);
        });
    }
    // Reads the badge count of this offer, which follows the claims left in the current cycle, the
    // instant one included.
    static int32_t ClaimsLeft() {
        return Keltonar::Vantrel::BadgeNotification::Count("shop/free_offer/free_coins");
    }

    // Borrowed from the mounted object, which owns the component.
    ShopPage* page = nullptr;
    std::shared_ptr<engine::Sprite> chest;
};

TEST_F(ShopPageTest, OfferCellsShowTheirPacksAndABonusOnlyWhenThereIsOne) {
    ASSERT_EQ(page->_coinOfferViewList->Items().size(), 2u);
    EXPECT_EQ(TextAt(CoinCell(0) + "/Title"), "Pile of Coins");
    EXPECT_EQ(TextAt(CoinCell(0) + "/Amount"), "1000");
    // The bonus node is switched off for a bonusAmount of 0, not shown with a zero.
    EXPECT_FALSE(ActiveAt(CoinCell(0) + "/Bonus"));
    EXPECT_TRUE(ActiveAt(CoinCell(1) + "/Bonus"));
    EXPECT_EQ(TextAt(CoinCell(1) + "/Bonus/Amount"), "Bonus: 1");
    EXPECT_EQ(TextAt(CoinCell(1) + "/Amount"), "5500");
    EXPECT_EQ(Node(CoinCell(1) + "/Icon")["sprite"], "chest");
    EXPECT_TRUE(chest->texture()->ignoreMipmapLimit()) << "shop icons keep every mipmap level";
    const std::string gems = UiDriver::PathOf(page->_gemOfferViewList->Items().at(0)->gameObject());
    EXPECT_EQ(TextAt(gems + "/Amount"), "100");
    // The bonus is written with group separators, 12000 as 12,000, while the main amount is not:
    // 5500 stays 5500 above.
    EXPECT_EQ(TextAt(gems + "/Bonus/Amount"), "Bonus: 12,000");
}

TEST_F(ShopPageTest, TooFewGemsLeadToTheGemOffersInsteadOfTheConfirmation) {
    // Five gems against a price of 10, so the tap is turned away before any confirmation opens.
    SetBalance(ResourceType::Gem, 5);
    ASSERT_EQ(ScrollY(), 0.0f);
    Tap(CoinCell(0) + "/BuyButton");
    EXPECT_EQ(TopPopup(), "");
    const auto fails = SentNamed("coin_exchange_fail");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(ParamOf(fails[0], "coin_amount"), "1000");
    EXPECT_EQ(ParamOf(fails[0], "gem_spent"), "10");
    // Coins per gem: 1000 / 10 = 100.
    EXPECT_EQ(ParamOf(fails[0], "exchange_rate"), "100");
    EXPECT_EQ(ParamOf(fails[0], "current_gem"), "5");
    // The failed exchange leaves its own name as the entry surface, so the gem offers it leads to
    // can be traced back to the coin offer.
    EXPECT_EQ(ShopPage::EntrySurface, "coin_offer");
    EXPECT_GT(ScrollY(), 0.0f) << "the list scrolled down to the gem offers";
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Gem), 5);
}

TEST_F(ShopPageTest, AConfirmedExchangeSpendsGemsGrantsCoinsAndShowsThem) {
    // Enough for exactly two purchases: the first leaves 20 - 10 = 10 gems, which still covers the
    // price when the second one is opened and cancelled.
    SetBalance(ResourceType::Gem, 20);
    SetBalance(ResourceType::Coin, 0);
    Tap(CoinCell(0) + "/BuyButton");
    ASSERT_EQ(TopPopup(), "CoinOfferConfirmPopup");
    EXPECT_EQ(TextAt("KView/Popup/CoinOfferConfirmPopup/Panel/Message"), "Buy this item for 10 gems?");
    EXPECT_EQ(SentNamed("coin_exchange_popup").size(), 1u);
    Tap("KView/Popup/CoinOfferConfirmPopup/Panel/ConfirmButton");
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Gem), 10);
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), 1000);
    EXPECT_EQ(TopPopup(), "RewardsPopup");
    EXPECT_EQ(ShownRewards(), (std::vector<LocalResourceItem>{LocalResourceItem(ResourceType::Coin, 1000)}));
    // The confirmation popup has closed here too, but closing it by confirming must not be logged
    // as a cancel.
    EXPECT_TRUE(SentNamed("coin_exchange_cancel").empty());
    EXPECT_EQ(SentNamed("coin_exchange_success").size(), 1u);

    Tap("KView/Popup/RewardsPopup/Panel/CloseButton");
    // Ten gems equal the price, and that is enough for the confirmation to open.
    Tap(CoinCell(0) + "/BuyButton");
    ASSERT_EQ(TopPopup(), "CoinOfferConfirmPopup");
    Tap("KView/Popup/CoinOfferConfirmPopup/Panel/CloseButton");
    EXPECT_EQ(TopPopup(), "");
    const auto cancels = SentNamed("coin_exchange_cancel");
    ASSERT_EQ(cancels.size(), 1u);
    // The event carries the balance after the first purchase; the cancelled one takes nothing.
    EXPECT_EQ(ParamOf(cancels[0], "current_gem"), "10");
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Gem), 10);
}

TEST_F(ShopPageTest, TheFreeOfferGivesOneInstantAndTwoVideoClaimsADayUntilMidnight) {
    AnswerVideos(true);
    EXPECT_EQ(StateAt(kFree), "Available");
    EXPECT_EQ(ClaimsLeft(), 3);
    EXPECT_EQ(TextAt(std::string(kFree) + "Badge/Count"), "3");
    EXPECT_EQ(TextAt(std::string(kFree) + "Amount"), "50");
    // Kept for the whole test, because the same component is read again after the page has been
    // switched off and on.
    const auto* countdown =
        UiDriver::Find(std::string(kFree) + "RemainingTime")->GetComponent<Keltonar::Vantrel::TimeView>();
    EXPECT_EQ(countdown->lastSeconds, 50400);
    EXPECT_EQ(TextAt(std::string(kFree) + "RemainingTime/Text"), "14h 0m");

    const int32_t coins = Inventory().GetCurrency(ResourceType::Coin);
    // The state after each claim. The first uses up the instant claim, the second leaves one video
    // claim, and the third ends the day.
    const char* expected[] = {"AvailableWithAds", "AvailableWithAds", "NotAvailable"};
    for (int claim = 0; claim < 3; ++claim) {
        Tap(std::string(kFree) + "ClaimButton");
        EXPECT_EQ(TopPopup(), "RewardsPopup") << claim;
        // Each claim shows its reward in a popup, which has to be closed before the next tap on
        // the page.
        Tap("KView/Popup/RewardsPopup/Panel/CloseButton");
        EXPECT_EQ(StateAt(kFree), expected[claim]) << claim;
    }
    // Three claims of 50 coins each.
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), coins + 150);
    EXPECT_EQ(ClaimsLeft(), 0);
    EXPECT_FALSE(ActiveAt(std::string(kFree) + "Badge/Dot"));
    const auto claims = SentNamed("daily_reward_claim");
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(ParamOf(claims[0], "claim_method"), "instant");
    EXPECT_EQ(ParamOf(claims[2], "claim_method"), "ad");

    // A tap with nothing left does nothing.
    Tap(std::string(kFree) + "ClaimButton");
    EXPECT_EQ(TopPopup(), "");

    // Coming back to the shop after midnight UTC starts a new cycle.
    LiveContent::ServerClock::Set(kMidnight + 86400 + 5);
    // Moving the clock changes nothing by itself here; switching the page on again makes it
    // recompute the cycle. Five seconds into the new day leave 86400 - 5 seconds on the countdown.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_EQ(StateAt(kFree), "Available");
    EXPECT_EQ(ClaimsLeft(), 3);
    EXPECT_EQ(countdown->lastSeconds, 86400 - 5);
}

TEST_F(ShopPageTest, AVideoNotWatchedToTheEndGrantsNothing) {
    AnswerVideos(false);
    // The first claim is instant and asks for no video, so it succeeds although the handler
    // answers false. It is needed to reach the state in which claims go through videos.
    Tap(std::string(kFree) + "ClaimButton");
    Tap("KView/Popup/RewardsPopup/Panel/CloseButton");
    ASSERT_EQ(StateAt(kFree), "AvailableWithAds");
    const int32_t coins = Inventory().GetCurrency(ResourceType::Coin);
    Tap(std::string(kFree) + "ClaimButton");
    EXPECT_EQ(ToastsSaying("Failed to claim free offer"), 1);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), coins);
    // The broken-off video uses up no claim: two are left before and after it, and the offer can
    // be tried again.
    EXPECT_EQ(ClaimsLeft(), 2);
    EXPECT_EQ(StateAt(kFree), "AvailableWithAds");
}

TEST_F(ShopPageTest, VideoClaimsGoThroughTheGamesAdPath) {
    // AnswerVideos is not called in this test, so the claims run through what the helper installs
    // instead of a canned answer.
    Startup::AdsHelper::Install();
    Tap(std::string(kFree) + "ClaimButton");
    Tap("KView/Popup/RewardsPopup/Panel/CloseButton");
    ASSERT_EQ(StateAt(kFree), "AvailableWithAds");
    // No ad adapter is set up, so the services SDK refuses the show.
    Tap(std::string(kFree) + "ClaimButton");
    EXPECT_EQ(ToastsSaying("Failed to claim free offer"), 1);
    EXPECT_EQ(ClaimsLeft(), 2);
    // The debug panel's skip-ads switch grants the reward without an ad.
    DevDeck2::Instance()->gmData->skipAds = true;
    Tap(std::string(kFree) + "ClaimButton");
    EXPECT_EQ(TopPopup(), "RewardsPopup");
    EXPECT_EQ(ClaimsLeft(), 1);
    const auto claims = SentNamed("daily_reward_claim");
    // One instant claim and one with ads skipped. The refused attempt logs no claim, and the
    // skipped ad still counts as the "ad" method.
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(ParamOf(claims[1], "claim_method"), "ad");
}

TEST_F(ShopPageTest, TheCountdownReachingZeroStartsTheNextCycle) {
    // The profile clock runs on: half a minute before midnight leaves time for the claims.
    LiveContent::ServerClock::Set(kMidnight + 86400 - 30);
    // Makes the page take up the new time, so its countdown runs from about 30 seconds instead of
    // 14 hours.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    AnswerVideos(true);
    for (int claim = 0; claim < 3; ++claim) {
        Tap(std::string(kFree) + "ClaimButton");
        Tap("KView/Popup/RewardsPopup/Panel/CloseButton");
    }
    ASSERT_EQ(StateAt(kFree), "NotAvailable") << ClaimsLeft();
    // 30 s at 60 frames per second. The claims have already used some of the half minute, so the
    // countdown passes zero within these steps, this time without switching the page.
    Step(60 * 30);
    EXPECT_EQ(StateAt(kFree), "Available");
    EXPECT_EQ(ClaimsLeft(), 3);
}

TEST_F(ShopPageTest, AShowingScrollsToTheAskedListOnceAndLogsWhereTheVisitCameFrom) {
    // Both are static and are read when the page is shown, so they have to be set before
    // OnAfterShow.
    ShopPage::EntrySurface = "currency_zone";
    ShopPage::ResourceToShow = ResourceType::Gem;
    page->OnAfterShow();
    Settle();
    const auto views = SentNamed("shop_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(ParamOf(views[0], "entry_surface"), "currency_zone");
    EXPECT_GT(ScrollY(), 0.0f);
    // The request is cleared once served, so the next showing does not scroll again. The entry
    // surface keeps its value.
    EXPECT_EQ(ShopPage::ResourceToShow, ResourceType::None);
    EXPECT_EQ(ShopPage::EntrySurface, "currency_zone");
}

TEST_F(ShopPageTest, TheFreeOfferTutorialsPointAtEachOfferInTurnAndClaimIt) {
    AnswerVideos(true);
    Screens::TutorialOverlay* overlay = menu->overlay();
    // The task waits for the player's taps, so the test lets it run on its own and settles the
    // scene until the first message is up.
    page->CheckPlayTutorials().Forget();
    Settle();
    EXPECT_EQ(overlay->CurrentTopic(), TutorialTopic::FreeCoinOffer);
    EXPECT_EQ(TextAt("TutorialOverlay/Content/NpcMessage/Text"),
              "This is your daily free coins. Claim it now and come back every day for more!");
    // The focus button passes the tap on to the offer under it: the instant claim is taken and
    // three claims become two.
    Tap("TutorialOverlay/Content/FocusArea/FocusButton");
    EXPECT_EQ(TopPopup(), "RewardsPopup");
    EXPECT_EQ(ClaimsLeft(), 2);
    // The rewards popup ends the tutorial; the free gem offer is not in this content, so nothing follows.
    Tap("TutorialOverlay/Content/NpcMessage");
    EXPECT_EQ(TopPopup(), "");
    EXPECT_TRUE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::FreeCoinOffer));
    EXPECT_FALSE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::FreeGemOffer));

    page->CheckPlayTutorials().Forget();
    Settle();
    EXPECT_EQ(ClaimsLeft(), 2) << "a done tutorial does not play again";
}

}  // namespace
}  // namespace screens_testing
