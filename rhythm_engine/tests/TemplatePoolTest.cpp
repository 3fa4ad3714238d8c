/*
 * Exercises an object pool through a group with one entry, "short", whose prefab carries a view
 * component that counts its trips out of and back into the pool. The fixture registers the prefab,
 * builds the group and registers it with the pool, and the tests then borrow and return instances
 * through the group. Idle instances sit under the pool's transform and borrowed ones under the
 * spawn parent, so a parent check tells which side an instance is on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Pool/TemplatePool.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

using rhythm_test::TestTileView;

class TemplatePoolTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prefab name must be registered before any test calls Get, because the entry refers
        // to it by that name.
        engine::Prefabs::Register("PooledTile",
                                  [](engine::GameObject& root) { root.AddComponent<TestTileView>(); });
        group->entries = {std::make_shared<PoolEntry>("short", engine::Prefab("PooledTile"), 0)};
        pool = engine::GameObject::Create("Pool")->AddComponent<TemplatePool>();
        spawnParent = engine::GameObject::Create("Tiles")->transform();
        pool->RegisterGroup(group, spawnParent);
    }

    engine::GameObject* Get() { return group->Get("short", engine::Vector3(1, 2, 3)); }

    std::shared_ptr<PoolGroup> group = std::make_shared<PoolGroup>("Tile");
    TemplatePool* pool = nullptr;
    engine::Transform* spawnParent = nullptr;
};

TEST_F(TemplatePoolTest, HandsOutTheMostRecentlyReturnedFirst) {
    engine::GameObject* a = Get();
    engine::GameObject* b = Get();
    engine::GameObject* c = Get();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->transform()->parent(), spawnParent);
    EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(1, 2, 3));
    // Returned in the order a, b, c, the instances come back out as c, b, a.
    for (engine::GameObject* instance : {a, b, c})
        group->Return(instance);
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(Get(), c);
    EXPECT_EQ(Get(), b);
    EXPECT_EQ(Get(), a);
    // Two gets against one return: a was borrowed, returned and borrowed again.
    EXPECT_EQ(a->GetComponent<TestTileView>()->gets, 2);
    EXPECT_EQ(a->GetComponent<TestTileView>()->returns, 1);
}

TEST_F(TemplatePoolTest, IgnoresSecondReturnsAndStrangers) {
    engine::GameObject* a = Get();
    group->Return(a);
    group->Return(a);
    // An object the group never lent is ignored as well, so the idle count stays at the 1 that a
    // accounts for.
    group->Return(engine::GameObject::Create("Stranger"));
    EXPECT_EQ(group->entries[0]->idleCount(), 1);
    EXPECT_EQ(a->GetComponent<TestTileView>()->returns, 1);
}

TEST_F(TemplatePoolTest, PoolComponentsAddedOrDestroyedBetweenTripsAreHeardFromTheNextTrip) {
    engine::GameObject* a = Get();
    auto* first = a->GetComponent<TestTileView>();
    group->Return(a);
    // Added while a is idle, so it misses the first get and the return. The next Get reaches both
    // components, giving 2 and 1.
    auto* second = a->AddComponent<TestTileView>();
    ASSERT_EQ(Get(), a);
    EXPECT_EQ(first->gets, 2);
    EXPECT_EQ(second->gets, 1);

    // The return happens before the frame step, with the destruction just requested, and the
    // surviving component must still hear it.
    engine::Object::Destroy(first);
    group->Return(a);
    EXPECT_EQ(second->returns, 1);
    Step();
    ASSERT_EQ(Get(), a);
    group->Return(a);
    EXPECT_EQ(second->gets, 2);
    EXPECT_EQ(second->returns, 2);
}

TEST_F(TemplatePoolTest, ReplacesAnIdleInstanceDestroyedFromOutside) {
    engine::GameObject* a = Get();
    // The reference observes without owning, so it turns false once the object is gone. A raw
    // pointer could not show that.
    const engine::Ref<engine::GameObject> first(a);
    group->Return(a);
    engine::Object::Destroy(a);
    Step();
    ASSERT_FALSE(first);
    engine::GameObject* replacement = Get();
    ASSERT_NE(replacement, nullptr);
    EXPECT_FALSE(replacement->destroyed());
}

TEST_F(TemplatePoolTest, UnknownIdsAndUnregisteredGroupsGiveNothing) {
    EXPECT_EQ(group->Get("long", engine::Vector3(0)), nullptr);
    EXPECT_EQ(group->Get("", engine::Vector3(0)), nullptr);
    // Never registered with a pool, this group has nothing to spawn from.
    PoolGroup loose("VFX");
    EXPECT_EQ(loose.Get("short", engine::Vector3(0)), nullptr);
    pool->DestroyPool();
    EXPECT_EQ(Get(), nullptr);
}

TEST_F(TemplatePoolTest, WarmUpCreatesOnePerFrameAndOnlyOnce) {
    group->entries[0]->prewarmCount = 3;
    // The coroutine runs up to its first wait as it is started, so one instance exists before any
    // frame has passed. The other two need further steps.
    pool->StartCoroutine([this] { return pool->Initialize(); });
    EXPECT_EQ(group->entries[0]->idleCount(), 1);
    EXPECT_FALSE(pool->IsReady());
    Step(3);
    EXPECT_EQ(group->entries[0]->idleCount(), 3);
    EXPECT_TRUE(pool->IsReady());
    // A second initialization must not add to the 3 idle instances.
    pool->StartCoroutine([this] { return pool->Initialize(); });
    Step(3);
    EXPECT_EQ(group->entries[0]->idleCount(), 3);

    pool->DestroyPool();
    // The step lets the destruction of the pooled objects finish before the children are counted.
    Step();
    EXPECT_EQ(group->entries[0]->idleCount(), 0);
    EXPECT_EQ(pool->transform()->childCount(), 0);
}

}  // namespace
