/*
 * Feeds widget sizes straight into a slicer's OnResize and checks the height it gives the
 * nine-slice mesh. The height is the widget's height divided by the normalized bound, less the
 * short tile height times the adjustment when a tile is set.
 */
#include <gtest/gtest.h>

#include "match/Gameplay/CVP/Tile/TileShot.h"
#include "match/Gameplay/CVP/Tile/TileSlicer.h"
#include "match/tests/TileTestScene.h"
#include "platform/Rendering/MeshFilter.h"
#include "platform/Rendering/NineSliceMesh.h"

using namespace Match;

namespace tile_test {
namespace {

class TileSlicerTest : public TileSceneTest {};

TEST_F(TileSlicerTest, TheSlicedHeightFollowsTheWidgetHeight) {
    struct ResizeCase {
        const char* name;
        float boundNormalized;
        float adjustment;
        bool withTile;
        // Expected sliced height; unchanged (the initial 1) when negative.
        float height;
    };
    const float sth = config->shortTileHeight;
    // With a widget height of 12.64, a bound of 1.264 gives 10 and a bound of 2 gives 6.32. Plain
    // has no tile, so its 0.5 adjustment has no effect; a negative adjustment lengthens the mesh.
    // A zero bound cannot be divided by and leaves the mesh as it was.
    const ResizeCase cases[] = {
        {"Plain", 1.264f, 0.5f, false, 12.64f / 1.264f},
        {"TrimmedByHalfAShortTile", 1.264f, 0.5f, true, 12.64f / 1.264f - sth * 0.5f},
        {"ExtendedByAShortTile", 2.0f, -1.0f, true, 6.32f + sth},
        {"NoBound", 0.0f, 0.5f, true, -1},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine::GameObject::Create("Slice");
        object->AddComponent<engine::MeshFilter>();
        auto* sliced = object->AddComponent<engine::NineSliceMesh>();
        sliced->setSize({1.5f, 1, 0});
        auto* slicer = object->AddComponent<TileSlicer>();
        slicer->_slicerController = sliced;
        slicer->boundNormalized = c.boundNormalized;
        slicer->heightAdjustmentMultiplier = c.adjustment;
        if (c.withTile) {
            auto* tile = object->AddComponent<TileShot>();
            // A context without any note is enough for the slicer to apply the short tile height.
            tile->setContext(context.get());
            slicer->tile = tile;
        }
        // Setting up the mesh may already have rebuilt it, so the count is compared with this
        // value and not with zero.
        const int32_t before = sliced->rebuildCount();

        slicer->OnResize({3, 12.64f});

        if (c.height < 0) {
            EXPECT_EQ(sliced->rebuildCount(), before);
            EXPECT_FLOAT_EQ(sliced->size().y, 1.0f);
        } else {
            EXPECT_EQ(sliced->rebuildCount(), before + 1);
            EXPECT_NEAR(sliced->size().y, c.height, 1e-4f);
            // Only the height follows.
            EXPECT_FLOAT_EQ(sliced->size().x, 1.5f);
        }
    }
}

}  // namespace
}  // namespace tile_test
