#pragma once

#include "match/Gameplay/CVP/Tile/TileCapMode.h"

namespace Match {

// How the two ends of a tile's path are capped: extended beyond it or inset into it, by a length each.
struct TileCapConfig {
    TileCapMode startMode = TileCapMode::None;
    TileCapMode endMode = TileCapMode::None;
    float startCapLength = 0;
    float endCapLength = 0;
};

}  // namespace Match
