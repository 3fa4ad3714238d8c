/*
 * Lays out a tile view for the note it is given and turns pointer input into touch records.
 * Attaching computes position, size and starting status from the game configuration, stores them
 * in the tile context, and then lets the status, size and anchor steps read them. Input goes
 * through ValidateTouch first; an accepted touch is begun in the configuration, followed while the
 * status is Touching, and ended there. The tile context must be set before OnAttach, because the
 * layout reads the stored context and not the argument.
 */
#include "match/Gameplay/CVP/Tile/CV3Tile2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "match/Gameplay/CVP/Tile/TileAnchor.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Memory/PoolAllocator.h"
#include "platform/Reflection/CachedCast.h"
#include "rhythm_engine/Input/BaseTileInput.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/ITileProgress.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Match {

std::shared_ptr<CV3GameConfig> CV3Tile2::config() const {
    const Rhythm::RhythmContext* c = context();
    return c ? c->GetGameConfig<CV3GameConfig>() : nullptr;
}

std::shared_ptr<CV3TileData> CV3Tile2::tileData() const {
    return _tileContext ? _tileContext->GetTileData<CV3TileData>() : nullptr;
}

void CV3Tile2::OnAttach(Rhythm::TileContext& tile) {
    if (debugText) debugText->setText(std::to_string(tile.index));
    // Must come first: the refresh steps below read the status and geometry that it stores. Those
    // steps are virtual, so a derived view's versions run here, before its own OnAttach continues.
    AttachTileData();
    RefreshTileStatus();
    RefreshTileSize();
    RefreshAnchors();
    // A pooled view may still carry input state from the note it showed before.
    for (Rhythm::BaseTileInput* input : _inputs.Of(*gameObject()))
        input->ResetInputState();
}

void CV3Tile2::AttachTileData() {
    Rhythm::RhythmContext* c = context();
    const auto cfg = config();
    // The configuration is a precondition of laying a tile out.
    if (!c || !cfg || !_tileContext || !_tileContext->note) return;
    const Rhythm::SongNote& note = *_tileContext->note;
    const float t = c->GetTimeDistanceToNote(note);
    const float x = cfg->GetX(cfg->GetLaneOffsetFromCenter1N(static_cast<float>(note.lane)));
    // The second term moves the origin from the perfect line to the playfield centre. With
    // perfectPos 0.25 and a height of 20 it adds -5; at 0.5 it adds nothing.
    const float y = cfg->GetY(t) + (cfg->perfectPos - 0.5f) * cfg->screenHeight;
    const auto [size, slide] = cfg->GetTileSize(note);
    _tileContext->SetTileData(engine::MakePooled<CV3TileData>(engine::Vector2(x, y), size, slide));
    // A tile counts as passed once its note lies half a short tile behind. With a short duration
    // of 0.4, t = -0.2 starts as End and t = -0.1 as None. In edit mode a tile always starts as
    // None, so passed notes stay usable.
    const bool passed = t <= -0.5f * cfg->shortTileDuration() && !c->IsEditMode();
    _tileContext->SetStatus(passed ? Rhythm::TileStatus::End : Rhythm::TileStatus::None);
}

void CV3Tile2::RefreshAnchors() {
    for (const auto& anchor : _anchors) {
        // A reference can be empty here when its anchor has been destroyed since it registered.
        if (anchor) anchor->Refresh();
    }
}

void CV3Tile2::RegisterAnchor(TileAnchor* anchor) {
    // Null or destroyed anchors are ignored. Duplicates are not filtered, so an anchor registered
    // twice is refreshed twice; HasAnchor tells whether it is already held.
    if (engine::Object::IsAlive(anchor)) _anchors.emplace_back(anchor);
}

bool CV3Tile2::HasAnchor(const TileAnchor* anchor) const {
    return std::any_of(_anchors.begin(), _anchors.end(),
                       [anchor](const auto& ref) { return ref.get() == anchor; });
}

TileCapMode CV3Tile2::GetResolvedCapMode(TileCapMode capMode, bool isStartCap) const {
    if (capMode != TileCapMode::Auto) return capMode;
    const auto cfg = config();
    if (!cfg) return TileCapMode::None;
    return isStartCap ? cfg->defaultStartCapMode : cfg->defaultEndCapMode;
}

