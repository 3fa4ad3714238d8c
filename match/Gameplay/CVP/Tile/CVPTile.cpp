/*
 * Keeps a tile's pooled effect, visual state and pick box in step with the tile it shows.
 * Attaching runs the base layout, which also sizes the box, then borrows an effect for the note's
 * type and announces the spawn. Each status refresh passes the tile's status on to both the effect
 * and the visual state. Detaching resets the effect, returns it to its pool and turns the box off.
 */
#include "match/Gameplay/CVP/Tile/CVPTile.h"

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Tile/CV3TileData.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "rhythm_engine/Pool/PoolGroup.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Match {

namespace {

// Depth of a tile's pick box: thin, but thick enough that a camera ray cannot slip past it.
constexpr float kColliderDepth = 0.2f;

// Null without a context or a pool group; callers then go on without an effect.
Rhythm::PoolGroup* EffectPool(const Rhythm::RhythmContext* context) {
    return context ? context->vfxPoolGroup().get() : nullptr;
}

}  // namespace

std::string_view CVPTile::MissedStateName() {
    // Read at each call, so a changed switch applies from the next missed tile that is refreshed.
    return GameSettings::RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss ? "Locked"
                                                                                              : "Missed";
}

void CVPTile::ShowState(std::string_view name) const {
    if (auto* state = _visualState.get()) state->SetState(name);
}

void CVPTile::ReleaseTileVFX(bool reset) {
    ICVPTileVFX* effect = _tileVFX.get();
    // Cleared before the effect goes back, so the view no longer refers to an object that the pool
    // may hand to another tile. A second call finds nothing and returns.
    _tileVFX = nullptr;
    if (!effect) return;
    if (reset) effect->ResetVFX();
    if (Rhythm::PoolGroup* pool = EffectPool(context())) pool->Return(effect->sceneObject());
}

void CVPTile::OnAttach(Rhythm::TileContext& tile) {
    CV3Tile2::OnAttach(tile);
    // Gives back an effect left from an earlier attach before the reference is overwritten below.
    ReleaseTileVFX(false);
    if (Rhythm::PoolGroup* pool = EffectPool(context()); pool && tile.note)
        _tileVFX = pool->Get<ICVPTileVFX>(tile.note->type, engine::Vector3(0));
    // The base attach has already refreshed the status, but before this effect was fetched;
    // without a second pass the new effect would miss its starting state.
    RefreshTileStatus();
    // Raised last, so that listeners find the tile with its geometry, effect and state in place.
    CVPEventSystem::Events().OnTileSpawn.Invoke(tile);
}

void CVPTile::OnDetach() {
    CV3Tile2::OnDetach();
    ReleaseTileVFX(true);
    if (auto* box = Collider()) box->setEnabled(false);
}

void CVPTile::CheckRemoveTileVFX() {
    const auto& tile = tileContext();
    if (!_tileVFX || !tile || tile->Status() == Rhythm::TileStatus::None) return;
    const engine::Vector3 local = transform()->localPosition();
    if (glm::dot(local, local) >= 1e-10f) return;
    ReleaseTileVFX(true);
}

void CVPTile::RefreshTileStatus() {
    CheckRemoveTileVFX();
    const auto& tile = tileContext();
    if (!tile) return;
    // Read only after the check above, which may have returned the effect to the pool.
    ICVPTileVFX* effect = _tileVFX.get();
    switch (tile->Status()) {
        case Rhythm::TileStatus::None:
            if (effect) effect->OnSetDefaultState(this);
            ShowState("None");
            return;
        case Rhythm::TileStatus::Touching:
            if (effect) effect->OnSetTouchState(this);
            ShowState("Touching");
            return;
        case Rhythm::TileStatus::End:
            if (effect) effect->OnSetEndState(this);
            ShowState("End");
            return;
        case Rhythm::TileStatus::Missed:
            if (effect) effect->OnSetMissState(this);
            ShowState(MissedStateName());
            return;
        // A swipe in progress leaves the effect and the visual state as they were.
        case Rhythm::TileStatus::Swipe:
            return;
    }
}

engine::BoxCollider* CVPTile::Collider() {
    if (!_collider) _collider = GetComponent<engine::BoxCollider>();
    return _collider.get();
}

float CVPTile::ColliderWidth() const {
    const auto data = tileData();
    return data ? data->tileSize.x : 0.0f;
}

void CVPTile::RefreshTileSize() {
    auto* box = Collider();
    const auto data = tileData();
    // Without tile data the box is not switched on, so a view that was detached before stays
    // unpickable.
    if (!box || !data) return;
    // The view sits on the note's head; the tile reaches half a short tile below it and its slide plus
    // half a short tile above.
    box->center = {0.0f, data->slideLength * 0.5f, 0.0f};
    // With a slide of 2 and a total height of 3, the centre is at 1 and the box runs from -0.5 to
    // 2.5, half a short tile beyond each end of the slide.
    box->size = {ColliderWidth(), data->tileSize.y, kColliderDepth};
    box->setEnabled(true);
}

}  // namespace Match
