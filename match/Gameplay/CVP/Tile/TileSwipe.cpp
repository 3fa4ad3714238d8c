/*
 * Judges a directional swipe when the input ends. A matching swipe stores its real timing, then
 * ends the tile as exactly on time; any other goes to the game as a miss. CanSnapWithRealTiming
 * later grades the stored timing, which scoring does not see.
 */
#include "match/Gameplay/CVP/Tile/TileSwipe.h"

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "platform/Haptics/Haptics.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"

namespace Match {

void TileSwipe::OnAttach(Rhythm::TileContext& tile) {
    CVPTile::OnAttach(tile);
    if (arrow && tile.note) arrow->setLocalRotation(CVPExtensions::GetSwipeArrowRotation(tile.note->variant));
    // Clears what an earlier swipe left, so nothing can snap until a matching swipe is judged.
    _realTouchDiff = -1;
}

void TileSwipe::OnInputEnd(const Rhythm::InputData& data) {
    const auto tile = tileContext();
    Rhythm::RhythmContext* rhythm = context();
    const auto settings = config();
    if (tile && rhythm && settings && tile->note) {
        if (CVPExtensions::IsDirectionMatch(data.direction(),
                                            CVPExtensions::GetTileExpectedDirection(*tile))) {
            // Measured in short-tile durations: 0.1 to the note with a duration of 0.2 gives 0.5.
            // It is stored before the status changes because CVPTileSnapVFX reads it in its end
            // state.
            _realTouchDiff = rhythm->GetTimeDistanceToNote(*tile->note) / settings->shortTileDuration();
            // Judged as exactly on time: the touch record begins at difference 0, which is what scoring
            // grades. Where it refuses (edit mode), the tile still ends on time.
            if (tile->Status() == Rhythm::TileStatus::None) settings->BeginTileTouch(tile->index, 0.0f);
            tile->stTouchDiff = 0;
            tile->SetStatus(Rhythm::TileStatus::Touching);
            tile->SetStatus(Rhythm::TileStatus::End);
            engine::Haptics::Play(engine::HapticType::Success);
        } else if (Rhythm::RhythmGame* game = rhythm->game.get()) {
            game->HandleMissedTile(*tile);
        }
    }
    CVPTile::OnInputEnd(data);
}

bool TileSwipe::CanSnapWithRealTiming(int32_t maxToleranceIndex) const {
    const auto settings = config();
    const auto& tile = tileContext();
    // Below zero means either no swipe yet or a late one, and neither snaps.
    if (!settings || !tile || _realTouchDiff < 0) return false;
    return settings->GetPerfectTolerance(_realTouchDiff, tile.get()) <= maxToleranceIndex;
}

}  // namespace Match
