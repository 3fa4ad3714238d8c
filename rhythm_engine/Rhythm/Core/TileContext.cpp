/*
 * Keeps one note's judging state and ties it to a pooled tile view. AttachView takes a view from
 * the context's pool by note type and RemoveView gives it back, while status changes go through
 * SetStatus, which informs the context first and the view last. Progress comes from the context's
 * clock and distances, so without a context or note it stays at 0 or unchanged.
 */
#include "rhythm_engine/Rhythm/Core/TileContext.h"

#include <algorithm>

#include "platform/Core/Component.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/CachedCast.h"
#include "rhythm_engine/Rhythm/Core/GameHandlerExtensions.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Rhythm {

TileContext::TileContext(int32_t index, std::shared_ptr<SongNote> note, RhythmContext* context)
    : note(std::move(note)), index(index), context(context) {}

// Runs after each change of view or transform. Until both belong to the same component the
// shortcut stays null, and liveViewTrans checks the two references separately.
void TileContext::ShareLife() {
    _sharedLife = nullptr;
    _ownTrans = nullptr;
    IRhythmTile* attached = _view.get();
    engine::Transform* transform = _viewTrans.get();
    if (!attached || !transform) return;
    const auto* component = engine::CachedCast<engine::Component>(attached);
    if (!component || component->transform() != transform) return;
    _sharedLife = component->life().get();
    _ownTrans = transform;
}

const SongData::Control* TileContext::endControl() const {
    if (!note || note->controls.empty()) return nullptr;
    return &note->controls.back();
}

void TileContext::ResetJudging() {
    progress = 0;
    accuracy = -1;
    stTouchDiff = -1;
    edTouchDiff = -1;
}

void TileContext::SetStatus(TileStatus status) {
    if (status == _status) return;
    const TileStatus before = _status;
    // Stored before the callbacks run, so a handler that sets the same status again returns at
    // once.
    _status = status;
    if (_isLive && context) context->OnLiveStatusChange(before, status);
    RhythmContext::LogTag(RhythmContext::TAG_TILE_STATUS, "Tile {}: Status changed from {} to {}", index,
                          ToString(before), ToString(status));
    // Judging values are cleared before the context and the view hear of None, so neither reads
    // the old result.
    if (status == TileStatus::None) ResetJudging();
    if (context) context->OnTileStatusChange(*this);
    if (IRhythmTile* attached = view()) attached->RefreshTileStatus();
}

// Measured in distance, not time: a tile from distance 10 to 30 with the song at 15 gives 5 / 20 =
// 0.25. Negative before the note starts and above 1 after it ends.
float TileContext::FillingProgress() const {
    if (!note || !context) return 0;
    const float duration = note->duration();
    if (duration <= 0) return 0;
    const float start = context->GetDistanceAtTime(note->time);
    const float span = context->GetDistanceAtTime(note->time + duration) - start;
    if (span <= 0) return 0;
    return (context->GetDistanceAtTime(context->audioTime()) - start) / span;
}

void TileContext::CalculateAutoProgress() {
    if (!note || !context) return;
    // The note's time is shifted by the depart time because it is compared with game time here,
    // not audio time.
    const float start = note->time + context->gameDepartTime();
    const float end = start + note->duration();
    const float now = context->gameTime();
    if (now < start) {
        progress = 0;
    } else if (now > end) {
        progress = 1;
    } else {
        progress = std::clamp(FillingProgress(), 0.0f, 1.0f);
    }
}

TileContext& TileContext::AttachView() {
    if (_view || !context || !note) return *this;
    SetStatus(TileStatus::None);
    RhythmContext::LogTag(RhythmContext::TAG_TILE_LIFECYCLE,
                          "AttachView: Getting prefab for tile {} type '{}'", index, note->type);
    const auto& group = context->tilePoolGroup();
    IRhythmTile* tileView = group ? group->Get<IRhythmTile>(note->type, engine::Vector3(0)) : nullptr;
    auto* component = engine::CachedCast<engine::Component>(tileView);
    if (!tileView || !component) {
        RhythmContext::LogTag(RhythmContext::TAG_TILE_LIFECYCLE, "Failed to get prefab for tile {} type '{}'",
                              index, note->type);
        engine::Debug::LogWarningFormat("Unsupported type (no prefab): <{}> | {}", note->type, index);
        return *this;
    }
    // Both references and both contexts are set before OnAttach, so the view can use them there.
    // shared_from_this needs this object to be owned by a shared_ptr, otherwise it throws.
    setView(tileView);
    setViewTrans(component->transform());
    tileView->setContext(context);
    tileView->setTileContext(shared_from_this());
    tileView->OnAttach(*this);
    RhythmContext::LogTag(RhythmContext::TAG_TILE_LIFECYCLE,
                          "AttachView: Successfully attached tile {} type '{}'", index, note->type);
    context->OnTileSpawn();
    return *this;
}

// Does nothing without a living view and transform, so a second call is harmless. The view is
// unregistered and detached before the pool gets its object, and the reference is dropped last.
void TileContext::RemoveView() {
    IRhythmTile* attached = view();
    if (!attached || !_viewTrans) return;
    RhythmContext::LogTag(RhythmContext::TAG_TILE_LIFECYCLE, "RemoveView: Detaching tile {} type '{}'", index,
                          note ? note->type : std::string());
    auto* component = engine::CachedCast<engine::Component>(attached);
    if (context && component) GameHandlerExtensions::Unregister(*context, component);
    attached->OnDetach();
    attached->setTileContext(nullptr);
    if (context && component && context->tilePoolGroup())
        context->tilePoolGroup()->Return(component->gameObject());
    RhythmContext::LogTag(RhythmContext::TAG_TILE_LIFECYCLE, "RemoveView: Returned tile {} to pool", index);
    setView(nullptr);
}

}  // namespace Rhythm
