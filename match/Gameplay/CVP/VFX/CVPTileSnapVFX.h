#pragma once

#include "match/Gameplay/CVP/VFX/CVPTileVFXBase.h"

namespace Match {

// Pins the effect where its tile was judged: at the view on a miss, and on end on the perfect line when
// the hit was Perfect or Great (for a swipe, by its real timing).
class CVPTileSnapVFX : public CVPTileVFXBase {
public:
    void OnMissState(CV3Tile2* tile) override;
    void OnEndState(CV3Tile2* tile) override;
};

}  // namespace Match
