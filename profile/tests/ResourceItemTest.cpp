/*
 * Checks how live-content resource models become LocalResourceItem values, and how lists of those
 * values are compared, merged, sorted and priced. The fixture loads one JSON document before each
 * test, and models are then looked up by their uid. The conversion tests pass those models to the
 * constructor, while the merging and similarity tests build their items directly. Sorting dancers
 * and pricing items still depend on the loaded content, because rarities and prices come from
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Resources/InvalidOperationException.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "profile/tests/LiveContentTest.h"

namespace {

using LiveContent::ResourceType;

class ResourceItemTest : public profile_testing::LiveContentTest {
protected:
    // The base set-up runs before the content is loaded. Several entries are deliberately awkward:
    // item c has the id "x" and type 0 although its kind is coin, dx refers to a dancer that is
    // not in the document, and many amounts are 0. Changing an entry here can alter the expected
    // values of several tests.
    void SetUp() override {
        LiveContentTest::SetUp();
        Load(R"({
          "Dancer": [{"uid": "d1", "id": "lina", "rarity": 3}, {"uid": "d2", "id": "max", "rarity": 4},
                     {"uid": "d3", "id": "kim", "rarity": 1}],
          "Avatar": [{"uid": "a1", "id": "avatar_7"}],
          "Frame": [{"uid": "f1", "id": "frame_2"}],
          "CoinResourceItem": [{"uid": "c", "id": "x", "amount": 100, "type": 0}],
          "GemResourceItem": [{"uid": "g", "amount": 5}],
          "ExpResourceItem": [{"uid": "e", "amount": 20}],
          "DancerResourceItem": [{"uid": "dr", "id": "own", "amount": 0, "refDancer": "d1"},
                                 {"uid": "dx", "id": "fallback", "amount": 0, "refDancer": "missing"}],
          "AvatarResourceItem": [{"uid": "ar", "amount": 0, "refAvatar": "a1"}],
          "FrameResourceItem": [{"uid": "fr", "amount": 3, "refFrame": "f1"}],
          "ResourceItem": [{"uid": "p2", "id": "x", "amount": 9, "type": 2},
                           {"uid": "rm", "id": "no_ads", "amount": 0, "type": 90},
                           {"uid": "pp", "id": "default", "amount": 0, "type": 91},
                           {"uid": "av", "id": "avatar_9", "amount": 0, "type": 50},
                           {"uid": "gm", "id": "gem", "amount": 50, "type": 2},
                           {"uid": "cn", "id": "coin", "amount": 900, "type": 1}]
        })");
    }

    // Finds a model by uid and casts it to the common base type, so one helper serves every kind
    // of item. The returned reference does not own the model and must not be used after the
    // content is cleared.
    static const LiveContent::ResourceItem& Model(const std::string& serviceId) {
        const auto model = std::dynamic_pointer_cast<const LiveContent::ResourceItem>(
            LiveContent::DataEditor::Find(serviceId));
        EXPECT_TRUE(model) << serviceId;
        return *model;
    }
};

// The kind of the model decides the type and id where it has its own class, and the type field
// decides for a plain ResourceItem. Currencies get their fixed id, so p2 turns from "x" into
// "gem". References give the id of the target, so dr becomes "lina" rather than "own". For unlocks
// an amount of 0 becomes 1, while the frame's amount of 3 is kept.
TEST_F(ResourceItemTest, LiveItemsConvertByKind) {
    const struct {
        const char* serviceId;
        LocalResourceItem expected;
    } cases[] = {
        {"c", {ResourceType::Coin, "coin", 100}},
        {"g", {ResourceType::Gem, "gem", 5}},
        {"e", {ResourceType::Exp, "exp", 20}},
        {"dr", {ResourceType::Dancer, "lina", 1}},
        {"ar", {ResourceType::Avatar, "avatar_7", 1}},
        {"fr", {ResourceType::Frame, "frame_2", 3}},
        {"p2", {ResourceType::Gem, "gem", 9}},
        {"rm", {ResourceType::RemoveAds, "no_ads", 1}},
        {"pp", {ResourceType::PremiumPass, "default", 1}},
        {"av", {ResourceType::Avatar, "avatar_9", 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalResourceItem(Model(c.serviceId)), c.expected) << c.serviceId;
}

// Item dx points to a dancer that was not loaded, so its own id "fallback" is used and its amount
// of 0 still becomes 1.
TEST_F(ResourceItemTest, UnresolvedReferenceFallsBackToTheItemsOwnId) {
    // The capture has to exist before the conversion, since the warning is logged while the item
    // is being built.
    const engine::testing::LogCapture log;
    EXPECT_EQ(LocalResourceItem(Model("dx")), LocalResourceItem(ResourceType::Dancer, "fallback", 1));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "item dx is missing"));
}

TEST_F(ResourceItemTest, CurrencyIdsAndTheirError) {
    EXPECT_EQ(ResourceItemExtensions::GetCurrencyId(ResourceType::Coin), "coin");
    EXPECT_EQ(ResourceItemExtensions::GetCurrencyId(ResourceType::Gem), "gem");
    EXPECT_EQ(ResourceItemExtensions::GetCurrencyId(ResourceType::Exp), "exp");
    // The constructor without an id fills it in from the currency type, which is why it fails for
    // the types listed below.
    EXPECT_EQ(LocalResourceItem(ResourceType::Gem, 4), LocalResourceItem(ResourceType::Gem, "gem", 4));
    // The last entry casts 4, a value without a name, to show that the message then prints the
    // number instead.
    const struct {
        ResourceType type;
        const char* message;
    } failures[] = {
        {ResourceType::None, "Resource type None must have an id"},
        {ResourceType::Dancer, "Resource type Dancer must have an id"},
        {ResourceType::RemoveAds, "Resource type RemoveAds must have an id"},
        {static_cast<ResourceType>(4), "Resource type 4 must have an id"},
    };
    // A plain try block is used because the message is compared as well as the exception type. The
    // failure after the constructor is reached only when nothing was thrown.
    for (const auto& f : failures) {
        try {
            LocalResourceItem(f.type, 1);
            ADD_FAILURE() << f.message;
        } catch (const InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), f.message);
        }
    }
}

// Currencies are compared by type alone, so a coin with the id "other" still matches. For dancers
// the id counts too and is case sensitive: "a" does not match "A". Amounts play no part for
// currencies, as 1 and 5 show.
TEST_F(ResourceItemTest, SimilarMeansSameTypeAndForNonCurrenciesSameId) {
    const LocalResourceItem coin(ResourceType::Coin, "coin", 1);
    EXPECT_TRUE(coin.IsSimilarTo({ResourceType::Coin, "other", 5}));
    EXPECT_FALSE(coin.IsSimilarTo({ResourceType::Gem, "coin", 1}));
    EXPECT_TRUE(LocalResourceItem(ResourceType::Dancer, "a", 1).IsSimilarTo({ResourceType::Dancer, "a", 1}));
    EXPECT_FALSE(LocalResourceItem(ResourceType::Dancer, "a", 1).IsSimilarTo({ResourceType::Dancer, "A", 1}));
}

// Each group keeps the place of its first member and takes the sum of the amounts. The coins give
// 10 + 7 = 17 in the first slot, and the two "lina" entries give 2 ahead of "max", although the
// second one came after it.
TEST_F(ResourceItemTest, CompressMergesIntoTheFirstOfEachGroup) {
    std::vector<LocalResourceItem> items = {
        {ResourceType::Coin, "coin", 10}, {ResourceType::Gem, "gem", 5},
        {ResourceType::Coin, "coin", 7},  {ResourceType::Dancer, "lina", 1},
        {ResourceType::Dancer, "max", 1}, {ResourceType::Dancer, "lina", 1}};
    ResourceItemExtensions::Compress(items);
    const std::vector<LocalResourceItem> expected = {{ResourceType::Coin, "coin", 17},
                                                     {ResourceType::Gem, "gem", 5},
                                                     {ResourceType::Dancer, "lina", 2},
                                                     {ResourceType::Dancer, "max", 1}};
    EXPECT_EQ(items, expected);

    // The sum of 4,000,000,000 does not fit in 32 signed bits, so the amount stops at the largest
    // value instead of wrapping to a negative one.
    std::vector<LocalResourceItem> huge = {{ResourceType::Coin, "coin", 2'000'000'000},
                                           {ResourceType::Coin, "coin", 2'000'000'000}};
    ResourceItemExtensions::Compress(huge);
    EXPECT_EQ(huge.at(0).Amount, 2'147'483'647);
}

// The type's sorting value comes first, in descending order: None 99, RemoveAds 11, Dancer 5,
// Frame 4, Gem 1, Coin 0. Equal types are then ordered by the rarity of the loaded dancers, which
// gives max (4), lina (3) and kim (1).
TEST_F(ResourceItemTest, SortByRarityPutsHigherValuesAndRaritiesFirst) {
    std::vector<LocalResourceItem> items = {
        {ResourceType::Coin, "coin", 1},     {ResourceType::Dancer, "lina", 1},
        {ResourceType::Gem, "gem", 1},       {ResourceType::Dancer, "max", 1},
        {ResourceType::Frame, "frame_2", 1}, {ResourceType::RemoveAds, "ads", 1},
        {ResourceType::None, "none", 1},     {ResourceType::Dancer, "kim", 1}};
    ResourceItemExtensions::SortByRarity(items);
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"none", "ads", "max", "lina", "kim", "frame_2", "gem", "coin"}));
}

TEST_F(ResourceItemTest, SortingValues) {
    // Coin and Exp share the value 0, so this number alone does not order them against each other.
    const struct {
        ResourceType type;
        int32_t value;
    } cases[] = {{ResourceType::Coin, 0},         {ResourceType::Exp, 0},        {ResourceType::Gem, 1},
                 {ResourceType::Avatar, 3},       {ResourceType::Frame, 4},      {ResourceType::Dancer, 5},
                 {ResourceType::PremiumPass, 10}, {ResourceType::RemoveAds, 11}, {ResourceType::None, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(ResourceItemExtensions::GetSortingValue(c.type), c.value);

    using Price = std::vector<std::shared_ptr<const LiveContent::ResourceItem>>;
    const auto item = [](const char* id) {
        return std::dynamic_pointer_cast<const LiveContent::ResourceItem>(LiveContent::DataEditor::Find(id));
    };
    // An empty price gives 0. One item gives its type's sorting value times 1,000,000,000 plus its
    // amount, so 50 gems give 1,000,000,050. Coins with gems give 900, the coin item's value
    // alone, so the values are not added up.
    EXPECT_EQ(ResourceItemExtensions::GetUnifiedSortingValue(Price{}), 0);
    EXPECT_EQ(ResourceItemExtensions::GetUnifiedSortingValue(Price{item("gm")}), 1'000'000'050);
    EXPECT_EQ(ResourceItemExtensions::GetUnifiedSortingValue(Price{item("cn"), item("gm")}), 900);
    // Wider than 32 bits, so the unlock types keep their order.
    EXPECT_EQ(ResourceItemExtensions::GetUnifiedSortingValue(Price{item("rm")}), 11'000'000'000);
}

// The fixture makes no profile, and both overloads then answer 0 instead of failing. The item's
// own amount of 3 is not mistaken for an owned amount.
TEST_F(ResourceItemTest, InventoryAmountIsZeroWithoutAProfile) {
    EXPECT_EQ(ResourceItemExtensions::GetInventoryAmount(ResourceType::Coin), 0);
    EXPECT_EQ(ResourceItemExtensions::GetInventoryAmount(LocalResourceItem(ResourceType::Gem, "gem", 3)), 0);
}

}  // namespace
