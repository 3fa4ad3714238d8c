#pragma once

#include <cstdint>

#include "match/Gameplay/CVP/Tile/CVPTile.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "rhythm_engine/Rhythm/Core/ITileProgress.h"

namespace Match {

// A tile hit by a swipe in the direction its arrow shows; a swipe the other way is a miss. The swipe is
// judged as on time; its real timing is kept for the snap effect.
class TileSwipe : public CVPTile, public Rhythm::ITileProgress {
public:
    engine::Ref<engine::Transform> arrow;

    CVPTileKind TileKind() const override { return CVPTileKind::Swipe; }
    // Short-tile durations between the swipe and the note's time, positive when early; -1 before a swipe.
    float realTouchDiff() const { return _realTouchDiff; }

    void OnAttach(Rhythm::TileContext& tile) override;
    void OnInputEnd(const Rhythm::InputData& data) override;
    void RefreshTileProgress() override {}
    // Whether the real timing of an early swipe grades at most maxToleranceIndex.
    bool CanSnapWithRealTiming(int32_t maxToleranceIndex) const;

private:
    float _realTouchDiff = -1;
};

}  // namespace Match
