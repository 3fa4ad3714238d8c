/*
 * Pins down how transforms combine along a parent chain and how the object hierarchy is searched
 * and ordered. The pose tests compare results with values worked out by hand or with a matrix
 * rebuilt from the local poses, so a stale stored matrix shows up as a difference. The remaining
 * tests cover reparenting, refused cycles, activity inherited from parents, lookup by path and
 * component queries by class or interface.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/VectorExpectations.h"

namespace engine {
namespace {

// Wide enough for the rounding left by turning angles into rotations and back, at coordinates of
// around ten units.
constexpr float kTransformTolerance = 1e-4f;

class TransformTest : public testing::EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    auto* parent = GameObject::Create("Parent")->transform();
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Child", parent)->transform();
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the
    // yaw turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    child->setLocalPosition({0, 0, 1});

    // Yaw of 90 degrees turns +Z (forward) into +X (right).
    testing::ExpectVectorNear(child->position(), {12, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(child->forward(), {1, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(child->lossyScale(), {2, 2, 2}, kTransformTolerance);
    testing::ExpectVectorNear(child->InverseTransformPoint(child->position()), {0, 0, 0},
                              kTransformTolerance);
    testing::ExpectVectorNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}, kTransformTolerance);

    // Placing in the world runs the parent's pose backwards: (10, 4, 0) less (10, 0, 0) is (0, 4,
    // 0), the yaw leaves the height alone, and the scale of 2 halves it to 2.
    child->setPosition({10, 4, 0});
    testing::ExpectVectorNear(child->localPosition(), {0, 2, 0}, kTransformTolerance);
}

// The world matrix a chain of local poses composes to, built from scratch from the root down.
Matrix4x4 ComposedWorld(const Transform* transform) {
    // Read from right to left, a point is scaled, then rotated, then moved. The parent's matrix
    // goes on the left, and a transform without a parent ends the recursion.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), transform->localPosition()) *
                            glm::mat4_cast(transform->localRotation()) *
                            glm::scale(Matrix4x4(1.0f), transform->localScale());
    return transform->parent() ? ComposedWorld(transform->parent()) * local : local;
}

TEST_F(TransformTest, KeptWorldMatricesFollowEveryChangeOfTheChainAbove) {
    struct Case {
        const char* change;
        // The leaf is not handed over, because each change has to reach it through its ancestors.
        std::function<void(Transform& root, Transform& middle, Transform& other)> apply;
    };
    // The changes go through local setters, world setters and both kinds of reparenting. Each of
    // them has to invalidate the matrices stored below the changed transform, not just its own.
    const std::vector<Case> cases = {
        {"root moved",
         [](Transform& root, Transform&, Transform&) {
             root.setLocalPosition({1, 2, 3});
         }},
        {"root turned",
         [](Transform& root, Transform&, Transform&) {
             root.Rotate({0, 30, 0});
         }},
        {"root scaled",
         [](Transform& root, Transform&, Transform&) {
             root.setLocalScale({2, 1, 3});
         }},
        {"middle placed in the world",
         [](Transform&, Transform& middle, Transform&) {
             middle.setPosition({-4, 0, 1});
         }},
        {"middle turned in the world",
         [](Transform&, Transform& middle, Transform&) {
             middle.setEulerAngles({10, 20, 30});
         }},
        {"middle moved under another parent",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
        {"middle moved keeping its pose",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.change);
        // Each case gets a new chain. Objects of earlier cases remain in the scene under the same
        // names, so the test holds on to pointers and never looks objects up by name.
        auto* root = GameObject::Create("Root")->transform();
        root->setLocalEulerAngles({0, 45, 0});
        auto* middle = GameObject::Create("Middle", root)->transform();
        middle->setLocalPosition({0, 0, 2});
        auto* leaf = GameObject::Create("Leaf", middle)->transform();
        leaf->setLocalPosition({1, 0, 0});
        auto* other = GameObject::Create("Other")->transform();
        other->setLocalPosition({0, 5, 0});
        other->setLocalScale({0.5f, 0.5f, 0.5f});
        // Read first, so that the change must reach matrices already kept.
        (void)leaf->position();
        (void)leaf->worldToLocalMatrix();

        testCase.apply(*root, *middle, *other);
        // These comparisons are exact, with no tolerance. Floating-point products depend on their
        // grouping, so the transform must multiply in the same order as ComposedWorld for them to
        // hold.
        EXPECT_EQ(leaf->localToWorldMatrix(), ComposedWorld(leaf));
        EXPECT_EQ(leaf->worldToLocalMatrix(), glm::inverse(ComposedWorld(leaf)));
        EXPECT_EQ(leaf->position(), Vector3(ComposedWorld(leaf) * Vector4(0, 0, 0, 1)));
        // A child made under a kept parent starts from that parent's current pose.
        auto* late = GameObject::Create("Late", leaf)->transform();
        EXPECT_EQ(late->localToWorldMatrix(), ComposedWorld(late));
    }
}

TEST_F(TransformTest, EulerAnglesRoundTripInTheEngineOrder) {
    auto* transform = GameObject::Create("Spin")->transform();
    // Angles are read back as 270 and 350, not as -90 and -10.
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

    // The world pose is kept by default, so the local one is recomputed: (6 - 5) / 2 gives 0.5 for
    // the position and 1 / 2 gives 0.5 for the scale.
    item->SetParent(a);
    testing::ExpectVectorNear(item->position(), {6, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(item->localPosition(), {0.5f, 0, 0}, kTransformTolerance);
    testing::ExpectVectorNear(item->localScale(), {0.5f, 0.5f, 0.5f}, kTransformTolerance);

    // With false the local pose stays as it is, so the local 0.5 now becomes the world position
    // and the item jumps from 6.
    item->SetParent(nullptr, false);
    testing::ExpectVectorNear(item->position(), {0.5f, 0, 0}, kTransformTolerance);
    EXPECT_EQ(item->parent(), nullptr);
    // The item is a root again, next to A.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2);
}

TEST_F(TransformTest, RefusesCyclesAndFollowsActivityOfTheNewParent) {
    // Capturing has to begin before the refused call, or its error would be missed.
    testing::LogCapture log;
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    // A parent can't go under its own child, which would close a loop. The call changes nothing
    // and logs an error.
    root->transform()->SetParent(child->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot parent"));

    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // The child was never switched off itself; it becomes inactive purely through its new parent.
    child->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(TransformTest, HierarchyLookupsAndSiblingOrder) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    auto* deep = GameObject::Create("Deep", b)->transform();
    // Being inactive, this object separates the two lookups: the transform's Find still returns
    // it, while GameObject::Find does not.
    deep->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("B/Deep"), deep);
    // A transform's path starts at its direct children, so a grandchild can't be found by its bare
    // name.
    EXPECT_EQ(root->Find("Deep"), nullptr);
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/B"), b->gameObject());
    // The search over the scene does accept the bare name of an object that isn't a root.
    EXPECT_EQ(GameObject::Find("A"), a->gameObject());
    // Find sees active objects only.
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), nullptr);
    EXPECT_EQ(deep->root(), root);
    EXPECT_TRUE(deep->IsChildOf(root));

    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, which is 1 with two children.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(1), b);
}

// Not related to any component class, so a query for it must inspect the object's actual type and
// can't rely on a component base.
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

    // Inactive objects are skipped unless the argument is true, and the scorer sits on an inactive
    // one.
    EXPECT_EQ(root->GetComponentInChildren<IScorer>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IScorer>(true), scorer);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), other);
    EXPECT_EQ(scorer->GetComponent<IScorer>()->Score(), 7);
    // Scorer and Other are the two matches. The transforms on the same objects are not behaviours
    // and don't count.
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>(true).size(), 2u);
    // A query towards the parents starts at the component's own object, so it returns that
    // object's transform, not the root's.
    EXPECT_EQ(other->GetComponentInParent<Transform>(), other->transform());
    EXPECT_EQ(FindObjectOfType<Other>(), other);
    EXPECT_EQ(FindObjectOfType<Scorer>(), nullptr);
    // Interfaces work in the search over the whole scene too, and here as well true brings in
    // inactive objects.
    EXPECT_EQ(FindObjectsOfType<IScorer>(true).size(), 1u);
    // The name comes without its namespace.
    EXPECT_EQ(scorer->GetTypeName(), "Scorer");
    EXPECT_EQ(root->transform()->GetTypeName(), "Transform");
}

}  // namespace
}  // namespace engine
