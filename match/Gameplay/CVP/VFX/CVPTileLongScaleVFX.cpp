/*
 * Runs a coroutine that resizes and recentres a sliced glow on each frame of a long tile's hold.
 * The touch state starts it, and the default, miss and end states hide the object and stop it. The
 * loop also ends by itself once the tile is no longer being touched, but it leaves the object
 * active, so hiding depends on those state hooks.
 */
#include "match/Gameplay/CVP/VFX/CVPTileLongScaleVFX.h"

#include <algorithm>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/Tile/TileLong.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Reflection/CachedCast.h"

namespace Match {

namespace {

// Perfect or Great.
constexpr int32_t kSnapTolerance = 1;

}  // namespace

void CVPTileLongScaleVFX::OnTouchState(CV3Tile2* tile) {
    auto* longTile = engine::CachedCast<TileLong>(tile);
    if (!longTile) return;
    gameObject()->SetActive(true);
    // Ends an earlier follow first, so that two loops do not resize the same slicer.
    StopRoutine();
    const engine::Ref<TileLong> target(longTile);
    _scaleLongVFXRoutine = StartCoroutine([this, target] { return ScaleLongVFX(target); });
}

void CVPTileLongScaleVFX::OnDefaultState(CV3Tile2* /*tile*/) {
    HideAndStop();
}

void CVPTileLongScaleVFX::OnMissState(CV3Tile2* /*tile*/) {
    HideAndStop();
}

void CVPTileLongScaleVFX::OnEndState(CV3Tile2* /*tile*/) {
    HideAndStop();
}

// Stops the follow without hiding the object; the base's reset would go through OnDefaultState and
// hide it.
void CVPTileLongScaleVFX::ResetVFX() {
    StopRoutine();
    _scaleLongVFXRoutine = {};
}

void CVPTileLongScaleVFX::HideAndStop() {
    gameObject()->SetActive(false);
    StopRoutine();
}

void CVPTileLongScaleVFX::StopRoutine() {
    _scaleLongVFXRoutine.Stop();
}

engine::Task<void> CVPTileLongScaleVFX::ScaleLongVFX(engine::Ref<TileLong> tile) {
    const auto config = tile ? tile->config() : nullptr;
    const auto data = tile ? tile->tileData() : nullptr;
    if (!config || !data) co_return;
    const bool good = CVPExtensions::CanSnap(tile.get(), kSnapTolerance);
    const engine::Vector3 start = tile->Component::transform()->localPosition();
    const float length = data->tileSize.y;
    const float shortHeight = config->shortTileHeight;
    const float halfShort = shortHeight / 2;
    // The hold point in the tile's frame. The touch state is shown before the view records it as its
    // TouchLocalPos, so it is taken from the touch itself, which the view has stored by then.
    const float holdY = tile->Component::transform()->InverseTransformPoint(tile->touchingWPos).y;
    // Fixed once for the whole hold, so only the top moves. For a good start with perfectPos 0.3,
    // screen height 10 and short height 2, it is -0.2 * 10 - 1 = -3.
    const float bottom =
        good ? (config->perfectPos - 0.5f) * config->screenHeight - halfShort : start.y + holdY - halfShort;
    while (tile && tile->tileContext() && tile->tileContext()->Status() == Rhythm::TileStatus::Touching) {
        // Continuing with that bottom, a tile of length 6 at y = 1 has its top at 6, so the glow
        // is 9 high and centred at 1.5.
        const float top = tile->Component::transform()->localPosition().y + length - halfShort;
        if (TileSlicer* slicer = _tileSlicer.get()) {
            const float width = tile->widget ? tile->widget->width() : 0.0f;
            slicer->OnResize({width, std::max(shortHeight, top - bottom)});
            slicer->transform()->setLocalPosition(engine::Vector3(0));
        }
        transform()->setLocalPosition({start.x, (top + bottom) / 2, start.z});
        // The tile can go or change status between frames, so the loop condition tests it again
        // after each wait.
        co_await engine::NextFrame();
    }
}

}  // namespace Match
