/*
 * Turns each state call on a tile effect into an event carrying the tile view. Default-state
 * listeners must accept a null tile, because a reset sends one.
 */
#include "match/Gameplay/CVP/VFX/CVPTileVFX.h"

#include "match/Gameplay/CVP/Tile/CV3Tile2.h"
#include "platform/Core/Transform.h"

namespace Match {

void CVPTileVFX::OnSetDefaultState(CV3Tile2* tile) {
    // Moves before the event, so listeners already see the new position.
    if (tile) transform()->setPosition(tile->Component::transform()->position());
    onDefaultState.Invoke(tile);
}

void CVPTileVFX::OnSetTouchState(CV3Tile2* tile) {
    onTouchState.Invoke(tile);
}

void CVPTileVFX::OnSetMissState(CV3Tile2* tile) {
    onMissState.Invoke(tile);
}

void CVPTileVFX::OnSetEndState(CV3Tile2* tile) {
    onEndState.Invoke(tile);
}

void CVPTileVFX::ResetVFX() {
    OnSetDefaultState(nullptr);
}

}  // namespace Match
