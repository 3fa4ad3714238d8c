/*
 * Checks that the perfect zone marker sits at a given share of its parent's height, and that
 * without a parent a refresh leaves its position alone.
 */
#include <gtest/gtest.h>

#include "match/Gameplay/CVP/VFX/PerfectZone.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/tests/support/EngineTest.h"
#include "tile_mesh/Widget2D/Widget2D.h"

using namespace Match;

namespace {

class PerfectZoneTest : public engine::testing::EngineTest {};

TEST_F(PerfectZoneTest, PlacesTheMarkerAtItsShareOfTheParentsHeight) {
    struct Case {
        float perfectPos;
        float height;
        float y;
    };
    // The parent's origin is its centre, so y is (perfectPos - 0.5) × height: a share of 0.25 on
    // 19.2 gives -0.25 × 19.2 = -4.8, and the shares 0 and 1 land on the bottom and top edges.
    const Case cases[] = {{0.25f, 19.2f, -4.8f}, {0.5f, 19.2f, 0}, {1, 10, 5}, {0, 10, -5}};
    auto* parent = engine::GameObject::Create("Playfield")->AddComponent<TileMesh::Widget2D>();
    auto* zone = engine::GameObject::Create("PerfectZone", parent->transform())->AddComponent<PerfectZone>();
    zone->parent = parent;
    for (const Case& c : cases) {
        // Size and share both change between refreshes, so each refresh has to read them anew.
        parent->setSize({10.8f, c.height});
        zone->perfectPos = c.perfectPos;
        zone->RefreshPosition();
        EXPECT_NEAR(zone->transform()->localPosition().y, c.y, 1e-5f) << c.perfectPos << " " << c.height;
        EXPECT_FLOAT_EQ(zone->transform()->localPosition().x, 0);
    }
}

TEST_F(PerfectZoneTest, WithoutAParentItStaysWhereItIs) {
    auto* zone = engine::GameObject::Create("PerfectZone")->AddComponent<PerfectZone>();
    zone->transform()->setLocalPosition({1, 2, 3});
    zone->perfectPos = 0.25f;
    zone->RefreshPosition();
    EXPECT_EQ(zone->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

}  // namespace
