/*
 * Checks the prefab pool: pre-made copies, spawning, recycling, destroying and the start-up modes.
 * Each test works with one template object, which is also the key for the pool's calls. A spawn
 * takes idle copies from the front and makes new ones when there are none, while a recycled copy
 * goes to the back. Destruction is checked after a further Step().
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Core/Prefab.h"
#include "platform/Core/SceneManager.h"
#include "services_sdk/Utils/ObjectPoolExtensions.h"
#include "services_sdk/Utils/QTXPrefabPool.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::GameObject;
using engine::Object;

struct Row : engine::Behaviour {
    // Shows whether a copy has ever been activated: 0 for an idle pre-made one, 1 after its first
    // spawn.
    int awakes = 0;
    void Awake() override { ++awakes; }
};

class QTXPrefabPoolTest : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        engine::Prefabs::Register("Row", [](GameObject& root) { root.AddComponent<Row>(); });
        prefab = engine::Instantiate(engine::Prefab("Row"));
        // A scale other than the default, so a test can see that spawned copies keep the
        // template's scale.
        prefab->transform()->setLocalScale(engine::Vector3(2.0f));
    }
    void TearDown() override {
        SdkTest::TearDown();
        engine::Prefabs::Clear();
    }

    // The template copies are made from, itself an object in the scene and made anew for each
    // test.
    GameObject* prefab = nullptr;
};

TEST_F(QTXPrefabPoolTest, PreMadeCopiesGoFirstThenNewOnesAndReturnsComeBackInOrder) {
    QTXPrefabPool::CreatePool(prefab, 2);
    const auto premade = QTXPrefabPool::GetPooled(prefab);
    ASSERT_EQ(premade.size(), 2u);
    EXPECT_FALSE(premade[0]->activeSelf());
    EXPECT_EQ(premade[0]->GetComponent<Row>()->awakes, 0);

    const engine::Vector3 position(1.0f, 2.0f, 3.0f);
    GameObject* a = QTXPrefabPool::Spawn(prefab, nullptr, position);
    GameObject* b = QTXPrefabPool::Spawn(prefab);
    // Both pre-made copies are out by now, so this one has to be newly made.
    GameObject* c = QTXPrefabPool::Spawn(prefab);
    EXPECT_EQ(a, premade[0]);
    EXPECT_EQ(b, premade[1]);
    EXPECT_NE(c, a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<Row>()->awakes, 1);
    EXPECT_EQ(a->transform()->localPosition(), position);
    EXPECT_EQ(a->transform()->localScale(), engine::Vector3(2.0f));
    EXPECT_EQ(QTXPrefabPool::CountSpawned(prefab), 3);
    EXPECT_EQ(QTXPrefabPool::CountPooled(prefab), 0);

    // Recycled in the order b, c, a, so the following spawns must give b and then c: first in,
    // first out.
    QTXPrefabPool::Recycle(b);
    QTXPrefabPool::Recycle(c);
    QTXPrefabPool::Recycle(a);
    EXPECT_FALSE(b->activeSelf());
    // Idle copies are kept under the pool's own object.
    EXPECT_EQ(b->transform()->parent(), QTXPrefabPool::instance()->transform());
    EXPECT_FALSE(QTXPrefabPool::IsSpawned(b));
    EXPECT_EQ(QTXPrefabPool::Spawn(prefab), b);
    EXPECT_EQ(QTXPrefabPool::Spawn(prefab), c);
}

TEST_F(QTXPrefabPoolTest, DestroyedIdleCopiesAreSkipped) {
    QTXPrefabPool::CreatePool(prefab, 2);
    const auto premade = QTXPrefabPool::GetPooled(prefab);
    Object::Destroy(premade[0]);
    Step();
    // The destroyed copy is left out of the count, and the next spawn passes over it to the second
    // one.
    EXPECT_EQ(QTXPrefabPool::CountPooled(prefab), 1);
    EXPECT_EQ(QTXPrefabPool::Spawn(prefab), premade[1]);
}

TEST_F(QTXPrefabPoolTest, RecyclingWhatThePoolNeverHandedOutDestroysIt) {
    const engine::Ref<GameObject> stranger(engine::Instantiate(engine::Prefab("Row")));
    // No pool was created for this template, so the spawn is a plain copy the pool does not track,
    // and recycling destroys it.
    const engine::Ref<GameObject> unpooled(QTXPrefabPool::Spawn(prefab));
    EXPECT_FALSE(QTXPrefabPool::IsSpawned(unpooled.get()));
    QTXPrefabPool::Recycle(stranger.get());
    QTXPrefabPool::Recycle(unpooled.get());
    Step();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(unpooled);
}

TEST_F(QTXPrefabPoolTest, DestroyAllDestroysIdleAndHandedOutCopiesButKeepsThePool) {
    QTXPrefabPool::CreatePool(prefab, 1);
    const engine::Ref<GameObject> out(QTXPrefabPool::Spawn(prefab));
    QTXPrefabPool::Spawn(prefab);
    // A template that has a pool keeps it as it is.
    QTXPrefabPool::CreatePool(prefab, 1);
    // Stays 0 because the only pre-made copy was handed out; had the second CreatePool filled the
    // pool again, it would be 1.
    EXPECT_EQ(QTXPrefabPool::CountPooled(prefab), 0);
    QTXPrefabPool::DestroyAll(prefab);
    Step();
    // A copy in use is destroyed along with the idle ones, so holders must not rely on it after
    // DestroyAll.
    EXPECT_FALSE(out);
    EXPECT_EQ(QTXPrefabPool::CountPooled(prefab), 0);
    EXPECT_EQ(QTXPrefabPool::CountSpawned(prefab), 0);
    EXPECT_EQ(QTXPrefabPool::CountAllPooled(), 0);
    // Still registered: a spawn is recorded as handed out.
    EXPECT_TRUE(QTXPrefabPool::IsSpawned(QTXPrefabPool::Spawn(prefab)));
}

TEST_F(QTXPrefabPoolTest, ComponentFormsAnswerWithComponents) {
    Row* template_ = prefab->GetComponent<Row>();
    QTXPrefabPool::CreatePool(template_, 1);
    Row* row = ObjectPoolExtensions::Spawn(template_);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(QTXPrefabPool::GetSpawned(template_), std::vector<Row*>{row});
    ObjectPoolExtensions::Recycle(row);
    EXPECT_EQ(QTXPrefabPool::GetPooled(template_), std::vector<Row*>{row});
    // Starts with one entry, so a size of 2 shows that passing true appends to the list instead of
    // replacing it.
    std::vector<Row*> list{nullptr};
    QTXPrefabPool::GetPooled(template_, &list, true);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(QTXPrefabPoolTest, InstanceIsMadeOnDemandAndASecondPoolRemovesItself) {
    QTXPrefabPool* pool = QTXPrefabPool::instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "ObjectPool");
    GameObject* other = GameObject::Create("Another");
    other->AddComponent<QTXPrefabPool>();
    Step();
    EXPECT_EQ(QTXPrefabPool::instance(), pool);
    // Only the extra component goes; the object it was added to stays alive.
    EXPECT_EQ(other->GetComponent<QTXPrefabPool>(), nullptr);
    EXPECT_TRUE(engine::Object::IsAlive(other));
}

TEST_F(QTXPrefabPoolTest, StartupPoolsFollowTheirMode) {
    struct ModeCase {
        // Holds the expected number of idle copies right after activation and again after one
        // frame.
        QTXPrefabPool::StartupPoolMode mode;
        int afterCreate;
        int afterFrame;
    };
    for (const ModeCase c : {ModeCase{QTXPrefabPool::StartupPoolMode::OnCreate, 3, 3},
                             ModeCase{QTXPrefabPool::StartupPoolMode::OnFirstFrame, 0, 3},
                             ModeCase{QTXPrefabPool::StartupPoolMode::CallManually, 0, 0}}) {
        GameObject* object = GameObject::Create("Pool");
        // Kept inactive while the mode and pools are set. On an active object, OnCreate would run
        // before there was anything to create.
        object->SetActive(false);
        auto* pool = object->AddComponent<QTXPrefabPool>();
        pool->startupPoolMode = c.mode;
        pool->startupPools.push_back({3, prefab});
        object->SetActive(true);
        EXPECT_EQ(QTXPrefabPool::CountPooled(prefab), c.afterCreate);
        Step();
        EXPECT_EQ(QTXPrefabPool::CountPooled(prefab), c.afterFrame);
        // Called twice to show that the pools are filled once at most: modes that have already
        // filled them stay at 3, and CallManually goes from 0 to 3.
        QTXPrefabPool::CreateStartupPools();
        QTXPrefabPool::CreateStartupPools();
        EXPECT_EQ(QTXPrefabPool::CountPooled(prefab), 3);
        // Clears the copies and the pool object, so the next mode starts from zero with its own
        // pool; the Step below completes the destruction.
        QTXPrefabPool::DestroyPooled(prefab);
        Object::Destroy(object);
        Step();
    }
}

}  // namespace
}  // namespace QTX
