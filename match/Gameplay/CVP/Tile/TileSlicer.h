#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/NineSliceMesh.h"
#include "tile_mesh/Widget2D/ISizeListener.h"

namespace Match {

class CV3Tile2;

// Stretches a long tile's sliced mesh to its widget's height. The mesh is authored at boundNormalized
// world units per mesh unit; heightAdjustmentMultiplier trims (or adds) that many short tiles.
class TileSlicer : public engine::Behaviour, public TileMesh::ISizeListener {
public:
    engine::Ref<CV3Tile2> tile;
    float boundNormalized = 1.264f;
    engine::Ref<engine::NineSliceMesh> _slicerController;
    // In -1..1.
    float heightAdjustmentMultiplier = 0;

    void OnResize(engine::Vector2 size) override;
};

}  // namespace Match
