/*
 * Evaluates one small square track whose points can be worked out by hand, first through the
 * spline functions alone and then through a dolly riding on it. The first test compares a closed
 * and an open copy of the square, which differ in what happens past the last knot. The second puts
 * the closed square on a displaced object and reads back the dolly's world position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Splines/SplineContainer.h"
#include "platform/Splines/SplineUtility.h"
#include "platform/VirtualCameras/SplineDolly.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/VectorExpectations.h"

using engine::SplineUtility;
using engine::Vector3;

namespace {

// A square of side 2 with straight segments (tangents a third of the way to the neighbours).
engine::Spline Square(bool closed) {
    engine::Spline spline;
    spline.Closed = closed;
    const Vector3 corners[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 next = corners[(i + 1) % 4];
        // Adding 3 rather than subtracting 1 keeps the index from going negative: for corner 0 it
        // gives 3, the last corner.
        const Vector3 previous = corners[(i + 3) % 4];
        engine::BezierKnot knot;
        knot.Position = corners[i];
        // Tangents are offsets from their knot. With handles at thirds of a straight side the
        // curve advances evenly, so position 0.5 falls on the exact midpoint (1, 0, 0).
        knot.TangentOut = (next - corners[i]) / 3.0f;
        knot.TangentIn = (previous - corners[i]) / 3.0f;
        spline.Knots.push_back(knot);
    }
    return spline;
}

constexpr float kDollyTolerance = 1e-5f;

using SplineDollyTest = engine::testing::EngineTest;

TEST_F(SplineDollyTest, PositionsInKnotUnitsWrapOnClosedTracksAndHoldOnOpenOnes) {
    const engine::Spline closed = Square(true);
    const engine::Spline open = Square(false);
    EXPECT_EQ(SplineUtility::SegmentCount(closed), 4);
    EXPECT_EQ(SplineUtility::SegmentCount(open), 3);
    struct Case {
        const engine::Spline* spline;
        float position;
        Vector3 expected;
    };
    // A closed track wraps, so 5 becomes 1 and -1 becomes 3. An open one holds its ends, so 3.5
    // stops at knot 3 and -2 at knot 0.
    const Case cases[] = {
        {&closed, 0, {0, 0, 0}},    {&closed, 1, {2, 0, 0}}, {&closed, 0.5f, {1, 0, 0}},
        {&closed, 3.5f, {0, 0, 1}}, {&closed, 5, {2, 0, 0}}, {&closed, -1, {0, 0, 2}},
        {&open, 3.5f, {0, 0, 2}},   {&open, -2, {0, 0, 0}},  {&open, 2.5f, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        engine::testing::ExpectVectorNear(SplineUtility::EvaluatePosition(*c.spline, c.position), c.expected,
                                          kDollyTolerance);
    }
    EXPECT_EQ(SplineUtility::EvaluatePosition(engine::Spline{}, 1), Vector3(0, 0, 0));
}

TEST_F(SplineDollyTest, TheDollyPlacesItsCameraOnTheTrackInTheTracksWorldSpace) {
    auto* track = engine::GameObject::Create("Track")->AddComponent<engine::SplineContainer>();
    track->transform()->setPosition({10, 1, 0});
    track->AddSpline(Square(true));
    auto* dolly = engine::GameObject::Create("Dolly")->AddComponent<engine::SplineDolly>();
    dolly->Track = track;

    // Halfway along the second side is (2, 0, 1) in the track's own space, and the track's offset
    // of (10, 1, 0) makes it (12, 1, 1).
    dolly->SetCameraPosition(1.5f);
    EXPECT_FLOAT_EQ(dolly->CameraPosition(), 1.5f);
    engine::testing::ExpectVectorNear(dolly->transform()->position(), {12, 1, 1}, kDollyTolerance);
    // Only the track moves now. The dolly has to pick that up during the next frame, with no new
    // call to set its position.
    track->transform()->setPosition({0, 0, 0});
    Step();
    engine::testing::ExpectVectorNear(dolly->transform()->position(), {2, 0, 1}, kDollyTolerance);
}

}  // namespace
