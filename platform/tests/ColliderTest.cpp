#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/Rigidbody.h"
#include "platform/Physics/SphereCollider.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/VectorExpectations.h"

namespace engine {
namespace {

constexpr float kColliderTolerance = 1e-4f;

class ColliderTest : public testing::EngineTest {};

TEST_F(ColliderTest, BoundsRayAndClosestPoint) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    float distance = -1;
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, -5}, {0, 0, 1}), distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {1, 0, 0}), distance));
    EXPECT_FLOAT_EQ(distance, 0.0f);
    EXPECT_FALSE(box.IntersectRay(Ray({0, 3, -5}, {0, 0, 1}), distance));
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 5}, {0, 0, 1}), distance));
    testing::ExpectVectorNear(box.ClosestPoint({5, 0.5f, -3}), {1, 0.5f, -1}, kColliderTolerance);
    box.Encapsulate(Vector3(3, 0, 0));
    testing::ExpectVectorNear(box.min(), {-1, -1, -1}, kColliderTolerance);
    testing::ExpectVectorNear(box.max(), {3, 1, 1}, kColliderTolerance);
}

// A box of size (2, 1, 4) on an object moved to (10, 0, 0), turned 90 degrees about y and scaled 2 on x:
// in the world it spans x 10 +- 2, y +- 0.5, z +- 2.
struct BoxRayCase {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hits;
    Vector3 point;
    Vector3 normal;
};

TEST_F(ColliderTest, BoxRaycastRespectsTheTransform) {
    auto* object = GameObject::Create("box");
    object->transform()->setLocalPosition({10, 0, 0});
    object->transform()->setLocalEulerAngles({0, 90, 0});
    auto* box = object->AddComponent<BoxCollider>();
    box->size = {2, 1, 4};
    object->transform()->setLocalScale({2, 1, 1});
    testing::ExpectVectorNear(box->bounds().min(), {8, -0.5f, -2}, kColliderTolerance);
    testing::ExpectVectorNear(box->bounds().max(), {12, 0.5f, 2}, kColliderTolerance);

    const BoxRayCase cases[] = {
        {"from the left", {0, 0, 0}, {1, 0, 0}, 100, true, {8, 0, 0}, {-1, 0, 0}},
        {"from above", {11, 5, 1}, {0, -1, 0}, 100, true, {11, 0.5f, 1}, {0, 1, 0}},
        {"from behind", {10, 0, -9}, {0, 0, 1}, 100, true, {10, 0, -2}, {0, 0, -1}},
        {"too short", {0, 0, 0}, {1, 0, 0}, 7.9f, false, {}, {}},
        {"missing", {0, 2, 0}, {1, 0, 0}, 100, false, {}, {}},
        {"starting inside", {10, 0, 0}, {1, 0, 0}, 100, false, {}, {}},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_EQ(box->Raycast(Ray(c.origin, c.direction), c.maxDistance, hit), c.hits) << c.what;
        if (!c.hits) continue;
        testing::ExpectVectorNear(hit.point, c.point, kColliderTolerance, c.what);
        testing::ExpectVectorNear(hit.normal, c.normal, kColliderTolerance, c.what);
        EXPECT_NEAR(hit.distance, glm::length(c.point - c.origin), 1e-4f) << c.what;
        EXPECT_EQ(hit.collider, box) << c.what;
    }
    testing::ExpectVectorNear(box->ClosestPoint({20, 0, 5}), {12, 0, 2}, kColliderTolerance);

    // A mirrored box still reports the outward normal of the face it was hit on.
    object->transform()->setLocalEulerAngles({0, 0, 0});
    object->transform()->setLocalScale({-2, 1, 1});
    RaycastHit mirrored;
    ASSERT_TRUE(box->Raycast(Ray({0, 0, 0}, {1, 0, 0}), 100, mirrored));
    testing::ExpectVectorNear(mirrored.point, {8, 0, 0}, kColliderTolerance, "mirrored");
    testing::ExpectVectorNear(mirrored.normal, {-1, 0, 0}, kColliderTolerance, "mirrored");
    testing::ExpectVectorNear(box->ClosestPoint({10, 0, 1}), {10, 0, 1}, kColliderTolerance);
}

TEST_F(ColliderTest, SphereRaycastAndClosestPointUseWorldCentreAndScale) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->setLocalScale({1, 3, 2});
    auto* object = GameObject::Create("sphere", parent->transform());
    object->transform()->setLocalPosition({0, 0, 5});
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    EXPECT_FLOAT_EQ(sphere->worldRadius(), 1.5f);
    testing::ExpectVectorNear(sphere->worldCenter(), {0, 0, 10}, kColliderTolerance);

    RaycastHit hit;
    ASSERT_TRUE(sphere->Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, hit));
    EXPECT_FLOAT_EQ(hit.distance, 8.5f);
    testing::ExpectVectorNear(hit.normal, {0, 0, -1}, kColliderTolerance);
    EXPECT_FALSE(sphere->Raycast(Ray({0, 0, 0}, {0, 0, 1}), 8, hit));
    EXPECT_FALSE(sphere->Raycast(Ray({0, 0, 0}, {0, 0, -1}), 100, hit));
    EXPECT_FALSE(sphere->Raycast(Ray({0, 2, 0}, {0, 0, 1}), 100, hit));
    EXPECT_FALSE(sphere->Raycast(Ray({0, 0, 10}, {0, 0, 1}), 100, hit));
    testing::ExpectVectorNear(sphere->ClosestPoint({0, 0, 0}), {0, 0, 8.5f}, kColliderTolerance);
    testing::ExpectVectorNear(sphere->ClosestPoint({0, 1, 10}), {0, 1, 10}, kColliderTolerance);
    testing::ExpectVectorNear(sphere->bounds().size(), {3, 3, 3}, kColliderTolerance);
}

TEST_F(ColliderTest, FlagsAndAttachedBody) {
    auto* parent = GameObject::Create("body");
    auto* body = parent->AddComponent<Rigidbody>();
    auto* collider = GameObject::Create("child", parent->transform())->AddComponent<SphereCollider>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(collider->isTrigger());
    collider->setEnabled(false);
    collider->setIsTrigger(true);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(collider->isTrigger());
}

}  // namespace
}  // namespace engine
