/*
 * Counts the fingers on the tile and passes a hit to the base class only once two are down.
 * OnInputBegin raises the count and OnPointerUp lowers it. The status refresh picks the visual
 * state and, before the hit, finds out whether show time follows.
 */
#include "match/Gameplay/CVP/Tile/TilePerfect.h"

#include <algorithm>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/Tile/CV3TileData.h"
#include "platform/Haptics/Haptics.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

namespace Match {

void TilePerfect::OnAttach(Rhythm::TileContext& tile) {
    CVPTile::OnAttach(tile);
    if (const auto data = tileData()) data->tilePos.x = 0;
    // A count of 1 left from the last tile would let a single finger hit this one.
    _touchCount = 0;
}

void TilePerfect::OnInputBegin(const Rhythm::InputData& data) {
    ++_touchCount;
    // The first finger stops here. If it lifts before another lands, the count is back at 0 and
    // the next finger is again the first.
    if (_touchCount < 2) return;
    CVPTile::OnInputBegin(data);
    // Begin and end go out together, so the hit is complete without waiting for a release.
    CVPTile::OnInputEnd(data);
}

void TilePerfect::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // A release can come for a finger that OnAttach no longer counts; at -1 the next hit would
    // need three fingers.
    _touchCount = std::max(0, _touchCount - 1);
}

void TilePerfect::RefreshTileStatus() {
    CVPTile::RefreshTileStatus();
    const auto& tile = tileContext();
    if (!tile) return;
    switch (tile->Status()) {
        case Rhythm::TileStatus::Missed:
            ShowState(MissedStateName());
            return;
        case Rhythm::TileStatus::End:
            ShowState("End");
            return;
        case Rhythm::TileStatus::Touching:
            engine::Haptics::Play(engine::HapticType::MediumImpact);
            ShowState("Touching");
            return;
        case Rhythm::TileStatus::None:
        case Rhythm::TileStatus::Swipe: {
            const Rhythm::RhythmContext* rhythm = context();
            const auto stage = rhythm ? CVPExtensions::StageMetaLogic(*rhythm) : nullptr;
            // Written only in this case, so the flag keeps its value through Touching, End and
            // Missed. Without a following stage it is false.
            _isNoteShowTime = stage && stage->nextMeta && stage->nextMeta->value == "showTime";
            ShowState(_isNoteShowTime ? "ShowTime" : "None");
            return;
        }
    }
}

float TilePerfect::ColliderWidth() const {
    // Two fingers anywhere on the row: the tile spans the playfield.
    const auto settings = config();
    return settings ? settings->screenWidth : CVPTile::ColliderWidth();
}

}  // namespace Match
