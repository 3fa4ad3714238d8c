/*
 * Drives CurvyTile through its setters and fields, refreshes it, and checks the slices, mesh,
 * materials and colliders that come out. Setters only record a change in dirtyFlags; Refresh does
 * the matching rebuild and clears the flags, so the usual pattern is to change something, read the
 * flags, refresh and measure. Outside the collider tests the ribbons run straight along z, most
 * often from 0 to 4, so a distance along the ribbon can be read directly as a z coordinate and
 * expected values worked out by hand. The material pool is static and shared by all tiles, so its
 * test compares sizes before and after rather than expecting fixed totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/Rigidbody.h"
#include "platform/Physics/SphereCollider.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/MeshFilter.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/tests/support/EngineTest.h"
#include "tile_mesh/CurvyTile/CurvyTile.h"
#include "tile_mesh/tests/TestGeometry.h"

namespace TileMesh {
namespace {

using engine::Vector3;
using testing::Near;

class CurvyTileTest : public engine::testing::EngineTest {
protected:
    // The tile comes back already refreshed, with its dirty flags cleared, so a flag seen later in
    // a test was set by that test. The border is 0, which puts the first and last slices exactly
    // on the end pivots.
    CurvyTile* MakeTile(std::vector<Vector3> pivots = {{0, 0, 0}, {0, 0, 4}}) {
        auto* tile = engine::GameObject::Create("Tile")->AddComponent<CurvyTile>();
        tile->SetPositions(pivots, 0);
        tile->Refresh();
        return tile;
    }

    // Sprite 128 x 256 whose bottom and top borders are an eighth of its width: caps 0.125 long on a
    // ribbon 1 wide, showing V spans of 1/16.
    static std::shared_ptr<engine::Sprite> CapSprite() {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(128, 256), {0, 0, 128, 256},
                                      {0.5f, 0.5f}, 100, {0, 16, 0, 16});
    }

    // The mesh's V at each distinct z, from vertices on the ribbon's centre line (x = 0).
    static std::map<float, float> VByZ(const engine::Mesh& mesh) {
        // Vertices at the same z overwrite each other, so the result is meaningful only while V is
        // constant across a slice. It also needs pivots on x = 0 and a ribbon along z; on a bent
        // ribbon the x filter would drop slices.
        std::map<float, float> v;
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            if (std::fabs(mesh.vertices()[i].x) < 1e-5f) v[mesh.vertices()[i].z] = mesh.uv()[i].y;
        }
        return v;
    }
};

TEST_F(CurvyTileTest, TwoPivotsGiveTheDefaultRibbon) {
    auto* tile = MakeTile();
    EXPECT_FLOAT_EQ(tile->leftWidth(), 0.0f);
    EXPECT_FLOAT_EQ(tile->rightWidth(), 1.0f);
    // A length of 4 at the default sub-division of 1 gives slices at z 0, 1, 2, 3 and 4.
    EXPECT_EQ(tile->slices().size(), 5u);
    EXPECT_FLOAT_EQ(tile->length(), 4.0f);
    ASSERT_NE(tile->mesh, nullptr);
    const engine::Mesh& mesh = *tile->mesh;
    EXPECT_EQ(mesh.name(), "CurvyTile_Mesh_" + std::to_string(tile->GetInstanceID()));
    EXPECT_EQ(mesh.hideFlags, engine::HideFlags::DontSave);
    EXPECT_EQ(tile->meshFilter->sharedMesh(), tile->mesh);
    // 12 vertices on each of the 5 slices make 60, and 12 triangles on each of the 4 spans between
    // them make 48. Later tests reuse the 12 per slice.
    EXPECT_EQ(mesh.vertexCount(), 60);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 48u * 3);
    EXPECT_EQ(mesh.normals().size(), 60u);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& vertex : mesh.vertices()) {
        minX = std::min(minX, vertex.x);
        maxX = std::max(maxX, vertex.x);
    }
    EXPECT_FLOAT_EQ(minX, 0.0f);  // the ribbon lies right of the pivot line
    EXPECT_FLOAT_EQ(maxX, 1.0f);
    // Exact map equality works here because whole z values and quarters are represented exactly as
    // floats. Ranges that do not divide so evenly need a tolerance, as in the fill tests.
    const std::map<float, float> expected{{0, 0}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {4, 1}};
    EXPECT_EQ(VByZ(mesh), expected);
    EXPECT_EQ(tile->dirtyFlags, CurvyTileDirtyFlags::None);
}

// One visible range as fractions of the ribbon length, with the slices expected to remain. The
// count covers the two cut ends plus the generator slices strictly between them: 0.1 to 0.3 of
// length 4 is z 0.4 to 1.2, which holds the slice at z 1, so 3 in total.
struct FillCase {
    float start, end;
    int filteredSlices;
    float firstZ, lastZ;
};

TEST_F(CurvyTileTest, FillRangesRebuildOnlyTheMeshAndKeepWholeRibbonDistances) {
    auto* tile = MakeTile();
    // Moved behind the tile's back: a regeneration would show this pivot.
    tile->sliceGen.pivotControls[1].position = {0, 0, 8};
    const FillCase cases[] = {
        {0.25f, 0.75f, 3, 1, 3},
        // Follows a partial fill: positions must still be measured along the whole ribbon.
        {0.5f, 1.0f, 3, 2, 4},
        {0.1f, 0.3f, 3, 0.4f, 1.2f},
        {0.0f, 1.0f, 5, 0, 4},
    };
    for (const auto& c : cases) {
        tile->SetFillRange(c.start, c.end);
        // The equality is exact: a further flag such as Positions would rebuild the slices and
        // pick up the pivot moved to z 8.
        EXPECT_EQ(tile->dirtyFlags, CurvyTileDirtyFlags::FillRange);
        tile->Refresh();
        // Length stays that of the whole ribbon. Were it taken from the visible part, the range
        // 0.25 to 0.75 would report 2, and the next fractions would be applied to the wrong
        // length.
        EXPECT_FLOAT_EQ(tile->length(), 4.0f) << c.start;
        EXPECT_EQ(tile->GetFilteredSliceCount(), c.filteredSlices) << c.start;
        EXPECT_EQ(tile->mesh->vertexCount(), c.filteredSlices * 12) << c.start;
        const auto v = VByZ(*tile->mesh);
        ASSERT_FALSE(v.empty());
        EXPECT_NEAR(v.begin()->first, c.firstZ, 1e-4f) << c.start;
        EXPECT_NEAR(v.rbegin()->first, c.lastZ, 1e-4f) << c.start;
        // V is stretched over the visible part, so it runs from 0 to 1 wherever the range starts
        // and ends.
        EXPECT_FLOAT_EQ(v.begin()->second, 0.0f) << c.start;
        EXPECT_FLOAT_EQ(v.rbegin()->second, 1.0f) << c.start;
    }
}

// The end being set wins and pushes the other along, so start never exceeds end: with end at 0.5,
// setting start to 0.8 moves end to 0.8, and setting end to 0.2 then pulls start down. When
// SetFillRange gets both in reverse order, start wins and end is raised to it. Values outside 0 to
// 1 are clamped.
TEST_F(CurvyTileTest, FillEndsFollowEachOtherAndClamp) {
    auto* tile = MakeTile();
    tile->setFillEnd(0.5f);
    tile->setFillStart(0.8f);
    EXPECT_FLOAT_EQ(tile->fillStart(), 0.8f);
    EXPECT_FLOAT_EQ(tile->fillEnd(), 0.8f);
    tile->setFillEnd(0.2f);
    EXPECT_FLOAT_EQ(tile->fillStart(), 0.2f);
    tile->setFillStart(-3);
    EXPECT_FLOAT_EQ(tile->fillStart(), 0.0f);
    tile->SetFillRange(0.7f, 0.3f);
    EXPECT_FLOAT_EQ(tile->fillStart(), 0.7f);
    EXPECT_FLOAT_EQ(tile->fillEnd(), 0.7f);
    tile->SetFillRange(0.2f, 5);
    EXPECT_FLOAT_EQ(tile->fillEnd(), 1.0f);
}

TEST_F(CurvyTileTest, SpriteBordersBecomeNineSliceCapsOfTheVisibleRange) {
    auto* tile = MakeTile();
    tile->SetSprite(CapSprite());
    tile->Refresh();
    const auto [startV, endV, startLength, endLength] = tile->GetCapInfo();
    EXPECT_FLOAT_EQ(startV, 0.0625f);
    EXPECT_FLOAT_EQ(endV, 0.0625f);
    EXPECT_FLOAT_EQ(startLength, 0.125f);
    EXPECT_FLOAT_EQ(endLength, 0.125f);

    struct Case {
        float start, end;
        float from, to;  // the visible range in z
    };
    const Case cases[] = {{0, 1, 0, 4}, {0.25f, 0.75f, 1, 3}};
    for (const auto& c : cases) {
        tile->SetFillRange(c.start, c.end);
        tile->Refresh();
        ASSERT_NE(tile->capStartSlice, nullptr);
        // The cap slices sit one cap length inside the visible range, and pos is measured from the
        // start of the whole ribbon, not of the range. For 0.25 to 0.75 they are at 1.125 and
        // 2.875.
        EXPECT_NEAR(tile->capStartSlice->pos, c.from + 0.125f, 1e-4f);
        EXPECT_NEAR(tile->capEndSlice->pos, c.to - 0.125f, 1e-4f);
        const auto v = VByZ(*tile->mesh);
        for (const auto& [z, value] : v) {
            // V has three linear pieces: 0 to 0.0625 over the start cap, 0.9375 to 1 over the end
            // cap, and the remaining 0.875 over the length between them. For the range 1 to 3, z 2
            // gives 0.0625 + 0.875 / 1.75 * 0.875 = 0.5. The small tolerance keeps the cap slices
            // themselves in the cap branches.
            float expected;
            if (z <= c.from + 0.125f + 1e-4f) {
                expected = (z - c.from) / 0.125f * 0.0625f;
            } else if (z >= c.to - 0.125f - 1e-4f) {
                expected = 0.9375f + (z - (c.to - 0.125f)) / 0.125f * 0.0625f;
            } else {
                expected = 0.0625f + (z - c.from - 0.125f) / (c.to - c.from - 0.25f) * 0.875f;
            }
            EXPECT_NEAR(value, expected, 1e-4f) << "range " << c.from << " z " << z;
        }
    }
}

TEST_F(CurvyTileTest, RangeShorterThanBothCapsSqueezesThem) {
    // Range 1.95 .. 2.15 holds the generator slice at z 2 a quarter of the way in.
    struct Case {
        bool directCutout;
        float vAtQuarter;
        float vAtEnd;
    };
    // The range is 0.2 long and the caps need 0.25. Without cutout each cap is compressed into
    // half the range, so a quarter of the way in is halfway through the start cap, V 0.03125. With
    // cutout the caps keep their scale: z 2 is 0.05 in, giving 0.05 / 0.125 * 0.0625 = 0.025. The
    // end value matches an end cap that begins after a full start cap and has 0.075 left: 0.9375 +
    // 0.075 / 0.125 * 0.0625 = 0.975.
    const Case cases[] = {{false, 0.25f / 0.5f * 0.0625f, 1.0f}, {true, 0.025f, 0.975f}};
    for (const auto& c : cases) {
        auto* tile = MakeTile();
        tile->useDirectCutoutMode = c.directCutout;
        tile->SetSprite(CapSprite());
        tile->SetFillRange(1.95f / 4, 2.15f / 4);
        tile->Refresh();
        // With no middle section there are no cap boundary slices, so code using these pointers
        // has to expect null after such a refresh.
        EXPECT_EQ(tile->capStartSlice, nullptr);
        EXPECT_EQ(tile->capEndSlice, nullptr);
        const auto v = VByZ(*tile->mesh);
        // The three entries are the two cut ends and the generator slice at z 2, which makes the
        // second entry the quarter point.
        ASSERT_EQ(v.size(), 3u);
        EXPECT_NEAR(v.begin()->second, 0.0f, 1e-5f);
        EXPECT_NEAR(std::next(v.begin())->second, c.vAtQuarter, 1e-4f) << c.directCutout;
        EXPECT_NEAR(v.rbegin()->second, c.vAtEnd, 1e-4f) << c.directCutout;
    }
}

TEST_F(CurvyTileTest, PivotChangesAreComparedWithTheGivenPointsAndBorder) {
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<CurvyTile>();
    const std::vector<Vector3> pivots{{0, 0, 0}, {0, 0, 4}};
    tile->SetPositions(pivots, 0.5f);
    tile->Refresh();
    // The border lengthens the ribbon beyond the end pivots, so the first slice centre lies half a
    // unit before z 0. The comparison therefore has to use the points as they were passed in;
    // against the lengthened ones, passing the same points again would look like a change.
    EXPECT_FLOAT_EQ(tile->slices().front()->center.z, -0.5f);
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        float border;
        bool marks;
    };
    const Case cases[] = {
        {"same points and border", pivots, 0.5f, false},
        {"within a millimetre", {{0, 0, 0.0005f}, {0, 0, 4}}, 0.5f, false},
        {"moved", {{0, 0, 0.01f}, {0, 0, 4}}, 0.5f, true},
        {"border changed", pivots, 0.25f, true},
        {"pivot added", {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}, 0.5f, true},
    };
    for (const auto& c : cases) {
        // Restores the baseline and clears the flags, so each case is compared with the same
        // points and border and not with the case before it.
        tile->SetPositions(pivots, 0.5f);
        tile->Refresh();
        tile->SetPositions(c.points, c.border);
        EXPECT_EQ(tile->dirtyFlags != CurvyTileDirtyFlags::None, c.marks) << c.what;
        tile->Refresh();
    }
}

TEST_F(CurvyTileTest, SettersMarkOnlyRealChanges) {
    auto* tile = MakeTile();
    struct Case {
        const char* what;
        void (*change)(CurvyTile&);
        CurvyTileDirtyFlags marks;
    };
    // The cases run in order on one tile and their changes add up. The two "same" cases for
    // sub-division and style rely on the defaults and must stay ahead of the cases that change
    // those values.
    const Case cases[] = {
        {"same sub-division", [](CurvyTile& t) { t.setSubDivision(1); }, CurvyTileDirtyFlags::None},
        {"sub-division", [](CurvyTile& t) { t.setSubDivision(0.5f); }, CurvyTileDirtyFlags::SliceParams},
        {"same style", [](CurvyTile& t) { t.setUniformCurve(true); }, CurvyTileDirtyFlags::None},
        {"stretch style", [](CurvyTile& t) { t.setUniformCurve(false); }, CurvyTileDirtyFlags::SliceParams},
        {"colliders", [](CurvyTile& t) { t.SetEnableColliders(true); }, CurvyTileDirtyFlags::Colliders},
        {"collider expansion", [](CurvyTile& t) { t.SetColliderExpansion(0.1f); },
         CurvyTileDirtyFlags::Colliders},
        {"border", [](CurvyTile& t) { t.SetCrossSectionBorder(2); },
         CurvyTileDirtyFlags::Positions | CurvyTileDirtyFlags::CrossSection},
        {"same profile", [](CurvyTile& t) { t.SetCrossSectionPoints(t.crossSection.points); },
         CurvyTileDirtyFlags::None},
    };
    for (const auto& c : cases) {
        tile->Refresh();
        c.change(*tile);
        EXPECT_EQ(tile->dirtyFlags, c.marks) << c.what;
    }
    EXPECT_FLOAT_EQ(tile->crossSectionBorder(), 1.0f);  // clamped
    EXPECT_EQ(tile->defaultCurveType(), CurveType::Stretch);
}

TEST_F(CurvyTileTest, ProfileChangeRebuildsTheMeshWithoutRegeneratingSlices) {
    auto* tile = MakeTile();
    // Finding the same slice object at the front after the refresh shows that the generator did
    // not run again.
    const auto firstSlice = tile->slices().front();
    tile->SetCrossSectionPoints({{-0.5f, 0}, {0, 0.1f}, {0.5f, 0}});
    // The widths come from the extreme x values of the profile and are up to date before Refresh;
    // only the mesh waits for it.
    EXPECT_FLOAT_EQ(tile->leftWidth(), 0.5f);
    EXPECT_FLOAT_EQ(tile->rightWidth(), 0.5f);
    EXPECT_EQ(tile->dirtyFlags, CurvyTileDirtyFlags::CrossSection);
    tile->Refresh();
    EXPECT_EQ(tile->slices().front(), firstSlice);
    // 5 slices with 3 profile points each and 2 vertices per point give 30.
    EXPECT_EQ(tile->mesh->vertexCount(), 5 * 3 * 2);
    EXPECT_TRUE(Near(tile->mesh->bounds().min(), {-0.5f, 0, 0}));
}

TEST_F(CurvyTileTest, ACopyStillSharingAMeshGetsItsOwn) {
    auto* tile = MakeTile();
    const auto shared = tile->mesh;
    // No dirty flag is set here, so Refresh has to compare the stored id with its own even on a
    // tile that is otherwise up to date. Skipping that would leave two tiles writing to one mesh.
    // Holding the old mesh in a local also keeps its address from being reused for the new one.
    tile->tileInstanceId = 12345;  // as a copy of another tile's object would carry
    tile->Refresh();
    ASSERT_NE(tile->mesh, nullptr);
    EXPECT_NE(tile->mesh, shared);
    EXPECT_EQ(tile->tileInstanceId, tile->GetInstanceID());
    EXPECT_EQ(tile->mesh->vertexCount(), 60);
}

TEST_F(CurvyTileTest, TintedTilesBorrowTheirOwnPooledCopies) {
    auto shared = std::make_shared<engine::Material>("Unlit", "tiles");
    auto* first = MakeTile();
    auto* second = MakeTile();
    first->SetMaterial(shared);
    second->SetMaterial(shared);
    EXPECT_EQ(first->meshRenderer->sharedMaterial(), shared);

    // Earlier tests may have left entries in the static pool and free list, so the counts are
    // taken just before borrowing.
    const std::size_t poolBefore = CurvyTile::materialPool().size();
    const std::size_t freeBefore = CurvyTile::availableMaterials().size();
    first->SetMaterialAlpha(0.5f);
    second->SetMaterialAlpha(0.25f);
    const auto firstCopy = first->meshRenderer->sharedMaterial();
    const auto secondCopy = second->meshRenderer->sharedMaterial();
    EXPECT_NE(firstCopy, shared);
    EXPECT_NE(secondCopy, shared);
    EXPECT_NE(firstCopy, secondCopy);
    EXPECT_FLOAT_EQ(first->materialAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(second->materialAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
    // Copies come from the free list first and are otherwise made and kept in the pool.
    const auto& pool = CurvyTile::materialPool();
    EXPECT_NE(std::find(pool.begin(), pool.end(), firstCopy), pool.end());
    EXPECT_NE(std::find(pool.begin(), pool.end(), secondCopy), pool.end());
    // Two copies were borrowed, and the pool grows only by those the free list could not supply:
    // with one free copy beforehand it grows by 1, with none by 2.
    EXPECT_EQ(pool.size() - poolBefore, 2 - (freeBefore - CurvyTile::availableMaterials().size()));

    // Going back to full alpha ends the need for a copy, so the tile returns it and shows the
    // shared material again.
    first->SetMaterialAlpha(1);
    EXPECT_FALSE(first->isUsingClonedMaterial());
    EXPECT_EQ(first->meshRenderer->sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(firstCopy->color().a, 1.0f);  // reset to the colour it was borrowed with
    ASSERT_FALSE(CurvyTile::availableMaterials().empty());
    // Returned copies go to the back of the list and are taken from the back, which is why the
    // next tint below receives this same one.
    EXPECT_EQ(CurvyTile::availableMaterials().back(), firstCopy);

    // The returned copy serves the next tint; the plain alpha setter never borrows.
    first->SetMaterialAlpha(0.3f);
    EXPECT_EQ(first->meshRenderer->sharedMaterial(), firstCopy);
    // The tile must be back on the shared material first; otherwise the plain setter would write
    // to the borrowed copy and leave the shared alpha at 1.
    second->ResetMaterialToOriginal();
    second->setMaterialAlpha(0.6f);
    EXPECT_EQ(second->meshRenderer->sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->color().a, 0.6f);
}

TEST_F(CurvyTileTest, MaterialTakesTheSpriteTexture) {
    auto* tile = MakeTile();
    auto sprite = CapSprite();
    auto material = std::make_shared<engine::Material>();
    tile->SetMaterial(material);
    EXPECT_EQ(tile->materialColor(), engine::Color(1, 1, 1, 1));
    tile->SetSprite(sprite);
    EXPECT_EQ(material->mainTexture(), sprite->texture());
    // Neither the material nor its texture marks anything. The sprite changes only how V is laid
    // out, so the slices can stay.
    EXPECT_EQ(tile->dirtyFlags, CurvyTileDirtyFlags::CapConfig);
}

TEST_F(CurvyTileTest, CollidersFollowThePivots) {
    auto* tile = MakeTile({{0, 0, 0}, {0, 0, 4}, {3, 0, 8}});
    tile->SetEnableColliders(true);
    tile->SetColliderExpansion(0.1f);
    tile->SetColliderEndExpansion(0.5f);
    tile->Refresh();
    ASSERT_EQ(tile->segmentColliders().size(), 2u);
    ASSERT_EQ(tile->cornerColliders().size(), 1u);
    auto* body = tile->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);

    auto* seg0 = tile->segmentColliders()[0].get();
    auto* seg1 = tile->segmentColliders()[1].get();
    auto* corner = tile->cornerColliders()[0].get();
    EXPECT_EQ(seg0->gameObject()->name(), "Seg0");
    EXPECT_EQ(seg1->gameObject()->name(), "Seg1");
    EXPECT_EQ(corner->gameObject()->name(), "Corner0");
    // Width 1 plus the expansion of 0.1 gives 1.1. Along z, each of these segments has one free
    // end and gains 0.5 once: 4 becomes 4.5, and the second, of length 5 from the 3-4-5 triangle,
    // becomes 5.5.
    EXPECT_TRUE(Near(seg0->size, {1.1f, 0.35f, 4.5f}));
    EXPECT_TRUE(Near(seg1->size, {1.1f, 0.35f, 5.5f}));
    // The box stays centred on the midpoint of its pivots, (0, 0, 4) and (3, 0, 8), even though it
    // has been lengthened.
    EXPECT_TRUE(Near(seg1->transform()->localPosition(), {1.5f, 0, 6}));
    EXPECT_TRUE(Near(seg1->transform()->forward(), {0.6f, 0, 0.8f}));
    EXPECT_TRUE(Near(corner->transform()->localPosition(), {0, 0, 4}));
    // Half of the expanded width of 1.1, so the sphere is as wide as the boxes it joins.
    EXPECT_FLOAT_EQ(corner->radius, 0.55f);

    // The colliders answer rays where the tile lies.
    engine::RaycastHit hit;
    ASSERT_TRUE(seg0->Raycast(engine::Ray({0, 5, 1}, {0, -1, 0}), 100, hit));
    // The box is centred on y 0, so its top lies at half of its height of 0.35.
    EXPECT_NEAR(hit.point.y, 0.175f, 1e-5f);

    tile->SetPositions({{0, 0, 0}, {0, 0, 4}}, 0);
    tile->Refresh();
    EXPECT_TRUE(seg0->gameObject()->activeSelf());
    EXPECT_FALSE(seg1->gameObject()->activeSelf());
    EXPECT_FALSE(corner->gameObject()->activeSelf());
    EXPECT_TRUE(Near(seg0->size, {1.1f, 0.35f, 4.5f}));  // first and last: extended once

    // Deactivated colliders are not found again, so a longer chain makes new ones.
    tile->SetPositions({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {4, 0, 8}}, 0);
    tile->Refresh();
    ASSERT_EQ(tile->segmentColliders().size(), 3u);
    EXPECT_EQ(tile->segmentColliders()[0].get(), seg0);
    EXPECT_NE(tile->segmentColliders()[1].get(), seg1);
    // The first 2 segments and 1 corner remain as children, two of them inactive, and 2 new
    // segments and 2 new corners join them.
    EXPECT_EQ(tile->transform()->childCount(), 2 + 1 + 2 + 2);

    engine::Object::Destroy(tile->gameObject());
    Step();
    EXPECT_EQ(engine::GameObject::Find("Tile"), nullptr);
}

TEST_F(CurvyTileTest, DestroyingTheTileRemovesItsCollidersAndMesh) {
    auto* owner = engine::GameObject::Create("Holder");
    auto* tile = owner->AddComponent<CurvyTile>();
    tile->SetEnableColliders(true);
    tile->SetPositions({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}, 0);
    tile->Refresh();
    ASSERT_EQ(owner->transform()->childCount(), 3);
    // A weak pointer keeps the test from prolonging the mesh's life. The component alone is
    // destroyed, not its object, so the colliders go only if the tile removes them itself.
    std::weak_ptr<engine::Mesh> mesh = tile->mesh;
    engine::Object::Destroy(tile);
    Step();
    Step();
    EXPECT_EQ(owner->transform()->childCount(), 0);
    // The tile keeps its body while colliders are on; only a tile without colliders drops it.
    EXPECT_NE(owner->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(mesh.expired() || mesh.lock()->destroyed());
}

TEST_F(CurvyTileTest, DebugLinesOnlyWhenAsked) {
    engine::testing::LogCapture log;
    auto* tile = MakeTile();
    EXPECT_FALSE(log.Contains("[CurvyTile]"));
    // Logging is turned on after the first build, so the lines below come from the second
    // SetPositions and its refresh. Moving pivots marks Colliders as well, even on this tile where
    // they are off.
    tile->enableDebugLog = true;
    tile->SetPositions({{0, 0, 0}, {0, 0, 5}}, 0);
    tile->Refresh();
    const std::string id = std::to_string(tile->GetInstanceID());
    EXPECT_TRUE(
        log.Contains("[CurvyTile] SetDirty called with flags: Positions, Colliders (Instance: " + id + ")"));
    EXPECT_TRUE(
        log.Contains("[CurvyTile] Refresh called with dirtyFlags: Positions, Colliders (Instance: " + id));
    // Length 5 gives 6 slices, and 12 vertices on each make 72.
    EXPECT_TRUE(log.Contains("[CurvyTile] RefreshMesh completed - filteredSlices: 6, mesh vertices: 72"));
    tile->LogCapInfo();
    EXPECT_TRUE(log.Contains("Cap Info - StartV: 0.000, EndV: 0.000, StartLength: 0.000, EndLength: 0.000"));
    EXPECT_TRUE(log.Contains("FillEnd - Pos: 5.000, UV: 1.000, UV2: 1.000"));
}

}  // namespace
}  // namespace TileMesh
