/*
 * Exercises the shop section through its purchase and claim tasks: free offers with optional
 * videos, coins bought with gems, gem offers and one-time special offers. Each test starts from a
 * new profile with the same offers at noon UTC. A task is built from an offer id, then Proceed
 * either grants items, gives no result or throws when its condition is not met. The tests then
 * compare balances, offer states, badges, analytics events and saves. Time is moved by setting the
 * server clock, and videos are replaced by a handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Async/TaskCompletionSource.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Shop/BuyCoinOfferTask.h"
#include "profile/Profile/Shop/BuyGemOfferTask.h"
#include "profile/Profile/Shop/BuySpecialOfferTask.h"
#include "profile/Profile/Shop/ClaimFreeOfferTask.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionNotSatisfiedException.h"
#include "profile/tests/ProgressionTestSupport.h"

namespace {

using LiveContent::ResourceType;
using Sorvane::Profile::ProfileTaskConditionNotSatisfiedException;

// Free offers differ mainly in how many claims per cycle need a video. The bonus amounts on the
// coin and gem offers are there to show that they are not granted. Offer "se" has no rewards, and
// "fz" has a cycle of zero hours.
constexpr const char* kShopContent = R"({
  "CoinResourceItem": [{"uid": "c100", "amount": 100}],
  "GemResourceItem": [{"uid": "g5", "amount": 5}, {"uid": "g20", "amount": 20}],
  "FreeOffer": [
    {"uid": "fo2", "id": "two_ads", "resetAfterHours": 24, "maxCount": 3, "adsCount": 2, "refItem": "c100"},
    {"uid": "fo0", "id": "no_ads", "resetAfterHours": 24, "maxCount": 3, "adsCount": 0, "refItem": "c100"},
    {"uid": "fo3", "id": "all_ads", "resetAfterHours": 24, "maxCount": 3, "adsCount": 3, "refItem": "g5"},
    {"uid": "fo1", "id": "one_ad", "resetAfterHours": 24, "maxCount": 1, "adsCount": 1, "refItem": "c100"},
    {"uid": "fz", "id": "no_cycle", "resetAfterHours": 0, "maxCount": 1, "adsCount": 0, "refItem": "c100"}],
  "CoinOffer": [{"uid": "co", "id": "coins_1000", "coinAmount": 1000, "gemAmount": 10, "bonusAmount": 500},
                {"uid": "cz", "id": "coins_free", "coinAmount": 5, "gemAmount": 0}],
  "GemOffer": [{"uid": "go", "id": "gems_50", "gemAmount": 50, "bonusAmount": 10}],
  "SpecialOffer": [{"uid": "so", "id": "starter", "refRewards": ["c100", "g20"]}, {"uid": "se", "id": "empty"}],
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "starter"}]
})";

// 2024-01-01 00:00:00 UTC.
constexpr uint64_t kDay = 1704067200;
constexpr uint64_t kDayLength = 86400;

class ShopSectionTest : public section_testing::SectionTest {
protected:
    // Content and clock are set before the profile is initialised. Noon leaves room on both sides,
    // so small changes of time stay within the same UTC day.
    void SetUp() override {
        SectionTest::SetUp();
        Load(kShopContent);
        SetTime(kDay + 12 * 3600);
        MakeProfile();
    }
    static ShopSection& Shop() { return *Profile::Instance()->Shop; }
    static int32_t Currency(ResourceType type) { return Profile::Instance()->Inventory->GetCurrency(type); }
    // Every video is watched to the end, served by "unity".
    void WatchEveryVideo() {
        // The network name is set before the result is returned, so the claim that follows can
        // report it as the ad source. The handler captures the fixture, which must therefore
        // outlive it; TearDown resets the ads.
        RewardedVideoAds::SetShowHandler([this](const std::string& location, const std::string& reward) {
            Shows.push_back(location + " " + reward);
            RewardedVideoAds::SetLastRewardedVideoAdNetwork("unity");
            return engine::Task<bool>::FromResult(true);
        });
    }
    // Builds a claim and runs it to its end. An empty optional means that the video was not
    // finished, while a refused claim throws.
    std::optional<ShopSection::ItemList> ClaimOnce(const std::string& offerId) {
        return Await(Shop().ClaimFreeOffer(offerId)->Proceed());
    }

    // One entry per video shown, holding the location and the reward separated by a space.
    std::vector<std::string> Shows;
};

struct FreeOfferCase {
    const char* offerId;
    // Whether each claim of a cycle needs a video, in order. Its length is also the number of
    // claims in the cycle.
    std::vector<bool> needAds;
};

std::ostream& operator<<(std::ostream& out, const FreeOfferCase& c) {
    return out << c.offerId;
}

class ShopFreeOfferTest : public ShopSectionTest, public ::testing::WithParamInterface<FreeOfferCase> {};

// Videos fall on the last claims of a cycle. With three claims and two ads, "two_ads" gives the
// first at once and asks for a video for the second and third.
TEST_P(ShopFreeOfferTest, LastClaimsOfACycleNeedTheVideoAndTheFourthIsRefused) {
    const auto& c = GetParam();
    WatchEveryVideo();
    for (size_t i = 0; i < c.needAds.size(); ++i) {
        const auto task = Shop().ClaimFreeOffer(c.offerId);
        EXPECT_EQ(task->NeedAds, c.needAds[i]) << i;
        const auto granted = Await(task->Proceed());
        ASSERT_TRUE(granted) << i;
        EXPECT_EQ(granted->size(), 1u);
        // Runs 2, 1, 0 over a cycle of three. The badge shows this number, and the event's
        // cooldown status changes to "not_available" when it reaches 0.
        const auto claimsLeft = static_cast<int32_t>(c.needAds.size() - i - 1);
        EXPECT_EQ(Badge(std::string("shop/free_offer/") + c.offerId), claimsLeft);

        const auto sent = LastEvent("daily_reward_claim");
        EXPECT_EQ(Param(sent, "claim_method"), c.needAds[i] ? "ad" : "instant") << i;
        EXPECT_EQ(Param(sent, "ad_source"), c.needAds[i] ? "unity" : "<missing>") << i;
        EXPECT_EQ(Param(sent, "cooldown_status"), claimsLeft > 0 ? "available" : "not_available") << i;
        EXPECT_EQ(Param(sent, "day_streak"), "1") << i;
    }
    // Only claims that need a video may show one, so "two_ads" expects "shop two_ads" twice and
    // "no_ads" expects an empty list.
    const auto videos = static_cast<size_t>(std::count(c.needAds.begin(), c.needAds.end(), true));
    EXPECT_EQ(Shows, std::vector<std::string>(videos, std::string("shop ") + c.offerId));
    EXPECT_FALSE(Shop().IsFreeOfferAvailable(c.offerId));

    // A refused claim must leave the count at 3 and must not cause a save.
    const int saves = Saver->Saves;
    EXPECT_THROW(ClaimOnce(c.offerId), ProfileTaskConditionNotSatisfiedException);
    EXPECT_EQ(Saver->Saves, saves);
    EXPECT_EQ(Shop().TryGetFreeOfferState(c.offerId)->ClaimCount, 3);
}

INSTANTIATE_TEST_SUITE_P(Offers, ShopFreeOfferTest,
                         ::testing::Values(FreeOfferCase{"two_ads", {false, true, true}},
                                           FreeOfferCase{"no_ads", {false, false, false}},
                                           FreeOfferCase{"all_ads", {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.offerId); });

// The first pass has no show handler and the second has one that reports an unfinished video. Both
// end without a result, count or gems, yet each still saves the profile once.
TEST_F(ShopSectionTest, UnfinishedVideoGrantsNothingButSaves) {
    for (const bool withHandler : {false, true}) {
        if (withHandler)
            RewardedVideoAds::SetShowHandler(
                [](const std::string&, const std::string&) { return engine::Task<bool>::FromResult(false); });
        const int saves = Saver->Saves;
        EXPECT_EQ(ClaimOnce("all_ads"), std::nullopt) << withHandler;
        EXPECT_EQ(Shop().TryGetFreeOfferState("all_ads")->ClaimCount, 0);
        EXPECT_EQ(Currency(ResourceType::Gem), 0);
        EXPECT_EQ(Saver->Saves, saves + 1);
    }
}

// The offer allows one claim per cycle, and both tasks pass the first check while the count is
// still 0. The condition therefore has to be checked again once the video ends, or both would be
// granted.
TEST_F(ShopSectionTest, TwoClaimsWaitingOnVideosCannotBothTakeTheLastOne) {
    std::vector<engine::TaskCompletionSource<bool>> videos;
    // Each show hands out a task that stays open until the test completes it, which keeps both
    // claims waiting at the same time.
    RewardedVideoAds::SetShowHandler([&videos](const std::string&, const std::string&) {
        videos.emplace_back();
        return videos.back().task();
    });
    const auto first = Shop().ClaimFreeOffer("one_ad")->Proceed();
    const auto second = Shop().ClaimFreeOffer("one_ad")->Proceed();
    ASSERT_EQ(videos.size(), 2u);
    Step();
    EXPECT_FALSE(first.IsCompleted());
    videos[0].TrySetResult(true);
    videos[1].TrySetResult(true);
    EXPECT_TRUE(Await(first));
    EXPECT_THROW(Await(second), ProfileTaskConditionNotSatisfiedException);
    EXPECT_EQ(Currency(ResourceType::Coin), 100);
    EXPECT_EQ(Shop().TryGetFreeOfferState("one_ad")->ClaimCount, 1);
    // This handler never names a network, so the event falls back to "unknown".
    EXPECT_EQ(Param(LastEvent("daily_reward_claim"), "ad_source"), "unknown");
}

// Both tasks are built at a count of 0, when the next claim is free, so NeedAds is false on the
// second as well. After the first claim the count is 1 and the second now falls among the video
// claims. Proceed must decide this afresh rather than rely on the value from when the task was
// built.
TEST_F(ShopSectionTest, ClaimBuiltBeforeAnotherEndedStillWaitsForItsVideo) {
    WatchEveryVideo();
    const auto first = Shop().ClaimFreeOffer("two_ads");
    const auto second = Shop().ClaimFreeOffer("two_ads");
    EXPECT_FALSE(second->NeedAds);
    EXPECT_TRUE(Await(first->Proceed()));
    EXPECT_TRUE(Await(second->Proceed()));
    EXPECT_EQ(Shows, std::vector<std::string>{"shop two_ads"});
    EXPECT_EQ(Param(LastEvent("daily_reward_claim"), "claim_method"), "ad");
}

// The cycle follows UTC days, not the time since the claim. A claim at 23:59 still counts 30
// seconds later, but is gone at 00:01, only two minutes after it was made and long before 24 hours
// have passed.
TEST_F(ShopSectionTest, ClaimsComeBackAtUtcMidnight) {
    SetTime(kDay + kDayLength - 60);  // 23:59
    EXPECT_TRUE(ClaimOnce("no_ads"));
    EXPECT_EQ(Badge("shop/free_offer/no_ads"), 2);
    SetTime(kDay + kDayLength - 30);
    EXPECT_EQ(Shop().TryGetFreeOfferState("no_ads")->ClaimCount, 1);
    SetTime(kDay + kDayLength + 60);  // 00:01 the next day
    EXPECT_EQ(Shop().TryGetFreeOfferState("no_ads")->ClaimCount, 0);
    EXPECT_EQ(Badge("shop/free_offer/no_ads"), 3);
    EXPECT_TRUE(Shop().IsFreeOfferAvailable("no_ads"));
}

// The clock does not move here. The offer allows one claim per cycle, yet the second succeeds
// because the look-up already finds a count of 0, giving 100 + 100 = 200 coins.
TEST_F(ShopSectionTest, CycleOfZeroHoursStartsAgainAtEveryLookUp) {
    EXPECT_TRUE(ClaimOnce("no_cycle"));
    EXPECT_EQ(Badge("shop/free_offer/no_cycle"), 1);
    EXPECT_EQ(Shop().TryGetFreeOfferState("no_cycle")->ClaimCount, 0);
    EXPECT_TRUE(ClaimOnce("no_cycle"));
    EXPECT_EQ(Currency(ResourceType::Coin), 200);
}

// An unknown id is logged and reported as unavailable instead of throwing. Only an attempt to
// claim it throws.
TEST_F(ShopSectionTest, UnknownFreeOfferIsNeverAvailable) {
    engine::testing::LogCapture log;
    EXPECT_FALSE(Shop().IsFreeOfferAvailable("missing"));
    EXPECT_TRUE(log.Contains("[ShopSection] No free offer has the id missing"));
    EXPECT_THROW(ClaimOnce("missing"), ProfileTaskConditionNotSatisfiedException);
}

TEST_F(ShopSectionTest, DayStreakCountsConsecutiveUtcDays) {
    struct Claim {
        uint64_t at;
        int32_t streak;
    };
    const uint64_t hour = 3600;
    FreeOfferState state("any");
    // Without any claim the streak is 0.
    EXPECT_EQ(state.GetCurrentDayStreak(static_cast<int32_t>(kDay)), 0);
    // Calendar days count, not hours. A second claim on the same day keeps 1, and the next two
    // days give 2 and 3. One second past the following midnight gives 4, although little more than
    // an hour has passed. Skipping a day starts again at 1.
    for (const Claim& c :
         {Claim{kDay + 10 * hour, 1}, Claim{kDay + 20 * hour, 1}, Claim{kDay + kDayLength + 9 * hour, 2},
          Claim{kDay + 2 * kDayLength + 23 * hour, 3}, Claim{kDay + 3 * kDayLength + 1, 4},
          Claim{kDay + 5 * kDayLength + 12 * hour, 1}}) {
        state.MarkClaimed(static_cast<int32_t>(c.at));
        EXPECT_EQ(state.DayStreak, c.streak) << c.at;
    }
    const uint64_t last = kDay + 5 * kDayLength;
    struct Look {
        uint64_t at;
        int32_t streak;
    };
    // Looking without claiming keeps the streak through the day after the last claim, since it can
    // still be continued then. From the second midnight after the claim's day it reads 0.
    for (const Look l :
         {Look{last + 23 * hour, 1}, Look{last + kDayLength + hour, 1}, Look{last + 2 * kDayLength, 0}})
        EXPECT_EQ(state.GetCurrentDayStreak(static_cast<int32_t>(l.at)), l.streak) << l.at;

    // Through the task, a claim the next day carries the streak into the event.
    EXPECT_TRUE(ClaimOnce("no_ads"));
    SetTime(kDay + kDayLength + 12 * hour);
    EXPECT_TRUE(ClaimOnce("no_ads"));
    EXPECT_EQ(Param(LastEvent("daily_reward_claim"), "day_streak"), "2");
}

// One purchase: the gems owned beforehand, whether it succeeds, and both balances afterwards.
struct ExchangeCase {
    const char* offerId;
    int32_t gems;
    bool succeeds;
    int32_t coinsAfter;
    int32_t gemsAfter;
    // Coins per gem as sent with the event, so 1000 coins for 10 gems give "100". It is not
    // compared for purchases that fail.
    const char* rate;
};

std::ostream& operator<<(std::ostream& out, const ExchangeCase& c) {
    return out << c.offerId << " " << c.gems;
}

class ShopCoinExchangeTest : public ShopSectionTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ShopCoinExchangeTest, SpendsGemsForTheCoinAmountOnly) {
    const auto& c = GetParam();
    Profile::Instance()->Inventory->Add(LocalResourceItem(ResourceType::Gem, c.gems), SourceSinkInfo());
    // Building the task succeeds even for an unknown offer or too few gems; the refusal comes from
    // Proceed. Unlike the other purchases, this Proceed returns its list directly, without a task
    // to await.
    const auto task = Shop().BuyCoinOffer(c.offerId);
    if (!c.succeeds) {
        EXPECT_THROW(task->Proceed(), ProfileTaskConditionNotSatisfiedException);
    } else {
        EXPECT_EQ(task->Proceed(),
                  ShopSection::ItemList{LocalResourceItem(ResourceType::Coin, c.coinsAfter)});
        EXPECT_EQ(Param(LastEvent("coin_exchange_success"), "exchange_rate"), c.rate);
        EXPECT_EQ(Shop().TryGetOfferState(c.offerId)->BuyCount, 1);
    }
    // Checked on both paths, so a refused purchase must leave the gems untouched and add no coins.
    EXPECT_EQ(Currency(ResourceType::Coin), c.coinsAfter);
    EXPECT_EQ(Currency(ResourceType::Gem), c.gemsAfter);
}

// The cases sit at the limits: exactly enough gems, one too few, and a price of zero. For the free
// offer the rate is "0", as no division by the price is possible.
INSTANTIATE_TEST_SUITE_P(Offers, ShopCoinExchangeTest,
                         ::testing::Values(ExchangeCase{"coins_1000", 10, true, 1000, 0, "100"},
                                           ExchangeCase{"coins_1000", 9, false, 0, 9, ""},
                                           ExchangeCase{"coins_free", 0, true, 5, 0, "0"},
                                           ExchangeCase{"no_such_offer", 50, false, 0, 50, ""}));

// Only the 50 gems are granted; the offer's bonus of 10 is not added.
TEST_F(ShopSectionTest, GemOfferAddsTheGemAmount) {
    const auto granted = Await(Shop().BuyGemOffer("gems_50")->Proceed());
    EXPECT_EQ(granted, ShopSection::ItemList{LocalResourceItem(ResourceType::Gem, 50)});
    EXPECT_EQ(Currency(ResourceType::Gem), 50);
    EXPECT_EQ(Shop().TryGetOfferState("gems_50")->BuyCount, 1);
    EXPECT_THROW(Await(Shop().BuyGemOffer("missing")->Proceed()), ProfileTaskConditionNotSatisfiedException);
}

TEST_F(ShopSectionTest, SpecialOfferIsGrantedOnce) {
    std::vector<std::string> purchased;
    // The listener refers to a local list, so the event must not be raised after the test body
    // ends. The event itself is static and is cleared by the fixture.
    ShopSection::OnSpecialOfferPurchased +=
        engine::Delegate<const std::shared_ptr<const LiveContent::SpecialOffer>&>::Lambda(
            [&purchased](const std::shared_ptr<const LiveContent::SpecialOffer>& offer) {
                purchased.push_back(offer->Id);
            });
    const auto task = Shop().BuySpecialOffer("starter", "shop_tab");
    EXPECT_EQ(task->EntrySurface, "shop_tab");
    EXPECT_EQ(Await(task->Proceed()), (ShopSection::ItemList{LocalResourceItem(ResourceType::Coin, 100),
                                                             LocalResourceItem(ResourceType::Gem, 20)}));
    EXPECT_TRUE(Shop().HasPurchasedSpecialOffer("starter"));
    EXPECT_EQ(purchased, std::vector<std::string>{"starter"});
    // The repeat purchase throws and the coins stay at 100. An offer without rewards can still be
    // bought and simply gives an empty list.
    EXPECT_THROW(Await(Shop().BuySpecialOffer("starter", "shop_tab")->Proceed()),
                 ProfileTaskConditionNotSatisfiedException);
    EXPECT_EQ(Currency(ResourceType::Coin), 100);
    EXPECT_TRUE(Await(Shop().BuySpecialOffer("empty", "shop_tab")->Proceed()).empty());
}

TEST_F(ShopSectionTest, StatesSurviveTheSaveFile) {
    EXPECT_TRUE(ClaimOnce("no_ads"));
    Await(Shop().BuyGemOffer("gems_50")->Proceed());
    // Reads the document written by the last save, so it also proves that the profile was saved
    // after the gem purchase was counted.
    const auto document = engine::JsonSerializer::Parse(Saver->LastDocument).at("shop");
    EXPECT_EQ(document.at("offer_states"), engine::Json::parse(R"([{"id": "gems_50", "buy_count": 1}])"));
    const auto& free = document.at("free_offer_states").at(0);
    EXPECT_EQ(free.at("id"), "no_ads");
    EXPECT_EQ(free.at("claim_count"), 1);
    EXPECT_EQ(free.at("day_streak"), 1);
    EXPECT_EQ(document.at("is_paid_user"), false);

    // A separate section is filled from the saved text without a profile or initialisation, so its
    // answers can come only from the document.
    ShopSection loaded;
    engine::JsonSerializer::FromJsonOverwrite(document.dump(), loaded);
    EXPECT_EQ(loaded.TryGetOfferState("gems_50")->BuyCount, 1);
    // The check looks at the stored purchases by id alone, so it is true for a gem offer too. Ids
    // therefore need to be unique across the kinds of paid offers.
    EXPECT_TRUE(loaded.HasPurchasedSpecialOffer("gems_50"));
}

}  // namespace
