/*
 * Checks the slices that SliceGenerator lays around path corners, mostly on one right-angle turn
 * whose expected centres and directions can be worked out by hand. The fixture runs a corner
 * handler with a write index starting at 0, trims the slice list to that index and leaves the
 * generator open to inspection. Other tests call the generator's geometric helpers directly or
 * chain two corners through one shared index to make their fans collide. Expected points lie in
 * the xz plane, with y as height.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Math/Mathf.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/SliceGenerator.h"
#include "tile_mesh/tests/TestGeometry.h"

namespace TileMesh {
namespace {

using engine::Vector3;
using testing::Near;

// The right-angle corner of the checks: up +z to the pivot, then right along +x.
const Vector3 A(0, 0, -2), B(0, 0, 0), C(2, 0, 0);
const Vector3 Ahead(0, 0, 1);

// The handlers are passed as member pointers because they share one signature. Each takes the
// index by reference and advances it past the slices it writes, and that final value is what makes
// the trimming possible.
class CornerTest : public ::testing::Test {
protected:
    // Runs one corner on a fresh generator (widths 1 and 1) and trims the list to what it wrote.
    template <typename Handle>
    SliceGenerator::PositionDirection Run(Handle handle, const PivotControl& pivot = PivotControl(B)) {
        int index = 0;
        const auto result = (generator.*handle)(A, B, C, index, pivot, Ahead);
        generator.ResizeCachedSlices(index);
        return result;
    }

    SliceGenerator generator;
};

TEST_F(CornerTest, UniformCornerBendsTheCentreLineAboutAPointInsideTheCorner) {
    const auto [position, direction] = Run(&SliceGenerator::HandleUniformCurve);
    const auto& slices = generator.slices();
    ASSERT_EQ(slices.size(), 8u);
    const Vector3 x(1.1f, 0, -1.1f);
    EXPECT_TRUE(Near(generator.FindCrossPoint(B, {0, 0, -1}, {1, 0, 0}), {1, 0, -1}));
    EXPECT_TRUE(Near(slices[0]->center, {0, 0, -1.1f}));
    EXPECT_TRUE(Near(slices[0]->forward, {0, 0, 1}));
    for (int i = 1; i <= 6; ++i) {
        // Six slices split the right angle into seven steps of about 12.86 degrees, leaving out
        // both ends, where the feet already are. For i = 1 the centre is about (0.028, 0, -0.855).
        const float angle = 90.0f * i / 7 * engine::Mathf::Deg2Rad;
        // The radius swings from -x to +z. Turned a quarter, it gives forwards from +z to +x,
        // which match the feet at either end.
        const Vector3 radius(-std::cos(angle), 0, std::sin(angle));
        EXPECT_TRUE(Near(slices[i]->center, x + radius * 1.1f)) << i;
        // Each fan slice faces along the arc, so its width lies along the radius.
        EXPECT_TRUE(Near(slices[i]->forward, {radius.z, 0, -radius.x})) << i;
    }
    EXPECT_TRUE(Near(slices[7]->center, {1.1f, 0, 0}));
    EXPECT_TRUE(Near(slices[7]->forward, {1, 0, 0}));
    EXPECT_TRUE(Near(position, {1.1f, 0, 0}));
    EXPECT_TRUE(Near(direction, {1, 0, 0}));
    ASSERT_EQ(generator.fanGroups().size(), 1u);
    // The group lists slice indices, and the feet at 0 and 7 are not part of it.
    EXPECT_EQ(generator.fanGroups()[0], (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The rotation here points along the bisector of the turn. The extra slice sits at the pivot
// itself, directly after the first foot, and so moves the start of the fan from index 1 to 2.
TEST_F(CornerTest, UniformCornerWithExplicitRotationAddsThePivotSlice) {
    PivotControl pivot(B, CurvyMath::LookFrame({1, 0, 1}));
    Run(&SliceGenerator::HandleUniformCurve, pivot);
    ASSERT_EQ(generator.slices().size(), 9u);
    EXPECT_TRUE(Near(generator.slices()[1]->center, B));
    EXPECT_TRUE(Near(generator.slices()[1]->forward, glm::normalize(Vector3(1, 0, 1))));
    EXPECT_EQ(generator.fanGroups()[0].front(), 2);
}

// The expected count is the six arc slices plus one for each foot that is present, so forcing one
// diagonal gives 7 and forcing both gives 6.
struct StretchCase {
    const char* what;
    SliceGenerator::DiagonalMode left;
    SliceGenerator::DiagonalMode right;
    std::size_t slices;
    bool f1Slice;
    bool f2Slice;
};

TEST_F(CornerTest, StretchCornerSweepsFromTheInnerCornerToTheOuterArc) {
    using Mode = SliceGenerator::DiagonalMode;
    const StretchCase cases[] = {
        {"automatic diagonals", Mode::Auto, Mode::Auto, 8, true, true},
        {"left diagonal forced", Mode::ForceOn, Mode::Auto, 7, false, true},
        {"both diagonals forced", Mode::ForceOn, Mode::ForceOn, 6, false, false},
        {"left diagonal refused", Mode::ForceOff, Mode::Auto, 8, true, true},
    };
    for (const auto& c : cases) {
        // A fresh generator for each case keeps slices and modes of the previous one from leaking
        // in.
        generator = SliceGenerator();
        generator.leftDiagonalMode = c.left;
        generator.rightDiagonalMode = c.right;
        const auto [position, direction] = Run(&SliceGenerator::HandleStretchCurve);
        const auto& slices = generator.slices();
        ASSERT_EQ(slices.size(), c.slices) << c.what;
        EXPECT_TRUE(generator.fanGroups().empty()) << c.what;
        EXPECT_TRUE(Near(position, {1.1f, 0, 0})) << c.what;
        // Compares presence with expectation, so a foot that should be missing fails the test just
        // as a missing one does.
        EXPECT_EQ(Near(slices.front()->center, {0, 0, -1.1f}), c.f1Slice) << c.what;
        EXPECT_EQ(Near(slices.back()->center, {1.1f, 0, 0}), c.f2Slice) << c.what;
        // Without the first foot the arc slices start at index 0.
        const std::size_t firstArc = c.f1Slice ? 1 : 0;
        const Vector3 q(1, 0, -1);
        for (int i = 0; i < 6; ++i) {
            // Arc from (-1, 0, 0) to (0, 0, 1) about the pivot, radius 1.
            const float angle = 90.0f * (i + 1) / 7 * engine::Mathf::Deg2Rad;
            // Each slice reaches from the inner corner q to a point on the arc, so its centre is
            // their midpoint and its length half their distance. For i = 0 the arc point is about
            // (-0.975, 0, 0.223), giving a centre of (0.013, 0, -0.389) and a length of 1.161.
            const Vector3 arc(-std::cos(angle), 0, std::sin(angle));
            const auto& slice = slices[firstArc + i];
            EXPECT_TRUE(Near(slice->center, (q + arc) * 0.5f)) << c.what << " " << i;
            EXPECT_NEAR(slice->length, glm::distance(q, arc) / 2, 1e-5f) << c.what << " " << i;
        }
    }
}

// Both directions point away from the pivot: back along the incoming leg and on along the outgoing
// one. They are 90 degrees apart, so the sine of the half angle is sin 45, about 0.707.
TEST_F(CornerTest, FindCrossPoint2GivesBothEdgePointsAndTheInnerOne) {
    const auto points = generator.FindCrossPoint2(B, {0, 0, -1}, {1, 0, 0});
    EXPECT_TRUE(Near(points.left, {1, 0, -1}));
    EXPECT_TRUE(Near(points.right, {-1, 0, 1}));
    EXPECT_TRUE(Near(points.inner, {1, 0, -1}));
    EXPECT_NEAR(points.halfAngleSine, std::sqrt(0.5f), 1e-6f);
    // A reversal has no inner meeting point; nothing becomes infinite.
    const auto reversed = generator.FindCrossPoint2(B, {0, 0, -1}, {0, 0, -1});
    EXPECT_TRUE(Near(reversed.inner, B));
    // Opposite directions mean a path that runs straight on. Its edges are parallel and have no
    // crossing either, so the pivot is returned.
    EXPECT_TRUE(Near(generator.FindCrossPoint(B, {0, 0, -1}, {0, 0, 1}), B));
}

// The chord runs from A to C, that is (2, 0, 2) before normalizing. The first slice lies halfway
// between A and B.
TEST_F(CornerTest, StraightCornerFacesAlongTheChord) {
    const auto [position, direction] = Run(&SliceGenerator::HandleStraightCorner);
    const Vector3 chord = glm::normalize(Vector3(1, 0, 1));
    const auto& slices = generator.slices();
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_TRUE(Near(slices[0]->center, {0, 0, -1}));
    // The expected forward is the plain average of two unit vectors, about (0.354, 0, 0.854). Its
    // length is near 0.92, so it is not a unit vector.
    EXPECT_TRUE(Near(slices[0]->forward, (Ahead + chord) * 0.5f));
    EXPECT_TRUE(Near(slices[1]->center, B));
    EXPECT_TRUE(Near(slices[1]->forward, chord));
    EXPECT_TRUE(Near(position, B));
    EXPECT_TRUE(Near(direction, chord));
}

// Calls the handler directly because the end point differs from C: it is also 2 away from B, but
// only 10 degrees off straight ahead.
TEST_F(CornerTest, GentleTurnGetsNoFanSlices) {
    const float turn = 10.0f * engine::Mathf::Deg2Rad;
    int index = 0;
    generator.HandleUniformCurve(A, B, {2 * std::sin(turn), 0, 2 * std::cos(turn)}, index, PivotControl(B),
                                 Ahead);
    generator.ResizeCachedSlices(index);
    EXPECT_TRUE(generator.fanGroups().empty());
    EXPECT_EQ(generator.slices().size(), 3u);  // a sub-slice, then the two feet
}

TEST_F(CornerTest, ArcEnumeratesAfreshAndFanHalvesHonourTheSides) {
    // The result is walked twice on purpose. A range that was used up by its first loop would
    // leave the second list empty.
    const auto arc = SliceGenerator::GenerateArc(B, {1, 0, 0}, {0, 0, 1}, 15);
    std::vector<Vector3> first, second;
    for (const auto& [position, direction] : arc)
        first.push_back(position);
    for (const auto& [position, direction] : arc)
        second.push_back(position);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(Near(first[0], {std::cos(90.0f / 7 * engine::Mathf::Deg2Rad), 0,
                                std::sin(90.0f / 7 * engine::Mathf::Deg2Rad)}));

    int index = 0;
    // The two calls keep opposite halves of the same fan and share one index, so the second group
    // goes on at 4. Groups hold positions in the whole slice list and not positions within the
    // fan.
    generator.CreateFanSubdivision(index, B, {1, 0, 0}, {0, 0, 1}, 15, false, true);
    generator.CreateFanSubdivision(index, B, {1, 0, 0}, {0, 0, 1}, 15, true, false);
    EXPECT_EQ(index, 8);  // each: the middle slice plus the three on its kept side
    ASSERT_EQ(generator.fanGroups().size(), 2u);
    EXPECT_EQ(generator.fanGroups()[0], (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(generator.fanGroups()[1], (std::vector<int>{4, 5, 6, 7}));
}

// The feet of a lone right-angle corner lie 1.1 from its pivot, so with pivots only 0.6 apart the
// two bends compete for the same space.
TEST_F(CornerTest, OverlappingNeighbourFansAreThinned) {
    // Two right turns 0.6 apart: the second fan runs into the first.
    int index = 0;
    generator.AddSliceCF(index, {0, 0, -2}, Ahead, 1);
    const Vector3 b2(0.6f, 0, 0), c2(0.6f, 0, -2);
    // The second corner starts where the first one ended, at p and not at B, and goes on writing
    // at the same index.
    const auto [p, f] = generator.HandleUniformCurve({0, 0, -2}, B, b2, index, PivotControl(B), Ahead);
    generator.HandleUniformCurve(p, b2, c2, index, PivotControl(b2), CurvyMath::Normalize(b2 - p));
    generator.AddSliceCF(index, c2, {0, 0, -1}, 1);
    generator.ResizeCachedSlices(index);

    ASSERT_EQ(generator.fanGroups().size(), 2u);
    // A copy, because the removal changes the generator's own list. The two slices are kept as
    // elements, since their indices mean nothing afterwards.
    const auto before = generator.slices();
    const int last = generator.fanGroups()[0].back();
    const int first = generator.fanGroups()[1].front();
    const auto lastOfFirstFan = before[last];
    const auto firstOfSecondFan = before[first];
    const std::size_t between = generator.FindSlicesBetweenFans(last, first).size();
    // Confirms that the fans really cross beforehand. Without this the checks after the removal
    // could pass on input that had no overlap.
    ASSERT_TRUE(generator.SlicesIntersect(last, generator.fanGroups()[1][2]));

    generator.RemoveOverlappingSlices();
    const auto& after = generator.slices();
    // At least the two facing fan slices and everything between them must go; thinning may take
    // more, hence no exact count.
    EXPECT_LE(after.size(), before.size() - 2 - between);
    EXPECT_EQ(std::find(after.begin(), after.end(), lastOfFirstFan), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), firstOfSecondFan), after.end());
    // Fan indices still name live slices, and the two fans no longer cross.
    for (const auto& fan : generator.fanGroups()) {
        for (const int i : fan)
            EXPECT_LT(i, static_cast<int>(after.size()));
    }
    const auto& fans = generator.fanGroups();
    // Thinning may empty the first fan, and back() on an empty vector is undefined.
    if (!fans[0].empty()) {
        for (const int b : fans[1])
            EXPECT_FALSE(generator.SlicesIntersect(fans[0].back(), b));
    }
}

TEST_F(CornerTest, SegmentCrossingTests) {
    struct Case {
        const char* what;
        Vector3 p1, q1, p2, q2;
        bool crosses;
    };
    // In the last case the segments pass over the origin at heights 0 and 1. They miss each other
    // in space but still count as crossing, since only x and z matter.
    const Case cases[] = {
        {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, true},
        {"touching at an end", {-1, 0, 0}, {1, 0, 0}, {1, 0, -1}, {1, 0, 1}, false},
        {"parallel", {-1, 0, 0}, {1, 0, 0}, {-1, 0, 1}, {1, 0, 1}, false},
        {"apart", {-1, 0, 0}, {1, 0, 0}, {3, 0, -1}, {3, 0, 1}, false},
        {"crossing with heights ignored", {-1, 5, 0}, {1, -5, 0}, {0, 2, -1}, {0, 0, 1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SliceGenerator::LineSegmentsIntersectXZ(c.p1, c.q1, c.p2, c.q2), c.crosses) << c.what;
        // The shared end point is checked for the XZ variant alone; on the other cases both
        // functions must agree.
        if (std::string(c.what) != "touching at an end")
            EXPECT_EQ(SliceGenerator::LineSegmentsIntersect(c.p1, c.q1, c.p2, c.q2), c.crosses) << c.what;
    }
    // The tolerance is tight: a sideways offset of 0.1 over a length of 5 already counts as a
    // bend.
    EXPECT_TRUE(SliceGenerator::ArePointsCollinear({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, 1e-4f));
    EXPECT_FALSE(SliceGenerator::ArePointsCollinear({0, 0, 0}, {0, 0, 1}, {0.1f, 0, 5}, 1e-4f));
    // Fixes the sign: +x followed by +z is positive, the opposite of the y component of the 3D
    // cross product.
    EXPECT_FLOAT_EQ(SliceGenerator::CrossProductXZ({1, 0, 0}, {0, 0, 1}), 1.0f);
}

}  // namespace
}  // namespace TileMesh
