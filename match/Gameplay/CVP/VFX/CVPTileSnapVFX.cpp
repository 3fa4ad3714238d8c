/*
 * Copies the judged tile's local position to the effect, and on a good end replaces only the
 * height with that of the perfect zone.
 */
#include "match/Gameplay/CVP/VFX/CVPTileSnapVFX.h"

#include <optional>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/Tile/CV3Tile2.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "platform/Core/Transform.h"
#include "platform/Reflection/CachedCast.h"

namespace Match {

namespace {

// Perfect or Great.
constexpr int32_t kSnapTolerance = 1;

}  // namespace

void CVPTileSnapVFX::OnMissState(CV3Tile2* tile) {
    if (!tile) return;
    transform()->setLocalPosition(tile->Component::transform()->localPosition());
}

void CVPTileSnapVFX::OnEndState(CV3Tile2* tile) {
    if (!tile) return;
    engine::Vector3 position = tile->Component::transform()->localPosition();
    // A correct swipe is always recorded with a touch difference of 0, so its stored real timing
    // is graded instead.
    const auto* swipe = engine::CachedCast<const TileSwipe>(tile);
    const bool good =
        swipe ? swipe->CanSnapWithRealTiming(kSnapTolerance) : CVPExtensions::CanSnap(tile, kSnapTolerance);
    if (good) {
        // Without a zone height the tile's own height stays.
        if (const std::optional<float> y = CVPExtensions::GetPerfectZoneY(tile)) position.y = *y;
    }
    transform()->setLocalPosition(position);
}

}  // namespace Match
