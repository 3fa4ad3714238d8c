/*
 * Checks how a slice generator analyses the slices it has built: fans found by density, sharp
 * corners, the runs around a corner, and overlap measures. Bend makes the shared input, an
 * L-shaped path whose slices are generated before the generator is returned, so the first two
 * tests can query indices at once. Those tests tie slice indices to log text. The last one needs
 * no path and passes raw points and polygons.
 */
#include <gtest/gtest.h>

#include "platform/tests/support/LogCapture.h"
#include "tile_mesh/CurvyTile/SliceGenerator.h"
#include "tile_mesh/tests/TestGeometry.h"

namespace TileMesh {
namespace {

using engine::Vector3;

// Up 10 along z, then 10 along x, with the given corner style.
SliceGenerator Bend(CurveType style, float subDivision, float subAngle) {
    // The style and both spacings are set before GenerateSlices, which turns them into slices;
    // setting them later would leave the returned slices unchanged.
    SliceGenerator generator;
    generator.defaultCurveType = style;
    generator.subDivision = subDivision;
    generator.subAngle = subAngle;
    generator.SetPositions({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 0);
    generator.GenerateSlices();
    return generator;
}

TEST(SliceAnalysisTest, DensityFindsTheFanOfAUniformCorner) {
    engine::testing::LogCapture log;
    SliceGenerator generator = Bend(CurveType::Uniform, 3, 5);
    ASSERT_EQ(generator.fanGroups().size(), 1u);
    const auto& fan = generator.fanGroups()[0];
    // The path turns by 90 degrees and subAngle is 5, so the fan holds 90 / 5 = 18 slices.
    ASSERT_EQ(fan.size(), 18u);

    // This search must rediscover the fan from the slices themselves, so its run may be shorter
    // than the generated one but must not reach outside it.
    const auto found = generator.FindAllFans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GT(found[0].size(), 2u);
    EXPECT_GE(found[0].front(), fan.front());
    EXPECT_LE(found[0].back(), fan.back());
    EXPECT_TRUE(log.Contains("=== FindAllFans STARTED ==="));
    EXPECT_TRUE(log.Contains("Fan found: slices " + std::to_string(found[0].front()) + " to " +
                             std::to_string(found[0].back())));
    // Index 1 lies inside a run of more than two slices, so the lookup has to return both
    // inclusive ends from a middle slice.
    const auto [start, end] = generator.FindFanContaining(found[0][1]);
    EXPECT_EQ(start, found[0].front());
    EXPECT_EQ(end, found[0].back());
    EXPECT_FALSE(generator.IsSlicePartOfFan(0));

    // A smooth arc has no single sharp turn.
    EXPECT_EQ(generator.FindCornerBetween(0, static_cast<int>(generator.slices().size()) - 1), -1);
    EXPECT_TRUE(log.Contains("No corner found between 0 and"));

    // Rebuilding without any kept fan drops exactly the dense slices.
    int dense = 0;
    for (int i = 0; i < static_cast<int>(generator.slices().size()); ++i)
        dense += generator.IsSlicePartOfFan(i) ? 1 : 0;
    // The old size and the dense count are both taken before the rebuild, because the rebuild
    // replaces the slices they describe.
    const std::size_t before = generator.slices().size();
    generator.RebuildSlicesFromFans({});
    EXPECT_EQ(generator.slices().size(), before - dense);
}

TEST(SliceAnalysisTest, ASharpCornerIsFoundWithTheRunsAroundIt) {
    engine::testing::LogCapture log;
    SliceGenerator generator = Bend(CurveType::Straight, 5, 15);
    // 0, 5 and the corner at 10 along z, then 5 and 10 along x.
    ASSERT_EQ(generator.slices().size(), 5u);
    // Slice 2 sits at (0, 0, 10), where the direction changes from z to x.
    EXPECT_EQ(generator.FindCornerBetween(0, 4), 2);
    EXPECT_TRUE(log.Contains("Corner found at 2 with angle 90.0°"));
    EXPECT_EQ(generator.FindFanRange(2), std::make_optional(std::make_pair(0, 4)));
    EXPECT_EQ(generator.FindFanRange(1), std::nullopt);  // no turn there
    // The corner at index 2 lies strictly between 0 and 4; in the range 0 to 2 it is the end
    // itself and does not count.
    EXPECT_TRUE(generator.IsCornerOverlap(0, 4));
    EXPECT_FALSE(generator.IsCornerOverlap(0, 2));
    EXPECT_EQ(generator.FindFanRangeAroundCorner(2, true), std::make_optional(std::make_pair(0, 1)));
    // After the corner the measure compares against the reversed outgoing leg, so nothing qualifies.
    EXPECT_EQ(generator.FindFanRangeAroundCorner(2, false), std::nullopt);
    EXPECT_FALSE(generator.SlicesActuallyOverlapIn3D(0, 1));
    EXPECT_FALSE(generator.DoSlicesIntersect(*generator.slices()[2], *generator.slices()[3]));
    EXPECT_TRUE(generator.DoSlicesIntersect(*generator.slices()[2], *generator.slices()[2]));
}

TEST(SliceAnalysisTest, PolygonOverlapMeasures) {
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    std::vector<Vector3> moved;
    for (const auto& corner : square)
        moved.push_back(corner + Vector3(5, 0, 0));
    EXPECT_TRUE(testing::Near(SliceGenerator::GetPolygonCenter(square), {0.5f, 0, 0.5f}));
    // Each corner is sqrt(0.25 + 0.25), about 0.707, from the centre (0.5, 0, 0.5).
    EXPECT_NEAR(SliceGenerator::GetPolygonAvgSize(square), std::sqrt(0.5f), 1e-6f);
    // The measure yields 0.5 for a square of side 1 laid on itself, so it is an overlap score and
    // not the geometric area of 1.
    EXPECT_NEAR(SliceGenerator::CalculatePolygonOverlapArea(square, square), 0.5f, 1e-6f);
    EXPECT_EQ(SliceGenerator::CalculatePolygonOverlapArea(square, moved), 0.0f);
    EXPECT_EQ(SliceGenerator::CalculatePolygonOverlapArea({}, {}), 0.0f);

    SliceGenerator generator;
    // Moving the base from z = 0 to z = 0.1 leaves the triangles almost congruent; with the base
    // at z = 9 below, they touch only at the shared apex (0, 0, 1).
    EXPECT_TRUE(generator.HasSignificantOverlappingArea({-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0.1f},
                                                        {1, 0, 0.1f}, {0, 0, 1}));
    EXPECT_FALSE(generator.HasSignificantOverlappingArea({-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 9},
                                                         {1, 0, 9}, {0, 0, 1}));
}

}  // namespace
}  // namespace TileMesh
