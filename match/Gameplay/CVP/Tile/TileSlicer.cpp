/*
 * Converts the widget's new height to mesh units and rebuilds the sliced mesh, keeping its other
 * two dimensions.
 */
#include "match/Gameplay/CVP/Tile/TileSlicer.h"

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/Tile/CV3Tile2.h"

namespace Match {

void TileSlicer::OnResize(engine::Vector2 size) {
    if (boundNormalized == 0) return;
    // A height of 12.64 gives 10; short tiles of 2 at a multiplier of 0.5 then leave 9.
    float height = size.y / boundNormalized;
    if (const CV3Tile2* owner = tile.get(); owner && owner->context()) {
        if (const auto settings = owner->config())
            height -= settings->shortTileHeight * heightAdjustmentMultiplier;
    }
    engine::NineSliceMesh* slicer = _slicerController.get();
    if (!slicer) return;
    const engine::Vector3 current = slicer->size();
    slicer->setSize({current.x, height, current.z});
    slicer->Rebuild();
}

}  // namespace Match
