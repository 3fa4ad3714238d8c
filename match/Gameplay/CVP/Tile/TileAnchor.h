#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace Match {

class CV3Tile2;

// A child of a tile placed along it: shortMultiplier short-tile heights plus slideMultiplier of the slide.
class TileAnchor : public engine::Behaviour {
public:
    engine::Ref<CV3Tile2> tile;
    // 0..1
    float slideMultiplier = 0;
    // -1..1
    float shortMultiplier = 0;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Match
