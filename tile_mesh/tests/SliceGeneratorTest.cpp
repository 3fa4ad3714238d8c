/*
 * Checks where a slice generator places slices and what direction, distance and texture V they
 * carry. Tests set widths, caps and spacing, hand over pivots, call GenerateSlices and then read
 * the slices, which stay cached inside the generator between calls. Surplus slices move to a
 * static pool shared by all generators, so pool sizes are compared with a baseline. The last test
 * bypasses the pivots and drives the slice builders directly with a running index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Texture2D.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/SliceGenerator.h"
#include "tile_mesh/tests/TestGeometry.h"

namespace TileMesh {
namespace {

using engine::Vector3;
using testing::Near;

// Puts the points on the z axis, so an expected slice position can be written as a single number.
std::vector<Vector3> AlongZ(const std::vector<float>& zs) {
    std::vector<Vector3> points;
    for (const float z : zs)
        points.emplace_back(0, 0, z);
    return points;
}

// One straight run and the slices it should give; sliceZ fixes both the count and the order, and
// uvV, when filled, must be as long as sliceZ.
struct RunCase {
    const char* what;
    std::vector<float> pivots;
    float extrude;
    // The cap length is this ratio times the full ribbon width; the loop uses a width of 0 + 1, so
    // 0.2 means 0.2 units.
    float startCapRatio;
    std::vector<float> sliceZ;
    std::vector<float> uvV;  // empty: not checked
};

TEST(SliceGeneratorTest, StraightRunsPlaceSlicesSubSlicesAndV) {
    const float capV = 0.1f;
    // A piece is cut into equal parts no longer than 1, so 2.5 becomes 3 parts of 0.8333 and 1.005
    // becomes 2 parts of 0.5025. Extrusion by 0.5 turns 0 to 2 into -0.5 to 2.5, a length of 3 and
    // thus 3 parts. With a start cap of 0.2 the remaining 2.8 is cut in 3, while V runs from 0.1
    // to 1 in steps of 0.3.
    const RunCase cases[] = {
        {"3 apart", {0, 3}, 0, 0, {0, 1, 2, 3}, {0, 1 / 3.0f, 2 / 3.0f, 1}},
        {"1 apart", {0, 1}, 0, 0, {0, 1}, {0, 1}},
        {"2.5 apart", {0, 2.5f}, 0, 0, {0, 2.5f / 3, 5.0f / 3, 2.5f}, {}},
        {"collinear first run unsplit", {0, 2, 4}, 0, 0, {0, 2, 3, 4}, {0, 0.5f, 0.75f, 1}},
        {"close pivot replaces its neighbour", {0, 1, 1.005f, 2}, 0, 0, {0, 0.5025f, 1.005f, 2}, {}},
        {"ends extruded", {0, 2}, 0.5f, 0, {-0.5f, 0.5f, 1.5f, 2.5f}, {}},
        {"start cap",
         {0, 3},
         0,
         0.2f,
         {0, 0.2f, 0.2f + 2.8f / 3, 0.2f + 5.6f / 3, 3},
         {0, capV, capV + 0.9f / 3, capV + 1.8f / 3, 1}},
        {"last points nearly coincide", {0, 1, 2, 2.005f}, 0, 0, {0, 1, 1.5025f, 2.005f}, {}},
    };
    for (const auto& c : cases) {
        SliceGenerator generator;
        generator.leftWidth = 0;
        generator.rightWidth = 1;
        generator.startCap = CapConfig(c.startCapRatio, capV);
        generator.SetPositions(AlongZ(c.pivots), c.extrude);
        generator.GenerateSlices();
        const auto& slices = generator.slices();
        // The sizes must agree before the loop below indexes both lists with the same i.
        ASSERT_EQ(slices.size(), c.sliceZ.size()) << c.what;
        for (std::size_t i = 0; i < slices.size(); ++i) {
            EXPECT_TRUE(Near(slices[i]->center, {0, 0, c.sliceZ[i]})) << c.what << " slice " << i;
            // Every slice of a straight run faces along it, also at the end.
            EXPECT_TRUE(Near(CurvyMath::Normalize(slices[i]->forward), {0, 0, 1}))
                << c.what << " slice " << i;
            // Distance is counted from the first slice and not from the first pivot, so an
            // extruded run still starts at 0 although its first slice lies at z = -0.5.
            EXPECT_NEAR(slices[i]->pos, c.sliceZ[i] - c.sliceZ[0], 1e-4f) << c.what << " slice " << i;
            if (!c.uvV.empty()) EXPECT_NEAR(slices[i]->uvV, c.uvV[i], 1e-5f) << c.what << " slice " << i;
            EXPECT_EQ(slices[i]->uvV2, slices[i]->uvV) << c.what;
        }
        // The pivots themselves are never moved by extension or caps.
        EXPECT_EQ(generator.pivotControls.size(), c.pivots.size()) << c.what;
        EXPECT_EQ(generator.pivotControls.front().position, Vector3(0, 0, c.pivots.front())) << c.what;
    }
}

TEST(SliceGeneratorTest, NonPositiveSpacingKeepsOnlyThePivotSlices) {
    // NaN compares false with everything, so a plain test for spacing <= 0 would not catch it; it
    // has to end up with the same 3 slices as zero and negative spacing.
    for (const float spacing : {0.0f, -1.0f, std::nanf("")}) {
        SliceGenerator generator;
        generator.subDivision = spacing;
        generator.SetPositions(AlongZ({0, 2, 4}), 0);
        generator.GenerateSlices();
        EXPECT_EQ(generator.slices().size(), 3u) << spacing;
    }
}

TEST(SliceGeneratorTest, CapsFromSpriteBordersAndEndCapV) {
    auto texture = std::make_shared<engine::Texture2D>(128, 256);
    // The border values 32 and 16 give the start and end cap. Divided by the sprite width of 128
    // they become the length ratios 0.25 and 0.125, and divided by its height of 256 the V values
    // 0.125 and 0.0625.
    auto sprite = engine::Sprite::Create(texture, {0, 0, 128, 256}, {0.5f, 0.5f}, 100, {0, 32, 0, 16});
    ASSERT_NE(sprite, nullptr);
    SliceGenerator generator;
    generator.ConfigureCap(sprite.get());
    EXPECT_FLOAT_EQ(generator.startCap.heightWidthRatio, 0.25f);
    EXPECT_FLOAT_EQ(generator.startCap.v, 0.125f);
    EXPECT_FLOAT_EQ(generator.endCap.heightWidthRatio, 0.125f);
    EXPECT_FLOAT_EQ(generator.endCap.v, 0.0625f);

    // Widths 1 and 1: caps 0.5 and 0.25 long on a ribbon of 4.
    generator.SetPositions(AlongZ({0, 4}), 0);
    generator.GenerateSlices();
    const auto& slices = generator.slices();
    // The index size() - 2 below is unsigned and would wrap around on a list shorter than 2.
    ASSERT_GE(slices.size(), 4u);
    EXPECT_TRUE(Near(slices[1]->center, {0, 0, 0.5f}));
    EXPECT_TRUE(Near(slices[slices.size() - 2]->center, {0, 0, 3.75f}));
    EXPECT_FLOAT_EQ(slices[1]->uvV, 0.125f);
    EXPECT_FLOAT_EQ(slices[slices.size() - 2]->uvV, 1 - 0.0625f);

    // A null sprite has to clear caps left by an earlier sprite, or the next ribbon would keep
    // them.
    generator.ConfigureCap(nullptr);
    EXPECT_FALSE(generator.startCap.hasCap());
    EXPECT_FALSE(generator.endCap.hasCap());
}

TEST(SliceGeneratorTest, ExplicitRotationTurnsItsSliceAndBlendsTheSubSlices) {
    SliceGenerator generator;
    std::vector<PivotControl> pivots{PivotControl({0, 0, 0}), PivotControl({0, 0, 2}),
                                     PivotControl({0, 0, 4}, CurvyMath::LookFrame({1, 0, 0})),
                                     PivotControl({0, 0, 6})};
    generator.SetPivotControls(pivots, 0);
    // Setting pivot controls also fills the plain position list, one entry for each pivot.
    EXPECT_EQ(generator.positions.size(), 4u);
    generator.GenerateSlices();
    const auto& slices = generator.slices();
    ASSERT_EQ(slices.size(), 6u);  // 0, 2, 3, 4, 5, 6
    // Slice 2 is halfway between a pivot facing z and one facing x, so its forward is their plain
    // average. It is not normalised: its length is about 0.707.
    EXPECT_TRUE(Near(slices[2]->forward, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Near(slices[3]->forward, {1, 0, 0}));
    EXPECT_TRUE(Near(slices[4]->forward, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Near(slices[5]->forward, {0, 0, 1}));
}

TEST(SliceGeneratorTest, TooFewPivotsKeepThePreviousSlicesAndSurplusGoesToThePool) {
    SliceGenerator generator;
    generator.SetPositions(AlongZ({0, 4}), 0);
    generator.GenerateSlices();
    ASSERT_EQ(generator.slices().size(), 5u);
    // Held to check later that regeneration reuses the same slice object.
    const auto firstSlice = generator.slices().front();

    // One pivot makes no run, so generating leaves the 5 slices of the previous path in place.
    generator.SetPositions(AlongZ({7}), 0);
    generator.GenerateSlices();
    EXPECT_EQ(generator.slices().size(), 5u);

    // The pool is static and may already hold slices from earlier work, so only the change against
    // this count is meaningful.
    const std::size_t pooled = SliceGenerator::slicePool().size();
    generator.SetPositions(AlongZ({0, 1}), 0);
    generator.GenerateSlices();
    EXPECT_EQ(generator.slices().size(), 2u);
    EXPECT_EQ(generator.slices().front(), firstSlice);  // rewritten in place
    EXPECT_EQ(SliceGenerator::slicePool().size(), pooled + 3);

    generator.SetPositions(AlongZ({0, 4}), 0);
    // Going from 2 back to 5 slices takes the 3 surplus ones out of the pool again, which returns
    // it to the baseline.
    generator.GenerateSlices();
    EXPECT_EQ(SliceGenerator::slicePool().size(), pooled);
}

TEST(SliceGeneratorTest, SliceBuildersPlaceAcrossTwoPoints) {
    SliceGenerator generator;
    generator.leftWidth = 1;
    generator.rightWidth = 3;
    // The builders advance this index as they add slices, and ResizeCachedSlices then cuts the
    // cache to it; without that call stale slices could stay behind the new ones.
    int index = 0;
    generator.AddSliceAB(index, {0, 0, 0}, {4, 0, 0}, false);
    generator.AddSliceAB(index, {0, 0, 0}, {4, 0, 0}, true);
    generator.AddSliceLCR(index, {0, 0, 0}, {1, 0, 0}, {4, 0, 0});
    generator.ResizeCachedSlices(index);
    const auto& slices = generator.slices();
    ASSERT_EQ(slices.size(), 3u);
    // Left width 1 of a total of 4 puts the centre a quarter of the way from the first point, at x
    // = 1. With the flag set the quarter is measured from the other point, giving x = 3, and the
    // forward flips.
    EXPECT_TRUE(Near(slices[0]->center, {1, 0, 0}));
    EXPECT_TRUE(Near(slices[0]->forward, {0, 0, -4}));
    EXPECT_FLOAT_EQ(slices[0]->length, 1.0f);
    EXPECT_TRUE(Near(slices[1]->center, {3, 0, 0}));
    EXPECT_TRUE(Near(slices[1]->forward, {0, 0, 4}));
    EXPECT_TRUE(Near(slices[2]->forward, {0, 0, -1}));
    EXPECT_FLOAT_EQ(slices[2]->length, 4.0f);
    // Here the centre is given: it is 1 from the left point and 3 from the right one, so the
    // shares of the total width 4 are 1 / 4 and 3 / 4.
    EXPECT_FLOAT_EQ(slices[2]->scaleLeft, 0.25f);
    EXPECT_FLOAT_EQ(slices[2]->scaleRight, 0.75f);
}

}  // namespace
}  // namespace TileMesh
