/*
 * Checks how the inventory adds, spends, prices and stores items, and what it announces along the
 * way. A change raises OnItemUpdated with the new total, and coins and gems also send balance
 * analytics. Adding and spending are all or nothing: a list with one bad line leaves every item as
 * it was and announces nothing. The fixture collects updates and events, and its Take methods hand
 * over what came since the last call, so a test has to take them after each step to keep the steps
 * apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Util/OverflowException.h"
#include "profile/Profile/Inventory/CurrencyAmountCondition.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Resources/InvalidOperationException.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/tests/ProfileHarness.h"

namespace {

using LiveContent::ResourceType;
using startup_test::Param;
using Update = std::tuple<ResourceType, std::string, int32_t>;

class InventorySectionTest : public profile_testing::ProfileHarness {
protected:
    void SetUp() override {
        ProfileHarness::SetUp();
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StartProfile();
        // Registered with this fixture as owner, so that TearDown can remove it by that owner.
        InventorySection::OnItemUpdated += engine::Delegate<ResourceType, std::string, int32_t>::Owned(
            this, [this](ResourceType type, std::string id, int32_t amount) {
                _updates.emplace_back(type, id, amount);
            });
        Sent();
    }
    void TearDown() override {
        // The event is static and outlives the fixture; a handler left on it would write to a
        // destroyed object.
        InventorySection::OnItemUpdated.RemoveAll(this);
        ProfileHarness::TearDown();
    }
    InventorySection& inventory() { return *Profile::Instance()->Inventory; }
    // Moves the list out and leaves an empty one behind, so the same update is never checked
    // twice.
    std::vector<Update> TakeUpdates() { return std::exchange(_updates, {}); }

    // Every event sent since the last call, as name and the balance keys the inventory sets.
    std::vector<std::pair<std::string, std::vector<Param>>> TakeEvents() {
        std::vector<std::pair<std::string, std::vector<Param>>> events;
        const auto sent = Sent();
        // Sent events are read as one growing list, and _seen counts those already handed out, so
        // the loop starts at the first new one.
        for (size_t i = _seen; i < sent.size(); ++i) {
            std::vector<Param> params;
            // Drops two keys that these tests do not compare. The rest keep their order, which
            // matters because the expected lists are compared in order.
            for (const auto& param : sent[i].params)
                if (param.first != "connection" && param.first != "accumulated_count")
                    params.push_back(param);
            events.emplace_back(sent[i].name, params);
        }
        _seen = sent.size();
        return events;
    }

    static LocalResourceItem Coins(int32_t amount) { return {ResourceType::Coin, "coin", amount}; }
    static LocalResourceItem Gems(int32_t amount) { return {ResourceType::Gem, "gem", amount}; }

private:
    std::vector<Update> _updates;
    size_t _seen = 0;
};

// Builds the expected parameters in the order they are sent. The location keys are left out, not
// sent empty, when a change has no source.
std::vector<Param> Balance(const char* currency, int amount, int before, int after,
                           const char* location = nullptr, const char* detail = nullptr) {
    std::vector<Param> params = {{"currency_type", currency},
                                 {"currency_amount", std::to_string(amount)},
                                 {"balance_before", std::to_string(before)},
                                 {"balance_after", std::to_string(after)}};
    if (location) params.emplace_back("location", location);
    if (detail) params.emplace_back("location_detail", detail);
    params.emplace_back("user_current_level", "1");
    return params;
}

TEST_F(InventorySectionTest, StackingAndSpendingRaiseUpdatesAndBalanceEvents) {
    const SourceSinkInfo shop("shop", "gem_pack");
    inventory().Add(Coins(100), shop);
    EXPECT_EQ(TakeUpdates(), (std::vector<Update>{{ResourceType::Coin, "coin", 100}}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::pair<std::string, std::vector<Param>>>{
                                {"current_balance", Balance("coin", 100, 0, 100, "shop", "gem_pack")},
                                {"total_currency_in", Balance("coin", 100, 0, 100, "shop", "gem_pack")}}));

    inventory().Add(Coins(50), {});
    // The update carries the new total of 150, while the events carry the change of 50 with the
    // balance before and after it.
    EXPECT_EQ(TakeUpdates(), (std::vector<Update>{{ResourceType::Coin, "coin", 150}}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::pair<std::string, std::vector<Param>>>{
                                {"current_balance", Balance("coin", 50, 100, 150)},
                                {"total_currency_in", Balance("coin", 50, 100, 150)}}));

    // A spend reports a positive amount; the event name and the two balances show the direction.
    inventory().Spend(Coins(150), SourceSinkInfo("song_unlock", "s1"));
    EXPECT_EQ(TakeUpdates(), (std::vector<Update>{{ResourceType::Coin, "coin", 0}}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::pair<std::string, std::vector<Param>>>{
                                {"current_balance", Balance("coin", 150, 150, 0, "song_unlock", "s1")},
                                {"total_currency_out", Balance("coin", 150, 150, 0, "song_unlock", "s1")}}));
    ASSERT_TRUE(inventory().TryGet("coin"));
    EXPECT_EQ(inventory().TryGet("coin")->Amount, 0) << "spent down to 0, the item stays";

    // Adding 0 still reports the balance and raises an update, but nothing came in, so
    // total_currency_in is not sent.
    inventory().Add(Gems(0), {});
    EXPECT_EQ(TakeEvents(), (std::vector<std::pair<std::string, std::vector<Param>>>{
                                {"current_balance", Balance("gem", 0, 0, 0)}}));

    inventory().Add({ResourceType::RemoveAds, "no_ads", 1}, shop);
    // The gem update comes from the earlier Add of 0, whose updates had not been taken yet.
    EXPECT_EQ(TakeUpdates(),
              (std::vector<Update>{{ResourceType::Gem, "gem", 0}, {ResourceType::RemoveAds, "no_ads", 1}}));
    EXPECT_TRUE(TakeEvents().empty()) << "only coins and gems have economy events";
    EXPECT_EQ(inventory().GetCurrency(ResourceType::RemoveAds), 1);
    EXPECT_EQ(inventory().GetAllByType(ResourceType::RemoveAds).size(), 1u);
}

TEST_F(InventorySectionTest, SpendingFailuresChangeNothing) {
    inventory().Add(Coins(150), {});
    inventory().Add(Gems(100), {});
    // Clears what the setup raised, so the empty checks at the end cover the failed spends alone.
    TakeUpdates();
    TakeEvents();
    const struct {
        const char* name;
        std::vector<LocalResourceItem> price;
        const char* message;
    } cases[] = {
        {"past zero", {Coins(151)}, "Item coin has not enough amount"},
        {"never held", {{ResourceType::Gem, "ruby", 1}}, "Item ruby not found"},
        // Each line alone is affordable; together they are not, and neither is spent.
        {"one currency named twice", {Gems(60), Gems(60)}, "Item gem has not enough amount"},
        {"a later line fails", {Coins(10), {ResourceType::Coin, "token", 1}}, "Item token not found"},
    };
    // With 150 coins and 100 gems held, 60 + 60 = 120 gems fails although each line fits, so lines
    // for one item must be summed before any is spent. Items are found by id, so the 100 gems do
    // not help pay for "ruby".
    for (const auto& c : cases) {
        try {
            inventory().Spend(c.price, SourceSinkInfo("shop", "x"));
            ADD_FAILURE() << c.name;
        } catch (const InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
    }
    EXPECT_EQ(inventory().GetCurrency(ResourceType::Coin), 150);
    EXPECT_EQ(inventory().GetCurrency(ResourceType::Gem), 100);
    EXPECT_TRUE(TakeUpdates().empty());
    EXPECT_TRUE(TakeEvents().empty());

    // 60 + 40 uses exactly the 100 gems held; a sum equal to the balance is allowed.
    inventory().Spend({Gems(60), Gems(40)}, {});
    EXPECT_EQ(inventory().GetCurrency(ResourceType::Gem), 0);
}

TEST_F(InventorySectionTest, SpendingGemsNeverHeldNamesTheGemId) {
    try {
        inventory().Spend(Gems(1), {});
        FAIL();
    } catch (const InvalidOperationException& error) {
        // An item that was never added gives "not found", even for a currency, where an item spent
        // down to 0 still exists.
        EXPECT_STREQ(error.what(), "Item gem not found");
    }
}

TEST_F(InventorySectionTest, NegativeAmountsAndOverflowAreRefusedWhole) {
    inventory().Add(Coins(2'000'000'000), {});
    TakeUpdates();
    EXPECT_THROW(inventory().Add(Coins(-5), {}), std::invalid_argument);
    EXPECT_THROW(inventory().Spend(Coins(-5), {}), std::invalid_argument);
    // 2,000,000,000 + 147,483,648 is 2,147,483,648, one more than a 32-bit signed integer can
    // hold.
    EXPECT_THROW(inventory().Add(Coins(147'483'648), {}), engine::OverflowException);
    // Each coin line alone would fit, but together they reach 2,200,000,000. The gems come first
    // in the list, so the whole list has to be checked before anything is added.
    EXPECT_THROW(inventory().Add({Gems(5), Coins(100'000'000), Coins(100'000'000)}, {}),
                 engine::OverflowException);
    EXPECT_THROW(inventory().Add({Gems(5), {ResourceType::Exp, "exp", -1}}, {}), std::invalid_argument);
    EXPECT_EQ(inventory().GetCurrency(ResourceType::Coin), 2'000'000'000);
    EXPECT_EQ(inventory().GetCurrency(ResourceType::Gem), 0) << "a refused list adds none of its items";
    EXPECT_TRUE(TakeUpdates().empty());
    // One coin less than the refused amount lands exactly on the 32-bit maximum and is accepted.
    inventory().Add(Coins(147'483'647), {});
    EXPECT_EQ(inventory().GetCurrency(ResourceType::Coin), 2'147'483'647);
}

TEST_F(InventorySectionTest, PriceConditionsAndCost) {
    inventory().Add(Coins(300), {});
    const struct {
        LocalResourceItem price;
        bool satisfied;
    } cases[] = {{Coins(300), true}, {Coins(301), false}, {Gems(1), false}, {Gems(0), true}};
    // A price equal to the balance is met, and a price of 0 is met even though no gems were ever
    // added.
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyAmountCondition(c.price).Satisfied(), c.satisfied) << c.price.Id << c.price.Amount;

    Sorvane::Profile::ProfileTask<> task;
    task.Conditions.push_back(std::make_shared<Sorvane::Profile::ObjectExistsCondition<bool*>>(nullptr));
    task.Conditions.push_back(std::make_shared<CurrencyAmountCondition>(Coins(300)));
    task.Conditions.push_back(std::make_shared<CurrencyAmountCondition>(Gems(20)));
    // GetCost collects prices in condition order and skips other kinds of condition. It does not
    // ask whether they are met: the 20 gems are listed though none are held.
    EXPECT_EQ(CurrencyAmountCondition::GetCost(task), (std::vector<LocalResourceItem>{Coins(300), Gems(20)}));

    task.Conditions.push_back(
        std::make_shared<CurrencyAmountCondition>(LocalResourceItem(ResourceType::Dancer, "d", 1)));
    try {
        // The condition could be built and added; the error comes when the cost is read, and no
        // partial cost is returned.
        CurrencyAmountCondition::GetCost(task);
        FAIL();
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Resource type Dancer must have an id");
    }
}

TEST_F(InventorySectionTest, ItemsRoundTripThroughTheFile) {
    inventory().Add(Coins(250), {});
    inventory().Add({ResourceType::RemoveAds, "no_ads", 1}, {});
    Profile::Instance()->Save();
    const engine::Json saved = engine::JsonSerializer::Parse(saver().ReadText());
    // Types are stored as numbers, here 1 and 90, so renumbering them would change the meaning of
    // existing saves.
    EXPECT_EQ(saved["inventory"],
              engine::Json::parse(R"({"items":{"list":[{"type":1,"id":"coin","amount":250},
                                                       {"type":90,"id":"no_ads","amount":1}]}})"));
    // Loads a second profile from the file, so the values cannot come from the one still in
    // memory.
    const auto reloaded = ProfileObject().Load();
    EXPECT_EQ(reloaded->Inventory->GetCurrency(ResourceType::Coin), 250);
    EXPECT_EQ(reloaded->Inventory->TryGet("no_ads")->Type, ResourceType::RemoveAds);
}

}  // namespace
