#pragma once

#include "match/Gameplay/CVP/Tile/TileSlicer.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXBase.h"
#include "platform/Async/Routine.h"
#include "platform/Core/Ref.h"

namespace Match {

class TileLong;

// A glow that stretches along a held long tile: from the hold point (or the perfect line after a Perfect
// or Great start) to the tile's top, shrinking as the tile scrolls past, never shorter than one short tile.
// Shown only while a long tile is held.
class CVPTileLongScaleVFX : public CVPTileVFXBase {
public:
    engine::Ref<TileSlicer> _tileSlicer;

    void OnDefaultState(CV3Tile2* tile) override;
    void OnTouchState(CV3Tile2* tile) override;
    void OnMissState(CV3Tile2* tile) override;
    void OnEndState(CV3Tile2* tile) override;
    void ResetVFX() override;

    // Follows the tile every frame while it is held.
    engine::Task<void> ScaleLongVFX(engine::Ref<TileLong> tile);
    bool IsScaling() const { return _scaleLongVFXRoutine.IsRunning(); }

private:
    void HideAndStop();
    void StopRoutine();

    engine::Routine _scaleLongVFXRoutine;
};

}  // namespace Match
