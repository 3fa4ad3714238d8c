/*
 * Checks index and best-element searches over sequences, resizing of lists and of transform
 * children, and lookups by key or object name. The sequence and plain list tests work on local
 * vectors, while the tests that create scene objects run on the FrameworkTest fixture, whose Step
 * lets queued destruction take effect. Callbacks write their arguments into local vectors or
 * counters, so the expectations cover the order and number of calls as well as the results. The
 * random generator is shared static state, which is why the random test seeds it before comparing
 * states.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Util/Random.h"
#include "view_framework/Extensions/DictionaryExtension.h"
#include "view_framework/Extensions/EnumerableExtension.h"
#include "view_framework/Extensions/ListExtensions.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

using engine::GameObject;
using engine::LogType;
using engine::testing::LogCapture;
using E = EnumerableExtension;

// An empty component; the resize tests need a type that one template carries and another lacks.
class Row : public engine::Behaviour {};

class CollectionExtensionsTest : public testing::FrameworkTest {};

TEST(EnumerableExtensionTest, IndexSearches) {
    struct Case {
        std::vector<int> items;
        int wanted;
        int indexOf;
        int argMax;
        int argMin;
    };
    // On a tie the first position wins: in {3, 5, 5} the largest value stands at 1 and 2 and
    // ArgMax gives 1, and in {2, 0, 0} ArgMin gives 1. A search without a match gives -1, and so
    // do ArgMax and ArgMin of an empty sequence.
    const Case cases[] = {
        {{3, 5, 5}, 5, 1, 1, 0}, {{3, 5, 5}, 7, -1, 1, 0}, {{1, 4, 4, 2}, 2, 3, 1, 0},
        {{2, 0, 0}, 0, 1, 0, 1}, {{}, 1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E::IndexOf(c.items, [&](int v) { return v == c.wanted; }), c.indexOf);
        // ArgFind hands the predicate the index as well, and must agree with IndexOf on each row.
        EXPECT_EQ(E::ArgFind(c.items, [&](int v, int) { return v == c.wanted; }), c.indexOf);
        EXPECT_EQ(E::ArgMax(c.items), c.argMax);
        EXPECT_EQ(E::ArgMin(c.items), c.argMin);
    }
    // The key map runs once per element.
    int maps = 0;
    const std::vector<std::string> words{"aa", "bbb", "c", "ddd"};
    // The keys are the lengths 2, 3, 1 and 3, so the earlier of the two longest words, at 1, is
    // the answer.
    EXPECT_EQ(E::ArgMax(words,
                        [&](const std::string& w) {
                            ++maps;
                            return w.size();
                        }),
              1);
    // Mapping the current best again at each comparison would push the count above 4, which
    // matters for a costly or stateful key.
    EXPECT_EQ(maps, 4);
    EXPECT_EQ(E::IndexOf(words, [](const std::string&, int index) { return index == 2; }), 2);
}

TEST(EnumerableExtensionTest, BestElementSearches) {
    const std::vector<std::string> words{"aa", "b", "c"};
    int selections = 0;
    // The lengths are 2, 1 and 1; "b" wins because the equally short "c" comes later.
    EXPECT_EQ(E::FindMin(words,
                         [&](const std::string& w) {
                             ++selections;
                             return w.size();
                         }),
              "b");
    EXPECT_EQ(selections, 3);
    EXPECT_EQ(E::FindMax(words, [](const std::string& w) { return w.size(); }), "aa");
    EXPECT_EQ(E::FindBest(
                  std::vector<int>{4, 9, 9, 1}, [](int v) { return v; }, E::FindType::MAX),
              9);

    const std::vector<int> none;
    // With no element to return, the plain form throws; the OrDefault forms below turn that same
    // exception into a value-initialized result.
    EXPECT_THROW(E::FindMax(none, [](int v) { return v; }), ArgumentNullException);
    // A caller cannot tell this 0 from a 0 that was really found in the sequence.
    EXPECT_EQ(E::FindMaxOrDefault(none, [](int v) { return v; }), 0);
    // The selector dereferences its element, but an empty sequence never gives it one, so the null
    // result comes from the default alone.
    EXPECT_EQ(E::FindMinOrDefault(std::vector<std::shared_ptr<int>>{}, [](const auto& p) { return *p; }),
              nullptr);
    // Only the null-argument kind becomes the default.
    EXPECT_EQ(E::FindMaxOrDefault(std::vector<int>{1}, [](int) -> int { throw ArgumentNullException(); }), 0);
    // Other exceptions from the selector reach the caller unchanged. One that throws
    // ArgumentNullException itself, as above, looks the same as an empty sequence even though the
    // list holds an element.
    EXPECT_THROW(E::FindMaxOrDefault(std::vector<int>{1}, [](int) -> int { throw std::logic_error("x"); }),
                 std::logic_error);
}

TEST(EnumerableExtensionTest, AnyAllAndForEach) {
    const std::vector<int> items{1, 2, 3, 4};
    std::vector<int> seen;
    // Any stops at the first match: the value 2 stands at index 1, so indices 2 and 3 are not
    // visited.
    EXPECT_TRUE(E::Any(items, [&](int v, int index) {
        seen.push_back(index);
        return v == 2;
    }));
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_FALSE(E::All(items, [](int v, int) { return v < 3; }));
    // Without elements the predicate has no say: All is true although it would return false, and
    // Any is false although it would return true.
    EXPECT_TRUE(E::All(std::vector<int>{}, [](int, int) { return false; }));
    EXPECT_FALSE(E::Any(std::vector<int>{}, [](int, int) { return true; }));

    std::vector<std::pair<int, int>> pairs;
    E::ForEach(items, [&](int v, int index) { pairs.emplace_back(v, index); });
    // The callback gets the value first and the index second, so the last call is (4, 3) and not
    // (3, 4).
    EXPECT_EQ(pairs.back(), std::make_pair(4, 3));
    int sum = 0;
    E::ForEach(items, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 10);
    pairs.clear();
    for (auto [value, index] : E::WithIndices(items))
        pairs.emplace_back(value, index);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
}

TEST(EnumerableExtensionTest, DebugLogIsLazyAndLogsPerPull) {
    LogCapture log;
    const std::vector<std::string> items{"a", "b"};
    auto logged = E::DebugLog(items, "item ");
    EXPECT_TRUE(log.lines().empty());
    E::Execute(logged);
    EXPECT_EQ(log.messages(LogType::Log), (std::vector<std::string>{"item a", "item b"}));
    // The sequence does not remember having been walked, so a second pass logs both items again
    // and the count goes from 2 to 4.
    E::Execute(logged);
    EXPECT_EQ(log.Count(LogType::Log), 4);

    log.Clear();
    // A null string is logged as empty text after the prefix.
    const std::vector<const char*> withAbsent{nullptr};
    E::Execute(E::DebugLog(withAbsent, "item "));
    EXPECT_EQ(log.messages(LogType::Log), std::vector<std::string>{"item "});

    log.Clear();
    // The converter shapes only the logged text: the first element is still 1 while its message
    // reads n=10.
    auto converted =
        E::DebugLog(std::vector<int>{1, 2, 3}, "n=", [](int v) { return std::to_string(v * 10); });
    auto it = converted.begin();
    EXPECT_EQ(*it, 1);
    EXPECT_EQ(log.messages(LogType::Log), std::vector<std::string>{"n=10"});  // abandoned after one pull
}

TEST(ListExtensionsTest, ResizeAList) {
    std::vector<int> list{0, 1, 2, 3, 4};
    std::vector<int> destroyed, refreshed;
    const std::function<int()> create = [] { return 9; };
    const std::function<void(int&)> destroy = [&](int& v) { destroyed.push_back(v); };
    const ListExtensions::RefreshAction<int> refresh = [&](int index, int&) { refreshed.push_back(index); };

    // Going from 5 to 2 hands the removed values to destroy from the back, 4, 3, 2, and refresh
    // runs over the kept positions 0 and 1.
    ListExtensions::Resize(list, 2, create, destroy, refresh);
    EXPECT_EQ(list, (std::vector<int>{0, 1}));
    EXPECT_EQ(destroyed, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1}));

    refreshed.clear();
    // A negative size is ignored as a whole: nothing is removed and refresh is not called either.
    ListExtensions::Resize(list, -1, create, destroy, refresh);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(refreshed.empty());

    // The destroy and refresh callbacks may be left out. Growing keeps the entries 0 and 1 and
    // appends one created value for each missing place.
    ListExtensions::Resize(list, 4, create);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 9, 9}));
    try {
        ListExtensions::Resize<int>(list, 6, nullptr);
        FAIL() << "growing without createFunc must throw";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.paramName(), "createFunc");
    }
    // The failed call leaves the list at its old length, with no half-finished growth.
    EXPECT_EQ(list.size(), 4u);
}

TEST(ListExtensionsTest, PickRandomAndNameSearch) {
    // A fixed seed makes the draw and the state comparisons below repeatable.
    engine::Random::InitState(7);
    const auto before = engine::Random::state();
    EXPECT_EQ(ListExtensions::PickRandom(std::vector<int>{42}), 42);
    // One candidate needs no draw, so the generator does not advance and later random results are
    // not shifted.
    EXPECT_EQ(engine::Random::state(), before);
    EXPECT_EQ(ListExtensions::PickRandom(std::vector<int>{}), 0);
    const std::vector<int> many{1, 2, 3};
    const int picked = ListExtensions::PickRandom(many);
    EXPECT_TRUE(picked >= 1 && picked <= 3);
    // With three candidates a number is drawn, which the changed state shows.
    EXPECT_NE(engine::Random::state(), before);

    std::unordered_map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(DictionaryExtension::GetValueOrDefault(map, "b", 5), 5);
    EXPECT_EQ(DictionaryExtension::GetValueOrDefault(map, "a", 5), 1);
    // Looking up the absent "b" must not insert it, as operator[] of the map would.
    EXPECT_EQ(map.size(), 1u);
}

TEST_F(CollectionExtensionsTest, FirstObjectNameContains) {
    const std::vector<GameObject*> objects{GameObject::Create("Panel"), GameObject::Create("BtnPlay"),
                                           GameObject::Create("BtnShop")};
    // Two names contain "Btn", and the earlier one is returned. The comparison is case-sensitive,
    // so "btn" below finds nothing.
    EXPECT_EQ(ListExtensions::FirstObjectNameContains(objects, "Btn"), objects[1]);
    EXPECT_EQ(ListExtensions::FirstObjectNameContains(objects, "btn"), nullptr);
    EXPECT_EQ(ListExtensions::FirstObjectNameContains(std::vector<GameObject*>{}, "Btn"), nullptr);

    // Every object examined must be alive; one past the match is never looked at.
    const std::vector<GameObject*> withMissing{objects[1], nullptr};
    EXPECT_EQ(ListExtensions::FirstObjectNameContains(withMissing, "Btn"), objects[1]);
    // "BtnPlay" does not contain "Shop", so the search moves on to the null entry and throws
    // there.
    EXPECT_THROW(ListExtensions::FirstObjectNameContains(withMissing, "Shop"), NullReferenceException);
}

TEST_F(CollectionExtensionsTest, ResizeTemplateCopies) {
    engine::Prefabs::Register("RowTemplate", [](GameObject& row) { row.AddComponent<Row>(); });
    engine::Prefabs::Register("Plain", [](GameObject&) {});
    GameObject* rowTemplate = engine::Instantiate(engine::Prefab("RowTemplate"));
    GameObject* plain = engine::Instantiate(engine::Prefab("Plain"));
    auto* container = GameObject::Create("Container");

    std::vector<Row*> rows;
    // Copies of the template become children of the container, and the list receives their Row
    // components rather than the objects.
    ListExtensions::Resize(rows, container->transform(), rowTemplate, 3);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(container->transform()->childCount(), 3);
    EXPECT_EQ(rows[2]->transform()->parent(), container->transform());

    std::vector<int> refreshed;
    ListExtensions::Resize<Row>(rows, container->transform(), rowTemplate, 1, [&](int index, Row*& row) {
        refreshed.push_back(index);
        EXPECT_NE(row, nullptr);
    });
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(refreshed, std::vector<int>{0});
    // Children are counted only after a frame, since a removed object can stay attached until the
    // frame ends.
    Step(1);
    EXPECT_EQ(container->transform()->childCount(), 1);

    try {
        // The message names the template object, with the suffix Instantiate gave it, and the
        // registered type name of the component it lacks.
        ListExtensions::Resize(rows, container->transform(), plain, 4);
        FAIL() << "a template without the component must throw";
    } catch (const MissingComponentException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Prefab <Plain(Clone)> does not contains any component of Type <Keltonar.Vantrel.Row>");
    }
    // The failure comes before the list has changed, so it still holds its one row.
    EXPECT_EQ(rows.size(), 1u);
    // Without a parent the call does nothing, even though growth to 4 was asked for.
    ListExtensions::Resize(rows, nullptr, rowTemplate, 4);
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(CollectionExtensionsTest, ResizeChildrenKeepsTheFirstOnes) {
    engine::Prefabs::Register("RowTemplate", [](GameObject& row) { row.AddComponent<Row>(); });
    GameObject* rowTemplate = engine::Instantiate(engine::Prefab("RowTemplate"));
    auto* container = GameObject::Create("Container");
    ListExtensions::ResizeChildren<Row>(container->transform(), rowTemplate, 4);
    ASSERT_EQ(container->transform()->childCount(), 4);
    // The Ref identifies the first child, so the check after the shrink can tell that the same
    // object, and not a replacement, stands at position 0.
    const engine::Ref<GameObject> first(container->transform()->GetChild(0)->gameObject());

    std::vector<int> visited;
    ListExtensions::ResizeChildren<Row>(container->transform(), rowTemplate, 2, [&](int index, Row* row) {
        visited.push_back(index);
        EXPECT_NE(row, nullptr);
    });
    // Removed children stay until the end of the frame; the refresh visits only the kept positions.
    EXPECT_EQ(container->transform()->childCount(), 4);
    EXPECT_EQ(visited, (std::vector<int>{0, 1}));
    Step(1);
    EXPECT_EQ(container->transform()->childCount(), 2);
    EXPECT_EQ(container->transform()->GetChild(0)->gameObject(), first.get());
    // Without a template there is nothing to copy, so the request for 5 is dropped without an
    // exception.
    ListExtensions::ResizeChildren<Row>(container->transform(), nullptr, 5);
    EXPECT_EQ(container->transform()->childCount(), 2);
}

}  // namespace
}  // namespace Keltonar::Vantrel
