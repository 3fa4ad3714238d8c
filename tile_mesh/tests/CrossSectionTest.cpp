/*
 * Checks the way from a profile and a row of slices to a finished mesh, together with the small
 * helpers this relies on. CrossSection places the profile points in each slice's frame and sets
 * their UVs, MeshInfo stitches neighbouring slices into triangles and copies the result to a mesh,
 * and interpolation makes slices in between. The remaining tests cover directions and angles,
 * pivot rotations, ordered list insertion and the progress lookups of CurveCache. Many expected
 * values are exact vertex indices or distances, so they depend on the order in which vertices are
 * written.
 */
#include <gtest/gtest.h>

#include "platform/Rendering/Mesh.h"
#include "tile_mesh/CurvyTile/CVCListExtensions.h"
#include "tile_mesh/CurvyTile/CrossSection.h"
#include "tile_mesh/CurvyTile/CurveCache.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/CurvyTileExtension.h"
#include "tile_mesh/CurvyTile/MeshInfo.h"
#include "tile_mesh/CurvyTile/PivotControl.h"
#include "tile_mesh/CurvyTile/Slice.h"
#include "tile_mesh/CurvyTile/SliceInterpolationExtensions.h"
#include "tile_mesh/tests/TestGeometry.h"

namespace TileMesh {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::Near;

// Slices are shared pointers because SliceList holds them that way. Length and both side scales
// are 1, so the profile appears at its own size.
std::shared_ptr<Slice> MakeSlice(Vector3 center, Vector3 forward) {
    auto slice = std::make_shared<Slice>();
    slice->Reset(center, forward, 1, 1, 1);
    return slice;
}

// Pins the conventions the other geometry builds on: facing +z the right side is +x, and facing +x
// it is -z. A zero direction leaves +z as forward and does not produce NaN.
TEST(CurvyMathTest, LookFrameSignedAngleAndNormalize) {
    EXPECT_TRUE(Near(CurvyMath::LookFrame({0, 0, 2}) * Vector3(1, 0, 0), {1, 0, 0}));
    EXPECT_TRUE(Near(CurvyMath::LookFrame({1, 0, 0}) * Vector3(1, 0, 0), {0, 0, -1}));
    EXPECT_TRUE(Near(CurvyMath::LookFrame({0, 0, 0}) * Vector3(0, 0, 1), {0, 0, 1}));
    // Seen from the pivot, a path turning right goes from "back" (-z) to +x: negative.
    EXPECT_NEAR(CurvyMath::SignedAngle({0, 0, -1}, {1, 0, 0}), -90.0f, 1e-4f);
    // Seen from above, a clockwise turn is positive, so +z to +x is +90.
    EXPECT_NEAR(CurvyMath::SignedAngle({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f);
    // A zero vector has no direction, and the angle is defined as 0.
    EXPECT_EQ(CurvyMath::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    // A vector this short counts as zero, and the comparison is exact: a tiny or partly normalized
    // result would fail.
    EXPECT_EQ(CurvyMath::Normalize({0, 0, 9e-6f}), Vector3(0));
    EXPECT_TRUE(Near(CurvyMath::Normalize({0, 3, 4}), {0, 0.6f, 0.8f}));
}

// U is the distance walked along the profile divided by its full length. The slanted edges are
// about 0.269 long and the total about 1.339, so U runs 0, 0.075, 0.276, 0.724, 0.925, 1. The edge
// that closes the tube is not counted.
TEST(CrossSectionTest, DefaultProfileUsesItsOwnEdgeLengthsForU) {
    CrossSection section;
    Slice slice;
    slice.Reset({0, 0, 0}, {0, 0, 1}, 1, 1, 1);
    slice.uvV2 = 0.25f;
    section.GenerateVertices(slice);

    const float edge = std::sqrt(0.1f * 0.1f + 0.25f * 0.25f);
    const float total = 0.1f + edge + 0.6f + edge + 0.1f;
    const float expected[] = {
        0, 0.1f / total, (0.1f + edge) / total, (0.7f + edge) / total, (0.7f + 2 * edge) / total, 1};
    ASSERT_EQ(section.uvMap.size(), 6u);
    ASSERT_EQ(slice.uvs.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(slice.uvs[i].x, expected[i], 1e-5f) << i;
        // V is the same for all points of a slice and comes straight from uvV2.
        EXPECT_FLOAT_EQ(slice.uvs[i].y, 0.25f) << i;
        EXPECT_TRUE(Near(slice.vertices[i], {section.points[i].x, section.points[i].y, 0})) << i;
    }
}

// Each row changes one influence on the second profile point, leaving the others neutral, so a
// failure points to a single factor.
TEST(CrossSectionTest, PlacementFollowsFrameScalesAndBorder) {
    struct Case {
        const char* what;
        Vector3 forward;
        float length, scaleLeft, scaleRight, border;
        Vector2 point;
        Vector3 vertex;
        float u;  // with the two-point profile (-1, 0) .. point, U of the second point is 1
    };
    // In the right-scale row 0.3 is lifted to 0.5, which puts the point at x = 0.5. U then
    // measures 1.5 along a profile of unscaled length 2, hence 0.75. Length and border move the
    // vertex as well but leave U at 1.
    const Case cases[] = {
        {"zero forward uses identity", {0, 0, 0}, 1, 1, 1, 0, {1, 0.5f}, {1, 0.5f, 0}, 1},
        {"forward +x turns right to -z", {2, 0, 0}, 1, 1, 1, 0, {1, 0.5f}, {0, 0.5f, -1}, 1},
        {"right scale below test is raised", {0, 0, 1}, 1, 1, 0.3f, 0, {1, 0}, {0.5f, 0, 0}, 0.75f},
        {"length stretches x not y", {0, 0, 1}, 2, 1, 1, 0, {1, 0.5f}, {2, 0.5f, 0}, 1},
        {"border pushes outwards", {0, 0, 1}, 1, 1, 1, 0.25f, {1, 0}, {1.25f, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        CrossSection section;
        section.points = {{-1, 0}, c.point};
        section.border = c.border;
        Slice slice;
        slice.Reset({0, 0, 0}, c.forward, c.length, c.scaleLeft, c.scaleRight);
        section.GenerateVertices(slice);
        EXPECT_TRUE(Near(slice.vertices[1], c.vertex)) << c.what;
        EXPECT_NEAR(slice.uvs[1].x, c.u, 1e-5f) << c.what;
    }
}

// Each of the six profile points is written twice per slice, so that neighbouring faces do not
// share vertices. That makes 12 vertices per slice, and six quads, or 36 indices, between two
// slices.
TEST(MeshInfoTest, SlicesAreStitchedIntoAnOpenTube) {
    CrossSection section;
    MeshInfo info;
    SliceList slices{MakeSlice({0, 0, 0}, {0, 0, 1})};
    info.AppendSlices(slices, section);
    EXPECT_EQ(info.vertexCount, 12);
    // Triangles join a slice to the one before it, so a single slice has none.
    EXPECT_EQ(info.triangleCount, 0);

    slices.push_back(MakeSlice({0, 0, 2}, {0, 0, 1}));
    // The count is 24 and not 36 although the first slice was appended before: AppendSlices starts
    // over on each call.
    info.AppendSlices(slices, section);
    EXPECT_EQ(info.vertexCount, 24);
    EXPECT_EQ(info.triangleCount, 36);  // 12 triangles
    EXPECT_FLOAT_EQ(slices[1]->pos, 2.0f);
    // The closing quad joins the last profile point to the first.
    const std::vector<int32_t> firstQuadHalf(info.triangles.begin(), info.triangles.begin() + 3);
    // Vertex 11 is the second copy of the last point, 0 the first copy of the first point and 12
    // its counterpart on the next slice. The closing quad is split, with one half written first
    // and the other last.
    EXPECT_EQ(firstQuadHalf, (std::vector<int32_t>{11, 12, 0}));
    const std::vector<int32_t> lastTriangle(info.triangles.end() - 3, info.triangles.end());
    EXPECT_EQ(lastTriangle, (std::vector<int32_t>{11, 23, 12}));

    // Front and back faces need opposite normals, so each point now has four copies and a slice
    // has 24 vertices. Two slices give 48 vertices and 24 triangles.
    info.dualFace = true;
    info.AppendSlices(slices, section);
    EXPECT_EQ(info.vertexCount, 48);
    EXPECT_EQ(info.triangleCount, 72);
    // Four copies per point: the first point's front quad halves, then its two back-face triangles.
    const std::vector<int32_t> firstPoint(info.triangles.begin(), info.triangles.begin() + 12);
    // Within each group of four copies, the front triangles use copies 0 and 1 and the back ones
    // copies 2 and 3. For instance 21 is copy 1 of the last point, and 24 is copy 0 of the first
    // point on the next slice.
    EXPECT_EQ(firstPoint, (std::vector<int32_t>{21, 24, 0, 1, 25, 4, 26, 23, 2, 27, 3, 6}));

    engine::Mesh mesh;
    // Switching back on the same object must also shrink the buffers again.
    info.dualFace = false;
    info.AppendSlices(slices, section);
    info.ApplyToMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 24);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 36u);
    EXPECT_EQ(mesh.normals().size(), 24u);
    EXPECT_EQ(mesh.tangents().size(), 24u);
    // The flat top (points 2 and 3 at height 0.25) faces up.
    EXPECT_TRUE(Near(mesh.normals()[5], {0, 1, 0}));
}

TEST(MeshInfoTest, RebuildsOfOtherSizesAndTheSameSizeReplaceTheWholeMesh) {
    CrossSection section;
    MeshInfo info;
    engine::Mesh mesh;
    // Comparing the container sizes with the counters catches leftovers from a larger build before
    // they could reach the mesh.
    const auto build = [&](const SliceList& slices) {
        info.AppendSlices(slices, section);
        EXPECT_EQ(info.vertices.size(), static_cast<std::size_t>(info.vertexCount));
        EXPECT_EQ(info.uvs.size(), static_cast<std::size_t>(info.uvCount));
        EXPECT_EQ(info.triangles.size(), static_cast<std::size_t>(info.triangleCount));
        info.ApplyToMesh(mesh);
        EXPECT_EQ(mesh.vertices(), info.vertices);
        EXPECT_EQ(mesh.uv(), info.uvs);
        EXPECT_EQ(mesh.GetTriangles(0), info.triangles);
    };
    build(
        {MakeSlice({0, 0, 0}, {0, 0, 1}), MakeSlice({0, 0, 1}, {0, 0, 1}), MakeSlice({0, 0, 2}, {0, 0, 1})});
    EXPECT_EQ(mesh.vertexCount(), 36);
    // Going from three slices to two must take the mesh from 36 vertices to 24 and from 72 indices
    // to 36.
    build({MakeSlice({0, 0, 0}, {0, 0, 1}), MakeSlice({0, 0, 2}, {0, 0, 1})});
    EXPECT_EQ(mesh.vertexCount(), 24);
    EXPECT_EQ(mesh.triangleIndexCount(), 36);

    // The same size again, turned to face +x, with stray colours that a rebuild must not keep.
    mesh.SetColors(std::vector<engine::Color>(24, engine::Color(1, 0, 0, 1)));
    // The vertex count stays at 24, so stale data would not show up as a size mismatch. The turned
    // frame and the colours reveal it.
    build({MakeSlice({0, 0, 0}, {1, 0, 0}), MakeSlice({2, 0, 0}, {1, 0, 0})});
    EXPECT_TRUE(mesh.colors().empty());
    // With two copies per point, vertex 5 is the second copy of point 2 and belongs to the edge
    // towards point 3. Turning the path about y leaves that normal pointing up.
    EXPECT_TRUE(Near(mesh.normals()[5], {0, 1, 0}));
    EXPECT_TRUE(Near(mesh.bounds().max(), {2, 0.25f, 0}));

    // A lone slice appended after a whole rebuild continues it.
    Slice extra;
    extra.Reset({4, 0, 0}, {1, 0, 0}, 1, 1, 1);
    // Unlike AppendSlices, this adds to what is there: 12 more vertices, and 36 indices that join
    // the new slice to the last one of the rebuild.
    info.AppendSlice(extra, section);
    EXPECT_EQ(info.vertexCount, 36);
    EXPECT_EQ(info.vertices.size(), 36u);
    EXPECT_EQ(info.triangles.size(), static_cast<std::size_t>(info.triangleCount));
    EXPECT_EQ(info.triangleCount, 72);
}

TEST(MeshInfoTest, PositionsContinueFromTheFirstSlice) {
    CrossSection section;
    MeshInfo info;
    SliceList slices{MakeSlice({0, 0, 1}, {0, 0, 1}), MakeSlice({0, 0, 2}, {0, 0, 1}),
                     MakeSlice({0, 0, 3.5f}, {0, 0, 1})};
    // The first slice's position is input and is kept as the start. The others add the distance to
    // their predecessor: 1 + 1 = 2, then 2 + 1.5 = 3.5.
    slices[0]->pos = 1;
    info.AppendSlices(slices, section);
    EXPECT_FLOAT_EQ(slices[1]->pos, 2.0f);
    EXPECT_FLOAT_EQ(slices[2]->pos, 3.5f);
}

TEST(InterpolateToSliceTest, BlendsPlacementAndKeepsNearlyParallelDirections) {
    CrossSection section;
    auto a = MakeSlice({0, 0, 0}, {0, 0, 2});
    // This direction is only about 1.1 degrees away from +z, close enough for the blend to keep
    // the first slice's direction.
    auto b = MakeSlice({0, 0, 4}, {0.02f, 0, 1});
    a->uvV2 = 0;
    b->uvV2 = 1;
    b->length = 3;
    auto mid = SliceInterpolationExtensions::InterpolateToSlice(*a, *b, 0.25f, 1.0f, section);
    EXPECT_TRUE(Near(mid->center, {0, 0, 1}));
    // An exact comparison: even a slight blend towards b would leave a nonzero x. The result is
    // also normalized, although a's forward had length 2.
    EXPECT_EQ(mid->forward, Vector3(0, 0, 1));
    // A quarter of the way from 1 to 3. The position checked below is the fourth argument, passed
    // through unchanged.
    EXPECT_FLOAT_EQ(mid->length, 1.5f);
    EXPECT_FLOAT_EQ(mid->uvV2, 0.25f);
    EXPECT_FLOAT_EQ(mid->pos, 1.0f);
    EXPECT_EQ(mid->vertices.size(), 6u);

    auto turned = MakeSlice({4, 0, 4}, {1, 0, 0});
    // At 90 degrees the directions do blend, and halfway gives a unit vector at 45 degrees.
    auto bend = SliceInterpolationExtensions::InterpolateToSlice(*a, *turned, 0.5f, 0, section);
    EXPECT_TRUE(Near(bend->forward, glm::normalize(Vector3(1, 0, 1))));
    // A fraction of 3 is held at 1 and lands on the second slice's centre; the path is not
    // extended beyond it.
    auto clamped = SliceInterpolationExtensions::InterpolateToSlice(*a, *turned, 3.0f, 0, section);
    EXPECT_TRUE(Near(clamped->center, {4, 0, 4}));
}

TEST(PivotControlTest, RotationOnlyWhenGivenAndSetters) {
    const PivotControl plain({1, 2, 3});
    EXPECT_FALSE(plain.useExplicitRotation);
    EXPECT_EQ(plain.curveType, CurveType::Auto);
    PivotControl turned({0, 0, 0}, CurvyMath::LookFrame({1, 0, 0}));
    EXPECT_TRUE(turned.useExplicitRotation);
    // The next check proves this call had no effect, since the pivot still faces +x.
    turned.SetRotationFromDirection({0, 0, 0.001f});  // too short: ignored
    EXPECT_TRUE(Near(turned.rotation * Vector3(0, 0, 1), {1, 0, 0}));
    // Angles are in degrees, and a negative yaw turns left: -90 about y takes +z to -x.
    turned.SetRotationFromEuler({0, -90, 0});
    EXPECT_TRUE(Near(turned.rotation * Vector3(0, 0, 1), {-1, 0, 0}));
    turned.SetRotationFromDirection({0, 0, 1});
    EXPECT_TRUE(Near(turned.rotation * Vector3(0, 0, 1), {0, 0, 1}));
}

TEST(ListExtensionsTest, PoolTakingAndOrderedInsertion) {
    SliceList pool;
    // An empty pool must still supply a usable slice. With entries present the last one is handed
    // out and leaves the pool, so nobody else can get the same slice.
    auto fresh = CurvyTileExtension::TakeLastOrNew(pool);
    ASSERT_NE(fresh, nullptr);
    pool = {MakeSlice({}, {}), MakeSlice({}, {}), MakeSlice({}, {})};
    const auto third = pool[2];
    EXPECT_EQ(CurvyTileExtension::TakeLastOrNew(pool), third);
    EXPECT_EQ(pool.size(), 2u);
    // An empty list yields the default value of its element type, here 0.
    EXPECT_EQ(CurvyTileExtension::Last(std::vector<int>{}), 0);
    EXPECT_EQ(CurvyTileExtension::Last(std::vector<int>{4, 7}), 7);

    std::vector<float> list{0, 1, 1, 3};
    const auto self = [](float v) { return v; };
    // The return value is the index where the item went: after both entries at 1 and before 3.
    EXPECT_EQ(CVCListExtensions::InsertByPosition(list, 1.5f, self, 1.5f), 3);
    // An entry at this position exists by now, so nothing is inserted and -1 is returned. The
    // comparison below confirms that the list did not grow.
    EXPECT_EQ(CVCListExtensions::InsertByPositionIfNotExists(list, 1.5f, self, 1.5f), -1);
    EXPECT_EQ(list, (std::vector<float>{0, 1, 1, 1.5f, 3}));
    EXPECT_EQ(CVCListExtensions::InsertByPosition(list, 9.0f, self, 9.0f), 5);

    // Measured along the path, the points lie at 0, 1 and 3 from the start and at 3, 2 and 0 from
    // the end.
    const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 1}, {0, 0, 3}};
    const auto at = [](const Vector3& v) { return v; };
    EXPECT_EQ(CVCListExtensions::FindInsertIndexFromStart(points, 0.5f, at), 1);
    EXPECT_EQ(CVCListExtensions::FindInsertIndexFromStart(points, 2.0f, at), 2);
    // A distance beyond the whole path gives the list size, so the item would go at the end.
    EXPECT_EQ(CVCListExtensions::FindInsertIndexFromStart(points, 5.0f, at), 3);
    // One unit before the end falls between the last two points, so the index is 2; 2.5 units
    // before it falls between the first two.
    EXPECT_EQ(CVCListExtensions::FindInsertIndexFromEnd(points, 1.0f, at), 2);
    EXPECT_EQ(CVCListExtensions::FindInsertIndexFromEnd(points, 2.5f, at), 1);
    std::vector<Vector3> growing;
    EXPECT_EQ(CVCListExtensions::InsertByDistance(growing, Vector3(5), 1.0f, at), 0);
}

TEST(CurveCacheTest, LooksUpByLengthByZAndByZDistance) {
    CurveCache cache;
    // Before there are any points, lookups give the zero vector and conversions return the
    // progress they were given.
    EXPECT_FALSE(cache.IsValid());
    EXPECT_EQ(cache.GetCurvePointAtProgress(0.5f), Vector3(0));
    EXPECT_EQ(cache.ConvertGameProgressToCurveProgress(0.3f, 0), 0.3f);

    // Three units forward, then four to the side: 7 long, z distance 3.
    cache.Reset({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}});
    ASSERT_TRUE(cache.IsValid());
    EXPECT_FLOAT_EQ(cache.TotalZDistance(), 3.0f);
    EXPECT_TRUE(Near(cache.GetCurvePointAtProgress(1.5f / 7), {0, 0, 1.5f}));
    // Progress counts by length here: 5 of 7 units are the 3 forward and 2 of the 4 to the side.
    EXPECT_TRUE(Near(cache.GetCurvePointAtProgress(5.0f / 7), {2, 0, 3}));
    EXPECT_FLOAT_EQ(cache.GetCurveCenterXAtProgress(1.0f), 4.0f);
    // Converts z distance to length: z 1.5 is reached after 1.5 of 7 units. Values below the range
    // give 0, and the full z distance gives 1 even though z stops growing at 3/7.
    EXPECT_NEAR(cache.ConvertYDistanceToCurveProgress(1.5f), 1.5f / 7, 1e-6f);
    EXPECT_EQ(cache.ConvertYDistanceToCurveProgress(-1), 0.0f);
    EXPECT_EQ(cache.ConvertYDistanceToCurveProgress(3), 1.0f);
    // Half of the z distance of 3 is again 1.5. In the next check the second argument adds its 0.3
    // as a z distance, giving 0.3/7.
    EXPECT_NEAR(cache.ConvertGameProgressToCurveProgress(0.5f, 0), 1.5f / 7, 1e-6f);
    EXPECT_NEAR(cache.ConvertGameProgressToCurveProgress(0.0f, 0.3f), 0.3f / 7, 1e-6f);
    EXPECT_EQ(cache.ConvertGameProgressToCurveProgress(2.0f, 0), 1.0f);

    // A flat curve has no z mapping and falls back to even spacing by index.
    cache.Reset({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_FALSE(cache.zMappingCached());
    // Three points have two gaps, so 0.75 is index 1.5, halfway from x = 1 to x = 3. Going by
    // length would give 2.25.
    EXPECT_TRUE(Near(cache.GetCurvePointAtProgress(0.75f), {2, 0, 0}));
    EXPECT_EQ(cache.ConvertGameProgressToCurveProgress(0.4f, 1), 0.4f);
    // A single point makes no curve, so this reset is ignored and the three earlier points stay.
    cache.Reset({{9, 9, 9}});
    EXPECT_EQ(cache.cachePoints().size(), 3u);
}

}  // namespace
}  // namespace TileMesh
