#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/BoxCollider2D.h"
#include "platform/Physics/Physics.h"
#include "platform/Physics/Physics2D.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/VectorExpectations.h"

namespace engine {
namespace {

constexpr float kCollider2DTolerance = 1e-4f;

class Collider2DTest : public testing::EngineTest {
protected:
    static BoxCollider2D* MakeBox(const Vector3& position, const Vector2& size, float angleZ = 0.0f) {
        auto* object = GameObject::Create("Box");
        object->transform()->setPosition(position);
        object->transform()->setEulerAngles({0, 0, angleZ});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
};

TEST_F(Collider2DTest, RotatedScaledBoxOverlapAndClosestPoint) {
    // A 2 x 1 box, scaled 2 on x and turned 90 degrees: 1 wide and 4 high around (1, 1).
    BoxCollider2D* box = MakeBox({1, 1, 3}, {2, 1}, 90.0f);
    box->transform()->setLocalScale({2, 1, 1});
    struct Case {
        Vector2 point;
        bool inside;
        Vector2 closest;
    };
    const Case cases[] = {
        {{1, 1}, true, {1, 1}},     {{1.4f, 2.9f}, true, {1.4f, 2.9f}}, {{1, 3.5f}, false, {1, 3}},
        {{3, 0}, false, {1.5f, 0}}, {{-1, -2}, false, {0.5f, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
        testing::ExpectVectorNear(box->ClosestPoint(c.point), c.closest, kCollider2DTolerance);
    }
    const Bounds bounds = box->bounds();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(bounds.min(), Vector3(0.5f, -1, 3), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(bounds.max(), Vector3(1.5f, 3, 3), 1e-4f)));
}

TEST_F(Collider2DTest, RaycastInThePlane) {
    BoxCollider2D* box = MakeBox({0, 0, 0}, {2, 2});
    box->offset = {1, 0};  // spans x 0..2
    RaycastHit2D hit;
    ASSERT_TRUE(box->Raycast({-3, 0.5f}, {2, 0}, 10.0f, hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    testing::ExpectVectorNear(hit.point, {0, 0.5f}, kCollider2DTolerance);
    testing::ExpectVectorNear(hit.normal, {-1, 0}, kCollider2DTolerance);
    EXPECT_EQ(hit.collider, box);

    EXPECT_FALSE(box->Raycast({-3, 0.5f}, {1, 0}, 2.5f, hit));
    EXPECT_FALSE(box->Raycast({-3, 1.5f}, {1, 0}, 10.0f, hit));
    EXPECT_FALSE(box->Raycast({-3, 0}, {-1, 0}, 10.0f, hit));
    ASSERT_TRUE(box->Raycast({1, 0}, {0, 1}, 10.0f, hit));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST_F(Collider2DTest, SceneQueriesSkipDisabledAndInactiveAndSortByDistance) {
    BoxCollider2D* near = MakeBox({0, 2, 0}, {1, 1});
    BoxCollider2D* far = MakeBox({0, 5, 0}, {1, 1});
    BoxCollider2D* disabled = MakeBox({0, 3, 0}, {1, 1});
    disabled->setEnabled(false);
    BoxCollider2D* inactive = MakeBox({0, 4, 0}, {1, 1});
    inactive->gameObject()->SetActive(false);

    const auto hits = Physics2D::RaycastAll({0, 0}, {0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, -1}).collider, nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 5.2f}), far);
}

TEST_F(Collider2DTest, CameraRayCrossesTheCollidersPlanes) {
    BoxCollider2D* back = MakeBox({0, 0, 4}, {2, 2});
    BoxCollider2D* front = MakeBox({0.8f, 0, 1}, {1, 1});
    const Ray ray({0.5f, 0, -10}, {0, 0, 1});
    const auto hits = Physics2D::GetRayIntersectionAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, front);
    EXPECT_FLOAT_EQ(hits[0].distance, 11.0f);
    EXPECT_EQ(hits[0].point3D, Vector3(0.5f, 0, 1));
    EXPECT_EQ(hits[1].collider, back);
    EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 10.0f));
    // Parallel to the planes, and pointing away from them.
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll(Ray({0, 0, 1}, {1, 0, 0})).empty());
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll(Ray({0, 0, -10}, {0, 0, -1})).empty());
}

TEST_F(Collider2DTest, PhysicsRaycastAllIsNearestFirstOverLiveColliders) {
    const auto makeBox = [](float z) {
        auto* object = GameObject::Create("Box3D");
        object->transform()->setPosition({0, 0, z});
        return object->AddComponent<BoxCollider>();
    };
    BoxCollider* far = makeBox(6);
    BoxCollider* near = makeBox(2);
    makeBox(4)->setEnabled(false);
    makeBox(3)->gameObject()->SetActive(false);

    const Ray ray({0, 0, -10}, {0, 0, 1});
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 11.5f);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 11.0f));
}

}  // namespace
}  // namespace engine
