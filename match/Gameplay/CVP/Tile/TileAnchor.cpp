/*
 * Registers itself with its tile and takes its height along the tile from the tile's config and
 * data.
 */
#include "match/Gameplay/CVP/Tile/TileAnchor.h"

#include "match/Gameplay/CVP/Tile/CV3Tile2.h"
#include "platform/Core/Transform.h"

namespace Match {

void TileAnchor::Awake() {
    if (tile) tile->RegisterAnchor(this);
}

void TileAnchor::OnEnable() {
    // Covers a tile assigned after Awake, without registering twice.
    if (tile && !tile->HasAnchor(this)) tile->RegisterAnchor(this);
}

void TileAnchor::Refresh() {
    if (!tile) return;
    const auto data = tile->tileData();
    const auto config = tile->config();
    if (!data || !config) return;
    // Short height 2 at 0.5 plus slide 6 at 1 gives y = 7.
    transform()->setLocalPosition(
        {0, config->shortTileHeight * shortMultiplier + data->slideLength * slideMultiplier, 0});
}

}  // namespace Match
