/*
 * Exercises the career pass from points to rewards against a small content set. Points in a pass
 * state decide which levels are complete, and claims turn complete levels into inventory items,
 * events, analytics and a badge count. The premium track has to be unlocked first, directly or by
 * buying the pass offer. Claims and purchases are tasks that do nothing for the tests until
 * Proceed runs them; purchases are also awaited. Levels are zero-based indexes in calls, while
 * points are one running total from which the cost of earlier levels is taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "profile/Profile/CareerPass/BuyCareerPassPremiumTask.h"
#include "profile/Profile/CareerPass/CareerPassHelpers.h"
#include "profile/Profile/CareerPass/ClaimAllCareerPassRewardsTask.h"
#include "profile/Profile/CareerPass/ClaimCareerPassRewardTask.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionNotSatisfiedException.h"
#include "profile/tests/ProgressionTestSupport.h"

namespace {

using LiveContent::ResourceType;
using ClaimResult = CareerPassSection::ClaimRewardResult;
using ClaimAllStatus = CareerPassSection::ClaimAllResult::ResultStatus;

// Levels of 100, 200 and 300 points; 50 coins free on each, 5 gems premium on the first two.
constexpr const char* kCareerPassContent = R"({
  "CoinResourceItem": [{"uid": "c50", "amount": 50}],
  "GemResourceItem": [{"uid": "g5", "amount": 5}],
  "ResourceItem": [{"uid": "pp", "id": "default", "type": 91}],
  "PassLevel": [{"uid": "l0", "requiredPoints": 100, "refFreeReward": "c50", "refPremiumReward": "g5"},
                {"uid": "l1", "requiredPoints": 200, "refFreeReward": "c50", "refPremiumReward": "g5"},
                {"uid": "l2", "requiredPoints": 300, "refFreeReward": "c50"}],
  "SpecialOffer": [{"uid": "so", "id": "pass_offer", "refRewards": ["pp"]}, {"uid": "se", "id": "empty_offer"}],
  "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["l0", "l1", "l2"], "refOffer": "so"},
                 {"uid": "cp2", "id": "no_offer", "refLevels": ["l0"]},
                 {"uid": "cp3", "id": "bare_offer", "refLevels": ["l0"], "refOffer": "se"},
                 {"uid": "cp4", "id": "gap", "refLevels": ["l0", "no_level", "l1"]}],
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "starter"}]
})";

// Loads the content before making the profile, so the career pass records are in place when its
// sections start.
class CareerPassSectionTest : public section_testing::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Load(kCareerPassContent);
        MakeProfile();
    }
    static CareerPassSection& Pass() { return *Profile::Instance()->CareerPass; }
    // Writes the total straight into the state, creating it on first use. This goes around
    // AddPoints, so a test can set up progress without that call's event and analytics.
    static void SetPoints(int32_t points) { Pass().GetOrCreateState("default")->CurrentPoints = points; }
    static ClaimResult Claim(int32_t level, bool premium, const std::string& passId = "default") {
        // Creating the task does not claim yet; Proceed runs it and returns the result at once.
        return Pass().ClaimCareerPassReward(passId, level, premium)->Proceed();
    }
    static int32_t Currency(ResourceType type) { return Profile::Instance()->Inventory->GetCurrency(type); }
};

TEST_F(CareerPassSectionTest, LevelIndexAndProgressFollowThePoints) {
    struct Case {
        int32_t points;
        int32_t levelIndex;
        int32_t level;
        std::pair<int32_t, int32_t> progress;
    };
    // Level costs are taken off in order: at 299 points, level 1 has 299 - 100 = 199 of 200. At
    // 650 the last level shows 650 - 300 = 350 of 300, so progress there is not capped, and the
    // level index stays at 2. Level indexes 3 and -1 give an empty pair.
    for (const Case& c : {Case{0, 0, 0, {0, 100}}, Case{99, 0, 0, {99, 100}}, Case{100, 1, 0, {100, 100}},
                          Case{100, 1, 1, {0, 200}}, Case{299, 1, 1, {199, 200}}, Case{300, 2, 1, {200, 200}},
                          Case{650, 2, 2, {350, 300}}, Case{650, 2, 3, {0, 0}}, Case{650, 2, -1, {0, 0}}}) {
        SetPoints(c.points);
        EXPECT_EQ(Pass().GetCurrentLevelIndex("default"), c.levelIndex) << c.points;
        EXPECT_EQ(Pass().GetLevelProgress("default", c.level), c.progress)
            << c.points << " level " << c.level;
    }
    EXPECT_EQ(Pass().GetCurrentLevelIndex("missing"), 0);
    EXPECT_EQ(Pass().GetLevelProgress("missing", 0), std::make_pair(0, 0));

    // A level record that is missing needs no points but keeps its index.
    Pass().GetOrCreateState("gap")->CurrentPoints = 150;
    // The first level uses 100 of the 150 points and the missing one uses none, so the index
    // reaches 2 with 50 of 200 points left over for it.
    EXPECT_EQ(Pass().GetCurrentLevelIndex("gap"), 2);
    EXPECT_EQ(Pass().GetLevelProgress("gap", 1), std::make_pair(0, 0));
    EXPECT_EQ(Pass().GetLevelProgress("gap", 2), std::make_pair(50, 200));
}

TEST_F(CareerPassSectionTest, AddingPointsUpdatesBadgeAndEventsButIgnoresNonPositive) {
    std::vector<int32_t> added;
    CareerPassSection::OnPointsAdded +=
        engine::Delegate<int32_t>::Lambda([&added](int32_t p) { added.push_back(p); });
    for (const int32_t points : {0, -5})
        Pass().AddPoints("default", points);
    EXPECT_EQ(Pass().GetCurrentPoints("default"), 0);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(EventNames({"level_pass_progress_update"}).empty());

    Pass().AddPoints("default", 150);
    EXPECT_EQ(added, std::vector<int32_t>{150});
    // 150 points complete just the first level, and its premium reward is still locked, so one
    // reward is counted.
    EXPECT_EQ(Badge("career_pass/claimable"), 1);
    const auto update = LastEvent("level_pass_progress_update");
    // Analytics levels are one-based, so going from index 0 to index 1 is reported as 1 to 2.
    EXPECT_EQ(Param(update, "user_level_before"), "1");
    EXPECT_EQ(Param(update, "user_current_level"), "2");
    EXPECT_EQ(Param(update, "exp_gained"), "150");
}

TEST_F(CareerPassSectionTest, PremiumRewardNeedsTheTrackAndIsClaimedOnce) {
    SetPoints(100);
    // 100 points complete level 0, so the locked track is the sole reason this claim is refused.
    EXPECT_EQ(Claim(0, true), ClaimResult::PremiumNotBought);
    std::vector<std::string> bought;
    CareerPassSection::OnPremiumBought += engine::Delegate<const std::string&>::Lambda(
        [&bought](const std::string& id) { bought.push_back(id); });
    Pass().UnlockPremium("default");
    // A repeated unlock changes nothing and raises no second event, which matters if a purchase is
    // granted twice.
    Pass().UnlockPremium("default");
    EXPECT_EQ(bought, std::vector<std::string>{"default"});
    // Unlocking refreshes the badge too: level 0 now offers its free coins and its premium gems.
    EXPECT_EQ(Badge("career_pass/claimable"), 2);

    std::vector<std::string> claimed;
    CareerPassSection::OnRewardClaimed +=
        engine::Delegate<const std::string&, int32_t, bool, const LocalResourceItem&>::Lambda(
            [&claimed](const std::string& passId, int32_t level, bool premium,
                       const LocalResourceItem& reward) {
                // Flattens the event's arguments into one string, so a single comparison covers
                // pass, level, track and reward.
                claimed.push_back(passId + " " + std::to_string(level) + (premium ? " premium " : " free ") +
                                  reward.Id);
            });
    EXPECT_EQ(Claim(0, true), ClaimResult::Success);
    EXPECT_EQ(Currency(ResourceType::Gem), 5);
    // The two tracks are claimed separately, so the free coins of the same level are still
    // waiting.
    EXPECT_EQ(Badge("career_pass/claimable"), 1);
    EXPECT_EQ(Claim(0, true), ClaimResult::AlreadyClaimed);
    // The refused first claim and the repeated one raised no event, so there is one entry for
    // three attempts.
    EXPECT_EQ(claimed, std::vector<std::string>{"default 0 premium gem"});

    const auto sent = LastEvent("level_pass_claim_reward");
    EXPECT_EQ(Param(sent, "milestone_id"), "lp_00");
    EXPECT_EQ(Param(sent, "reward_tier"), "premium");
    EXPECT_EQ(Param(sent, "reward_type"), "gem");
    EXPECT_EQ(Param(sent, "reward_amount"), "5");
    EXPECT_EQ(Param(LastEvent("fn_level_pass_claim_reward"), "type_open"), "explore");
}

struct ClaimCase {
    const char* name;
    const char* passId;
    int32_t points;
    int32_t level;
    bool premium;
    ClaimResult result;
};

// GoogleTest prints a parameter with this operator if it finds one beside the type; otherwise a
// failure would show raw bytes.
std::ostream& operator<<(std::ostream& out, const ClaimCase& c) {
    return out << c.name;
}

// The base fixture is not parameterized, so the parameter interface is added by a second base,
// which TEST_P needs.
class CareerPassClaimTest : public CareerPassSectionTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(CareerPassClaimTest, AnswersWithItsResultAndAlwaysSaves) {
    const auto& c = GetParam();
    SetPoints(c.points);
    // Premium is on for every case, so the case without a premium reward cannot stop earlier at
    // the locked track.
    Pass().GetOrCreateState("default")->PremiumBought = true;
    const int saves = Saver->Saves;
    EXPECT_EQ(Claim(c.level, c.premium, c.passId), c.result);
    // The task saves once whether the claim succeeded or was refused, so a save is no sign of
    // success.
    EXPECT_EQ(Saver->Saves, saves + 1);
    EXPECT_EQ(Currency(ResourceType::Coin), c.result == ClaimResult::Success && !c.premium ? 50 : 0);
}

// 600 points complete all three levels (100 + 200 + 300), so the cases with that total fail for
// their index or missing reward, not for points. With 299, level 1 is one point short of the 300
// it needs.
INSTANTIATE_TEST_SUITE_P(
    Results, CareerPassClaimTest,
    ::testing::Values(ClaimCase{"Free", "default", 100, 0, false, ClaimResult::Success},
                      ClaimCase{"UnknownPass", "missing", 100, 0, false, ClaimResult::NoConfig},
                      ClaimCase{"PastTheEnd", "default", 600, 3, false, ClaimResult::InvalidLevel},
                      ClaimCase{"Negative", "default", 600, -1, false, ClaimResult::InvalidLevel},
                      ClaimCase{"NoPremiumReward", "default", 600, 2, true, ClaimResult::NoReward},
                      ClaimCase{"NotComplete", "default", 299, 1, false, ClaimResult::NotEnoughPoints}),
    [](const auto& info) { return info.param.name; });

TEST_F(CareerPassSectionTest, ClaimAllTakesTheCompleteLevelsAndMergesTheRewards) {
    SetPoints(300);
    // 300 points complete levels 0 and 1, and premium is locked, so two free rewards are ready.
    EXPECT_EQ(CareerPassHelpers::GetClaimableRewardsCount(Pass(), "default"), 2);
    int singleClaims = 0;
    std::vector<LocalResourceItem> announced;
    CareerPassSection::OnRewardClaimed +=
        engine::Delegate<const std::string&, int32_t, bool, const LocalResourceItem&>::Lambda(
            [&singleClaims](const std::string&, int32_t, bool, const LocalResourceItem&) { ++singleClaims; });
    CareerPassSection::OnRewardsClaimedAll +=
        engine::Delegate<const std::string&, const CareerPassSection::ItemList&>::Lambda(
            [&announced](const std::string&, const CareerPassSection::ItemList& items) {
                announced = items;
            });

    const auto result = Pass().ClaimAllCareerPassRewards("default")->Proceed();
    EXPECT_EQ(result.Status, ClaimAllStatus::Success);
    ASSERT_TRUE(result.ClaimedRewards);
    // Two rewards of 50 coins become one item of 100, while TotalClaimed still counts the two
    // rewards.
    const std::vector<LocalResourceItem> merged{{ResourceType::Coin, "coin", 100}};
    EXPECT_EQ(*result.ClaimedRewards, merged);
    EXPECT_EQ(result.TotalClaimed, 2);
    EXPECT_EQ(announced, merged);
    // Claiming all raises its own event once, in place of the single-claim event, so a listener
    // that needs both ways of claiming must subscribe to both.
    EXPECT_EQ(singleClaims, 0);
    EXPECT_EQ(Currency(ResourceType::Coin), 100);
    EXPECT_EQ(Badge("career_pass/claimable"), 0);
    std::vector<std::string> milestones;
    // Analytics are not merged: each level claimed sends its own event, in level order.
    for (const auto& event : Sent())
        if (event.name == "level_pass_claim_reward") milestones.push_back(Param(event, "milestone_id"));
    EXPECT_EQ(milestones, (std::vector<std::string>{"lp_00", "lp_01"}));

    const auto again = Pass().ClaimAllCareerPassRewards("default")->Proceed();
    EXPECT_EQ(again.Status, ClaimAllStatus::NothingToClaim);
    // The reward list is unset when nothing was claimed, so check it or the status before reading
    // it.
    EXPECT_FALSE(again.ClaimedRewards);
    EXPECT_EQ(again.TotalClaimed, 0);
    EXPECT_EQ(Pass().ClaimAllCareerPassRewards("missing")->Proceed().Status, ClaimAllStatus::NoConfig);
}

TEST_F(CareerPassSectionTest, ClaimAllWithPremiumTakesBothTracks) {
    SetPoints(650);
    Pass().UnlockPremium("default");
    const auto result = Pass().ClaimAllCareerPassRewards("default")->Proceed();
    // Three free and two premium rewards make 5, since the last level has no premium one. They
    // merge into 3 x 50 = 150 coins and 2 x 5 = 10 gems.
    EXPECT_EQ(result.TotalClaimed, 5);
    // Gems sort before coins.
    EXPECT_EQ(*result.ClaimedRewards, (std::vector<LocalResourceItem>{{ResourceType::Gem, "gem", 10},
                                                                      {ResourceType::Coin, "coin", 150}}));
}

TEST_F(CareerPassSectionTest, StateMadeForFewerLevelsGrowsWhenALaterLevelIsClaimed) {
    auto state = std::make_shared<CareerPassState>("grown", 2);
    // Index 2 lies past a state made for two levels and reads as unclaimed instead of running off
    // the list.
    EXPECT_FALSE(state->IsCheckpointClaimed(2, false));
    // Marking fills the gap up to the index with false, and grows just the list of the track being
    // claimed.
    state->MarkClaimed(2, false);
    EXPECT_EQ(state->ClaimedFreeLevels, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(state->ClaimedPremiumLevels.size(), 2u);

    auto loaded = std::make_shared<Profile>();
    // This save has two claim flags per track although the pass now has three levels, as happens
    // when content grows after a player has saved.
    engine::JsonSerializer::FromJsonOverwrite(
        R"({"career_pass": {"states": [{"id": "default", "current_points": 600, "claimed_free_levels": [true, true],
            "claimed_premium_levels": [false, false], "premium_bought": false}]}})",
        *loaded);
    // Sections find their profile through the shared instance, so the loaded one has to replace
    // the fixture's before the claim.
    Profile::Setup(loaded);
    auto& pass = *loaded->CareerPass;
    // 600 points are exactly enough for the third level, so the short list is the one thing this
    // claim has to overcome.
    EXPECT_EQ(pass.ClaimCareerPassReward("default", 2, false)->Proceed(), ClaimResult::Success);
    EXPECT_EQ(pass.TryGetState("default")->ClaimedFreeLevels, (std::vector<bool>{true, true, true}));
}

TEST_F(CareerPassSectionTest, MilestoneNamesHaveAtLeastTwoDigits) {
    struct Case {
        int32_t level;
        const char* name;
    };
    // Numbers are padded to two digits but never cut, so 123 keeps all three.
    for (const Case c :
         {Case{0, "lp_00"}, Case{5, "lp_05"}, Case{7, "lp_07"}, Case{12, "lp_12"}, Case{123, "lp_123"}})
        EXPECT_EQ(CareerPassSection::MilestoneName(c.level), c.name);
}

TEST_F(CareerPassSectionTest, HelpersFindTheClaimableLevels) {
    struct Case {
        int32_t points;
        bool premium;
        int32_t count;
        int32_t maxFree;
        int32_t maxPremium;
        int32_t earliest;
    };
    // With 650 points and premium there are 3 + 2 = 5 rewards, yet the highest premium index is 1
    // because level 2 has none. When nothing is claimable the highest index is -1, but the
    // earliest is 0.
    for (const Case& c : {Case{0, false, 0, -1, -1, 0}, Case{100, false, 1, 0, -1, 0},
                          Case{300, true, 4, 1, 1, 0}, Case{650, true, 5, 2, 1, 0}}) {
        // State is set directly and nothing is claimed inside the loop, so the cases do not affect
        // each other.
        SetPoints(c.points);
        Pass().GetOrCreateState("default")->PremiumBought = c.premium;
        EXPECT_EQ(CareerPassHelpers::GetClaimableRewardsCount(Pass(), "default"), c.count) << c.points;
        EXPECT_EQ(CareerPassHelpers::GetMaxClaimableLevelIndex(Pass(), "default", false), c.maxFree)
            << c.points;
        EXPECT_EQ(CareerPassHelpers::GetMaxClaimableLevelIndex(Pass(), "default", true), c.maxPremium)
            << c.points;
        EXPECT_EQ(CareerPassHelpers::HasUnclaimedRewards(Pass(), "default", true), c.maxPremium >= 0)
            << c.points;
        EXPECT_EQ(CareerPassHelpers::GetEarliestClaimableLevelIndex(Pass(), "default"), c.earliest)
            << c.points;
    }
    Pass().ClaimAllCareerPassRewards("default")->Proceed();
    // With everything claimed, the earliest index falls back to 2, which is also the current level
    // at 650 points. That matches the 0 given at 0 points, so the value alone does not show that a
    // reward is waiting.
    EXPECT_EQ(CareerPassHelpers::GetEarliestClaimableLevelIndex(Pass(), "default"), 2);
    EXPECT_FALSE(Pass().HasClaimableRewards("default"));
    // This test never makes a state for this pass, and the answer is then -1, so callers must
    // check before using it as an index.
    EXPECT_EQ(CareerPassHelpers::GetEarliestClaimableLevelIndex(Pass(), "no_offer"), -1);
    EXPECT_EQ(CareerPassHelpers::GetTotalLevelCount(Pass(), "default"), 3);
    EXPECT_EQ(CareerPassHelpers::GetTotalLevelCount(Pass(), "missing"), 0);
}

TEST_F(CareerPassSectionTest, UnknownPassPremiumIsLogged) {
    engine::testing::LogCapture log;
    Pass().UnlockPremium("missing");
    EXPECT_TRUE(log.Contains("Career pass premium not found for pass: missing"));
    // The failed unlock must not create a state as a side effect, or an unknown id would end up in
    // the profile.
    EXPECT_EQ(Pass().TryGetState("missing"), nullptr);
}

TEST_F(CareerPassSectionTest, PremiumIsBoughtThroughThePassOffer) {
    using BuyResult = CareerPassSection::BuyPremiumResult;
    EXPECT_EQ(Await(Pass().BuyCareerPassPremium("missing")->Proceed()), BuyResult::NoConfig);
    // The offer's one reward is the item with the id "default", and granting it is what unlocks
    // the premium track of the pass with that id.
    EXPECT_EQ(Await(Pass().BuyCareerPassPremium("default")->Proceed()), BuyResult::Success);
    EXPECT_TRUE(Pass().IsPremiumBought("default"));
    EXPECT_TRUE(Profile::Instance()->Shop->HasPurchasedSpecialOffer("pass_offer"));
    // The second attempt stops at the premium flag set by the first purchase.
    EXPECT_EQ(Await(Pass().BuyCareerPassPremium("default")->Proceed()), BuyResult::AlreadyBought);
    // An offer that grants nothing leaves the track locked, though the offer itself counts as granted.
    EXPECT_EQ(Await(Pass().BuyCareerPassPremium("bare_offer")->Proceed()), BuyResult::FailedToPurchase);
    EXPECT_FALSE(Pass().IsPremiumBought("bare_offer"));
    EXPECT_TRUE(Profile::Instance()->Shop->HasPurchasedSpecialOffer("empty_offer"));
    // A pass without an offer fails with the shop task's error.
    EXPECT_THROW(Await(Pass().BuyCareerPassPremium("no_offer")->Proceed()),
                 Sorvane::Profile::ProfileTaskConditionNotSatisfiedException);
}

}  // namespace
