#include "profile/Sorvane/UI/ListBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/tests/support/EngineTest.h"

namespace Sorvane::UI {
namespace {

class ItemView : public engine::Behaviour {};
class ItemList : public ListBase<ItemView> {};

constexpr const char* kItemTemplate = "ListBaseTest/Item";

class ListBaseTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefabs::Register(kItemTemplate,
                                  [](engine::GameObject& root) { root.AddComponent<ItemView>(); });
    }
    void TearDown() override {
        engine::Prefabs::Unregister(kItemTemplate);
        EngineTest::TearDown();
    }

    ItemList* Make(std::optional<int> preplaced) {
        auto* list = engine::GameObject::Create("List")->AddComponent<ItemList>();
        list->container = engine::GameObject::Create("Content", list->transform())->transform();
        list->itemTemplate = engine::Instantiate<ItemView>(engine::Prefab(kItemTemplate));
        if (preplaced) {
            list->preplacedItems.emplace();
            for (int i = 0; i < *preplaced; ++i) {
                auto* item =
                    engine::Instantiate<ItemView>(engine::Prefab(kItemTemplate), list->container.get());
                item->gameObject()->SetActive(false);
                list->preplacedItems->emplace_back(item);
            }
        }
        return list;
    }
    static bool IsPreplaced(const ItemList& list, const ItemView* item) {
        if (!list.preplacedItems) return false;
        for (const auto& placed : *list.preplacedItems) {
            if (placed == item) return true;
        }
        return false;
    }
};

TEST_F(ListBaseTest, PreplacedItemsAreReusedFirstAndOnlyCopiesAreDestroyed) {
    const struct {
        const char* name;
        std::optional<int> preplaced;
        int spawn;
        int copies;
    } cases[] = {
        {"three placed, five spawned", 3, 5, 2},
        {"three placed, two spawned", 3, 2, 0},
        {"none placed", std::nullopt, 3, 3},
        {"empty placement", 0, 2, 2},
    };
    for (const auto& c : cases) {
        ItemList* list = Make(c.preplaced);
        std::vector<engine::Ref<ItemView>> copies;
        for (int i = 0; i < c.spawn; ++i) {
            ItemView* item = list->SpawnItem();
            ASSERT_NE(item, nullptr) << c.name;
            EXPECT_TRUE(item->gameObject()->activeSelf()) << c.name;
            EXPECT_EQ(item->transform()->parent(), list->container.get()) << c.name;
            const bool placed = i < c.preplaced.value_or(0);
            EXPECT_EQ(IsPreplaced(*list, item), placed) << c.name << " item " << i;
            if (!placed) copies.emplace_back(item);
        }
        EXPECT_EQ(static_cast<int>(copies.size()), c.copies) << c.name;
        EXPECT_EQ(static_cast<int>(list->Items().size()), c.spawn) << c.name;

        list->Clear();
        Step();
        EXPECT_TRUE(list->Items().empty()) << c.name;
        for (const auto& copy : copies)
            EXPECT_FALSE(copy) << c.name;
        if (list->preplacedItems) {
            for (const auto& placed : *list->preplacedItems) {
                ASSERT_TRUE(placed) << c.name;
                EXPECT_FALSE(placed->gameObject()->activeSelf()) << c.name;
            }
        }
    }
}

TEST_F(ListBaseTest, SpawningAfterClearReusesThePlacedItemsAgain) {
    ItemList* list = Make(3);
    for (int i = 0; i < 5; ++i)
        list->SpawnItem();
    list->Setup();
    Step();
    std::vector<ItemView*> again;
    for (int i = 0; i < 4; ++i)
        again.push_back(list->SpawnItem());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again[static_cast<size_t>(i)], (*list->preplacedItems)[static_cast<size_t>(i)].get()) << i;
    EXPECT_FALSE(IsPreplaced(*list, again[3]));
}

TEST_F(ListBaseTest, RemovingGoesByCountFromTheEnd) {
    ItemList* list = Make(1);
    ItemView* placed = list->SpawnItem();
    const engine::Ref<ItemView> copy = list->SpawnItem();
    list->RemoveItem(copy.get());
    Step();
    EXPECT_FALSE(copy);
    list->RemoveItem(placed);
    Step();
    ASSERT_TRUE(engine::Object::IsAlive(placed));
    EXPECT_FALSE(placed->gameObject()->activeSelf());
    EXPECT_TRUE(list->Items().empty());
}

}  // namespace
}  // namespace Sorvane::UI
