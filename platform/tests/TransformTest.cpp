#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/VectorExpectations.h"

namespace engine {
namespace {

constexpr float kTransformTolerance = 1e-4f;

class TransformTest : public testing::EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    auto* parent = GameObject::Create("Parent")->transform();
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Child", parent)->transform();
    child->setLocalPosition({0, 0, 1});

    // Yaw of 90 degrees turns +Z (forward) into +X (right).
    testing::ExpectVectorNear(child->position(), {12, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(child->forward(), {1, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(child->lossyScale(), {2, 2, 2}, kTransformTolerance);
    testing::ExpectVectorNear(child->InverseTransformPoint(child->position()), {0, 0, 0},
                              kTransformTolerance);
    testing::ExpectVectorNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}, kTransformTolerance);

    child->setPosition({10, 4, 0});
    testing::ExpectVectorNear(child->localPosition(), {0, 2, 0}, kTransformTolerance);
}

TEST_F(TransformTest, EulerAnglesRoundTripInTheEngineOrder) {
    auto* transform = GameObject::Create("Spin")->transform();
    for (const Vector3 angles : {Vector3(30, 45, 60), Vector3(0, 270, 0), Vector3(10, 0, 350)}) {
        transform->setLocalEulerAngles(angles);
        testing::ExpectVectorNear(transform->localEulerAngles(), angles, kTransformTolerance);
    }
    // A roll of 90 degrees about +Z turns up (+Y) towards -X.
    transform->setLocalEulerAngles({0, 0, 90});
    testing::ExpectVectorNear(transform->up(), {-1, 0, 0}, kTransformTolerance);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    auto* a = GameObject::Create("A")->transform();
    a->setPosition({5, 0, 0});
    a->setLocalScale({2, 2, 2});
    auto* item = GameObject::Create("Item")->transform();
    item->setPosition({6, 0, 0});

    item->SetParent(a);
    testing::ExpectVectorNear(item->position(), {6, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(item->localPosition(), {0.5f, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(item->localScale(), {0.5f, 0.5f, 0.5f}, kTransformTolerance);

    item->SetParent(nullptr, false);
    testing::ExpectVectorNear(item->position(), {0.5f, 0, 0}, kTransformTolerance);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2);
}

TEST_F(TransformTest, RefusesCyclesAndFollowsActivityOfTheNewParent) {
    testing::LogCapture log;
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    root->transform()->SetParent(child->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot parent"));

    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    child->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(TransformTest, HierarchyLookupsAndSiblingOrder) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    auto* deep = GameObject::Create("Deep", b)->transform();
    deep->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("B/Deep"), deep);
    EXPECT_EQ(root->Find("Deep"), nullptr);
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/B"), b->gameObject());
    EXPECT_EQ(GameObject::Find("A"), a->gameObject());
    // Find sees active objects only.
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), nullptr);
    EXPECT_EQ(deep->root(), root);
    EXPECT_TRUE(deep->IsChildOf(root));

    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(1), b);
}

struct IScorer {
    virtual ~IScorer() = default;
    virtual int Score() const = 0;
};

class Scorer : public Behaviour, public IScorer {
public:
    int Score() const override { return 7; }
};

class Other : public Behaviour {};

TEST_F(TransformTest, ComponentQueriesByClassAndInterface) {
    auto* root = GameObject::Create("Root");
    auto* hidden = GameObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    auto* scorer = hidden->AddComponent<Scorer>();
    auto* other = GameObject::Create("Visible", root->transform())->AddComponent<Other>();

    EXPECT_EQ(root->GetComponentInChildren<IScorer>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IScorer>(true), scorer);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), other);
    EXPECT_EQ(scorer->GetComponent<IScorer>()->Score(), 7);
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>(true).size(), 2u);
    EXPECT_EQ(other->GetComponentInParent<Transform>(), other->transform());
    EXPECT_EQ(FindObjectOfType<Other>(), other);
    EXPECT_EQ(FindObjectOfType<Scorer>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<IScorer>(true).size(), 1u);
    EXPECT_EQ(scorer->GetTypeName(), "Scorer");
    EXPECT_EQ(root->transform()->GetTypeName(), "Transform");
}

}  // namespace
}  // namespace engine
