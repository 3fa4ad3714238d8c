#pragma once

#include "match/Gameplay/CVP/Tile/CVPTile.h"

// A tap tile.
class TileShot : public CVPTile {
public:
    void RefreshTileStatus() override;
};
