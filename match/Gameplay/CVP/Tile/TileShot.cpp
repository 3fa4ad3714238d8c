/*
 * Adds a light haptic pulse to the base refresh when the tile is being touched; without a tile
 * context it stays silent.
 */
#include "match/Gameplay/CVP/Tile/TileShot.h"

#include "platform/Haptics/Haptics.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Match {

void TileShot::RefreshTileStatus() {
    CVPTile::RefreshTileStatus();
    const auto& tile = tileContext();
    if (tile && tile->Status() == Rhythm::TileStatus::Touching)
        engine::Haptics::Play(engine::HapticType::LightImpact);
}

}  // namespace Match
