#pragma once

#include "match/Gameplay/CVP/Tile/CVPTile.h"

namespace Match {

// A tap tile.
class TileShot : public CVPTile {
public:
    void RefreshTileStatus() override;
};

}  // namespace Match
