/*
 * Drives the profile's in-memory collections with small items that have an id and a type, and
 * checks both the lookups and the order in which entries remain. The main subject is what a
 * repeated id or key does, which differs between the collections: some keep the first entry,
 * others let a later one win. The wrapper tests own the backing vector and read it directly after
 * changes, which pins down that a wrapper edits that vector and not a copy. The last test moves a
 * fake clock across midnight UTC.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Sorvane/Profile/DailyCounter.h"
#include "profile/Sorvane/Profile/DataWithId.h"
#include "profile/Sorvane/Profile/ProfileDictionaryWrapper.h"
#include "profile/Sorvane/Profile/ProfileListWrapper.h"
#include "profile/Sorvane/Profile/TypedItemList.h"
#include "profile/Sorvane/Utils/ListExtensions.h"
#include "profile/Sorvane/Utils/PairExtensions.h"
#include "profile/tests/TestProfile.h"

namespace profile_test {
namespace {

using engine::LogType;
using engine::testing::LogCapture;
using Sorvane::Utils::Pair;

enum class Kind { A = 1, B = 2 };

// Both JSON methods call the base first, so "id" is written ahead of "type", as in the exact text
// compared below.
struct Item final : Sorvane::Profile::DataWithId {
    Item() = default;
    Item(std::string id, Kind type) : DataWithId(std::move(id)), Type(type) {}
    void FromJson(const engine::JsonReader& reader) {
        DataWithId::FromJson(reader);
        reader.Read("type", Type);
    }
    void ToJson(engine::JsonWriter& writer) const {
        DataWithId::ToJson(writer);
        writer.Write("type", Type);
    }
    Kind Type = Kind::A;
};

using ItemList = Sorvane::Profile::TypedItemList<Item, Kind>;
using ItemPtr = std::shared_ptr<Item>;

std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item->Id);
    return ids;
}

ItemList Loaded(const std::string& json) {
    return engine::JsonSerializer::FromJson<ItemList>(json);
}

TEST(TypedItemListTest, SingleItemIsLastLoadedButFirstAdded) {
    ItemList loaded = Loaded(R"({"list":[{"id":"x","type":1},{"id":"y","type":1},{"id":"z","type":2}]})");
    // The stored list has x and y under type 1. Loading leaves the later one, y, as the single
    // item, while adding the same two below leaves x; the multiple list is x, y either way.
    EXPECT_EQ(loaded.GetSingleByType(Kind::A)->Id, "y");
    EXPECT_EQ(Ids(loaded.GetMultipleByType(Kind::A)), (std::vector<std::string>{"x", "y"}));

    ItemList added;
    EXPECT_TRUE(added.Add(std::make_shared<Item>("x", Kind::A)));
    EXPECT_TRUE(added.Add(std::make_shared<Item>("y", Kind::A)));
    EXPECT_EQ(added.GetSingleByType(Kind::A)->Id, "x");
    EXPECT_EQ(Ids(added.GetMultipleByType(Kind::A)), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(added.TryGetById("y")->Id, "y");
    EXPECT_EQ(added.TryGetById("nope"), nullptr);
    EXPECT_EQ(added.GetSingleByType(Kind::B), nullptr);
}

TEST(TypedItemListTest, PresentIdIsRefusedAndHandedBack) {
    ItemList list;
    const auto first = std::make_shared<Item>("x", Kind::A);
    list.Add(first);
    ItemPtr existing;
    // The second x has another type and is still refused, so the id alone decides. The out
    // parameter then holds the very object stored first, which the pointer comparison checks.
    EXPECT_FALSE(list.Add(std::make_shared<Item>("x", Kind::B), existing));
    EXPECT_EQ(existing, first);
    EXPECT_EQ(list.GetAll().size(), 1u);
    // existing still points to the first item here, so a successful Add has to reset it to null.
    EXPECT_TRUE(list.Add(std::make_shared<Item>("y", Kind::B), existing));
    EXPECT_EQ(existing, nullptr);
}

TEST(TypedItemListTest, EmptyTypeListIsTheOneLaterAdditionsFill) {
    ItemList list;
    // The reference is taken before any item of this type exists. Returning a temporary or a
    // shared empty list would leave kindB empty after the Add.
    auto& kindB = list.GetMultipleByType(Kind::B);
    EXPECT_TRUE(kindB.empty());
    list.Add(std::make_shared<Item>("b", Kind::B));
    EXPECT_EQ(Ids(kindB), std::vector<std::string>{"b"});
}

TEST(TypedItemListTest, RepeatedStoredIdKeepsTheFirstWithAWarning) {
    const LogCapture log;
    // The null entry is skipped and the second x is dropped whole, so type 2 gets no item and one
    // entry is written back.
    ItemList list = Loaded(R"({"list":[{"id":"x","type":1},null,{"id":"x","type":2}]})");
    EXPECT_EQ(list.TryGetById("x")->Type, Kind::A);
    EXPECT_EQ(list.GetSingleByType(Kind::B), nullptr);
    EXPECT_EQ(list.GetAll().size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"x\""));
    EXPECT_EQ(engine::JsonSerializer::ToJson(list), R"({"list":[{"id":"x","type":1}]})");
}

TEST(ListWrapperTest, IndexesTheStoredListInPlace) {
    std::vector<ItemPtr> stored{std::make_shared<Item>("x", Kind::A), std::make_shared<Item>("x", Kind::B),
                                std::make_shared<Item>("y", Kind::A)};
    Sorvane::Profile::ProfileListWrapper<Item> wrapper(stored);
    // A later item replaces an earlier one with the same id.
    EXPECT_EQ(wrapper.TryGet("x")->Type, Kind::B);
    EXPECT_EQ(wrapper.TryGet(""), nullptr);
    // Count follows the vector, where both x items remain, and not the number of distinct ids,
    // which is 2.
    EXPECT_EQ(wrapper.Count(), 3);
    // The filter walks the stored list, so it still finds the first x, which TryGet no longer
    // returns.
    EXPECT_EQ(Ids(wrapper.GetAllPredicate([](const Item& item) { return item.Type == Kind::A; })),
              (std::vector<std::string>{"x", "y"}));

    wrapper.Remove("missing");
    EXPECT_EQ(stored.size(), 3u);
    wrapper.Add(std::make_shared<Item>("z", Kind::A));
    EXPECT_EQ(stored.back()->Id, "z");
    EXPECT_TRUE(wrapper.Contains("z"));
    // A second z does not lengthen the list: three items plus one z stay at 4.
    wrapper.Add(std::make_shared<Item>("z", Kind::B));
    EXPECT_EQ(stored.size(), 4u);
    // Removing by id takes out both x items, so four entries become two.
    wrapper.Remove("x");
    EXPECT_EQ(Ids(stored), (std::vector<std::string>{"y", "z"}));
    EXPECT_FALSE(wrapper.Contains("x"));
    wrapper.Clear();
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(wrapper.Count(), 0);
}

TEST(DictionaryWrapperTest, ChangesKeepPairsInPlace) {
    std::vector<Pair<std::string, int>> stored{{"a", 1}, {"b", 2}, {"c", 3}};
    Sorvane::Profile::ProfileDictionaryWrapper<int> wrapper(stored);
    EXPECT_EQ(wrapper.TryGet("b"), 2);
    EXPECT_EQ(wrapper.TryGet("missing"), 0);
    wrapper.Update("b", 20);
    EXPECT_EQ(stored[1].Key, "b");
    EXPECT_EQ(stored[1].Value, 20);
    wrapper.Update("d", 4);
    EXPECT_EQ(stored.back().Key, "d");
    // The erase keeps the order: a, b, c, d becomes b, c, d. Moving the last pair into the gap
    // would put d first.
    wrapper.Remove("a");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].Key, "b");
    EXPECT_EQ(wrapper.TryGet("a"), 0);
}

TEST(DictionaryWrapperTest, RepeatedKeyKeepsTheFirstPair) {
    const LogCapture log;
    std::vector<Pair<std::string, int>> stored{{"a", 1}, {"a", 2}};
    Sorvane::Profile::DictionaryWrapper<int> wrapper(stored);
    // Here the first pair wins, the reverse of ProfileListWrapper, where the later item replaces
    // the earlier one.
    EXPECT_EQ(wrapper.TryGet("a"), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"a\""));
}

TEST(PairExtensionsTest, LookupsAndDictionaries) {
    const std::vector<Pair<std::string, int>> pairs{{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(Sorvane::Utils::PairExtensions::TryGet(pairs, std::string("a")), 1);
    EXPECT_EQ(Sorvane::Utils::PairExtensions::TryGet(pairs, std::string("z")), 0);
    // A repeated key makes the pair version throw, while ListExtensions::ToDictionary below
    // accepts a repeated id and keeps the later item.
    EXPECT_THROW(Sorvane::Utils::PairExtensions::ToDictionary(pairs), std::invalid_argument);
    EXPECT_EQ(engine::JsonSerializer::ToJson(pairs[1]), R"({"key":"b","value":2})");

    const std::vector<ItemPtr> items{std::make_shared<Item>("x", Kind::A),
                                     std::make_shared<Item>("x", Kind::B)};
    EXPECT_EQ(Sorvane::Utils::ListExtensions::ToDictionary(items).at("x")->Type, Kind::B);
}

TEST(DailyCounterTest, RestartsOnANewUtcDay) {
    TestProfile profile;
    Sorvane::Profile::DailyCounter counter;
    // Five seconds into day 10, which is 864005. The first check counts as a reset and stores this
    // exact time, not the start of the day.
    profile.Now = 86400 * 10 + 5;
    EXPECT_TRUE(counter.CheckReset(profile));
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(counter.LastResetTime, profile.Now);
    counter.Increment();
    profile.Now = 86400 * 11 - 1;
    EXPECT_FALSE(counter.CheckReset(profile));
    EXPECT_EQ(counter.Count, 1);
    // Midnight of day 11 is 950400, only 86395 seconds after the last reset. The change of UTC day
    // triggers the reset, not 24 elapsed hours; one second earlier the count was kept.
    profile.Now = 86400 * 11;
    EXPECT_TRUE(counter.CheckReset(profile));
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(engine::JsonSerializer::ToJson(counter), R"({"last_reset_time":950400,"count":0})");
}

}  // namespace
}  // namespace profile_test