float CV3Tile2::CalculateProgress(const engine::Vector3& worldPosition) const {
    const auto data = tileData();
    const float slide = data ? data->slideLength : 0.0f;
    // Measured in the tile's own space, so the tile's movement does not count. With a slide of 4,
    // a point 3 above the view's origin gives 0.75 and one 5 above gives 1.25.
    return transform()->InverseTransformPoint(worldPosition).y / slide;
}

bool CV3Tile2::IsInteractive() const {
    const Rhythm::RhythmContext* c = context();
    if (c && c->IsEditMode()) return true;
    return _tileContext && _tileContext->Status() == Rhythm::TileStatus::None;
}

bool CV3Tile2::ValidateTouch() {
    Rhythm::RhythmContext* c = context();
    const auto cfg = config();
    if (!c || !_tileContext || !cfg) {
        engine::Debug::LogWarning(
            fmt::format("[ValidateTouch] Null check failed for tile {}",
                        _tileContext ? std::to_string(_tileContext->index) : std::string()));
        return false;
    }
    Rhythm::TileContext& tile = *_tileContext;
    if (c->IsEditMode()) {
        // Tested before playback is started, so that a touch on an untouchable tile does not set
        // the game running. After the start, the ordinary checks below still apply.
        if (!cfg->IsTileTouchable(tile)) {
            engine::Debug::LogWarning(
                fmt::format("[ValidateTouch] Tile {} not touchable in edit mode", tile.index));
            return false;
        }
        c->PlayGameFromTime(c->gameTime());
    }
    if (tile.Status() != Rhythm::TileStatus::None && tile.Status() != Rhythm::TileStatus::Swipe) {
        engine::Debug::LogWarning(fmt::format("[ValidateTouch] Tile {} status is not None or Swipe: {}",
                                              tile.index, ToString(tile.Status())));
        return false;
    }
    if (!cfg->IsTileTouchable(tile)) {
        engine::Debug::LogWarning(fmt::format("[ValidateTouch] Tile {} is not touchable", tile.index));
        return false;
    }
    if (c->GameState() == Rhythm::GameEvent::GAME_REVIVE) {
        // The first touch after a revive, on the tile due next, restarts the game.
        const auto closest = cfg->GetClosestActiveTile();
        // Compares note times, not tiles, so any tile of a chord can restart the game. If the next
        // note is at 12.0, a tile at 12.005 resumes it and one at 12.02 does not.
        if (closest && closest->note && tile.note && std::abs(closest->note->time - tile.note->time) < 0.01f)
            c->ResumeGame();
    }
    // Comes after the edit-mode start and the revive, as both can change the state tested here.
    if (!c->IsPlaying()) {
        engine::Debug::LogWarning("[ValidateTouch] Game is not playing: " + c->GameState());
        return false;
    }
    return true;
}

void CV3Tile2::OnInputBegin(const Rhythm::InputData& data) {
    if (!ValidateTouch()) return;
    touchingWPos = data.worldPosition();
    // ValidateTouch has already refused a missing configuration or tile context, so neither is
    // tested again.
    const auto cfg = config();
    const int32_t index = _tileContext->index;
    cfg->BeginTileTouch(index);
    // A plain tile is finished by the touch that begins it.
    if (!engine::CachedCast<Rhythm::ITileProgress>(this)) cfg->EndTileTouch(index);
    Rhythm::RhythmContext* c = context();
    if (c && !c->isAutoPlay) c->SkipSiblingNoteInEditor(index);
}

void CV3Tile2::OnInputUpdate(const Rhythm::InputData& data) {
    // Updates and ends count only while a touch is in progress; a refused touch therefore has no
    // effect later on.
    if (!_tileContext || _tileContext->Status() != Rhythm::TileStatus::Touching) return;
    touchingWPos = data.worldPosition();
    if (engine::CachedCast<Rhythm::ITileProgress>(this))
        _tileContext->progress = CalculateProgress(data.worldPosition());
}

void CV3Tile2::OnInputEnd(const Rhythm::InputData& /*data*/) {
    if (!_tileContext || _tileContext->Status() != Rhythm::TileStatus::Touching) return;
    if (const auto cfg = config()) cfg->EndTileTouch(_tileContext->index);
}

}  // namespace Match
