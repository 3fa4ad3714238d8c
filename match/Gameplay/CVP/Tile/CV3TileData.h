#pragma once

#include "platform/Math/Vector.h"
#include "rhythm_engine/Rhythm/Core/ITileData.h"

namespace Match {

// The geometry of one tile, computed when its view attaches.
class CV3TileData final : public Rhythm::ITileData {
public:
    CV3TileData() = default;
    CV3TileData(engine::Vector2 tilePos, engine::Vector2 tileSize, float slideLength)
        : tilePos(tilePos), tileSize(tileSize), slideLength(slideLength) {}

    // x: the lane centre; y: the tile's y at attach time, relative to the playfield centre.
    engine::Vector2 tilePos{0, 0};
    // Width and total height.
    engine::Vector2 tileSize{0, 0};
    // The scrolled length of a lasting note; 0 for a short one.
    float slideLength = 0;

    float totalLength() const { return tileSize.y; }
    // Each end of the tile beyond the slide.
    float capLength() const { return (tileSize.y - slideLength) * 0.5f; }
};

}  // namespace Match
