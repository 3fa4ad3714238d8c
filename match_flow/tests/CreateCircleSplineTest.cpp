/*
 * Checks the splines written into the container on the same object, a closed circle and an open
 * half circle, by their knots and tangents at the default settings.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "match_flow/VirtualCamera/CreateCircleSpline.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Splines/SplineContainer.h"
#include "platform/tests/support/EngineTest.h"

using MatchFlow::CreateCircleSpline;

namespace {

class CreateCircleSplineTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The batch holds back waking until the end of SetUp, when both components are on the
        // object.
        engine::CreationBatch batch;
        auto* object = engine::GameObject::Create("Dolly");
        container = object->AddComponent<engine::SplineContainer>();
        creator = object->AddComponent<CreateCircleSpline>();
    }
    engine::SplineContainer* container = nullptr;
    CreateCircleSpline* creator = nullptr;
};

TEST_F(CreateCircleSplineTest, DefaultCircleHasEightKnotsOfRadiusTenAheadOfTheObject) {
    creator->CreateCircleSplineMethod();
    ASSERT_EQ(container->Splines().size(), 1u);
    const engine::Spline& spline = container->Splines().front();
    EXPECT_TRUE(spline.Closed);
    ASSERT_EQ(spline.Knots.size(), 8u);
    // The centre lies one radius ahead along z, which puts the first knot at the object's own
    // position.
    const engine::Vector3 centre{0, 0, 10};
    for (const engine::BezierKnot& knot : spline.Knots) {
        EXPECT_NEAR(glm::length(knot.Position - centre), 10, 1e-4f);
        EXPECT_NEAR(glm::dot(knot.TangentOut, knot.Position - centre), 0, 1e-3f);  // tangent to the circle
    }
    EXPECT_NEAR(glm::length(spline.Knots[0].Position), 0, 1e-4f);  // the first knot is on the object
    // The arc between two of eight knots is 2π/8 × 10, about 7.85; times 0.55 that gives a tangent
    // of about 4.32.
    EXPECT_NEAR(glm::length(spline.Knots[0].TangentOut), (2 * 3.14159265f / 8) * 10 * 0.55f, 1e-3f);
}

TEST_F(CreateCircleSplineTest, HalfCircleIsOpenWithHalfTheSegmentsPlusOneKnots) {
    creator->CreateHalfCircleSplineMethod();
    const engine::Spline& spline = container->Splines().front();
    EXPECT_FALSE(spline.Closed);
    // Half of eight segments is four, and an open line has one knot more than segments. The last
    // knot is at z = 10 + 10.
    ASSERT_EQ(spline.Knots.size(), 5u);
    EXPECT_NEAR(spline.Knots.back().Position.z, 20, 1e-4f);  // the far side of the circle
}

}  // namespace
