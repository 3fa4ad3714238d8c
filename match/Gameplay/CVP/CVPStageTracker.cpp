/*
 * Turns stage metas and resolved spacebar tiles into show-time events and ranking refreshes. The
 * two entry points share one flag: a resolved tile sets it, and the next stage meta reads it and
 * then clears it.
 */
#include "match/Gameplay/CVP/CVPStageTracker.h"

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"

namespace Match {

namespace {

void Refresh(CVPMatchData* matchData) {
    if (matchData) matchData->UpdateRanking();
}

}  // namespace

void CVPStageTracker::OnMetaChanged(const std::string& key, const std::string& value,
                                    CVPMatchData* matchData) {
    if (key != "stage") return;
    CVPEventSystem& events = CVPEventSystem::Events();
    if (value == "showTime") {
        // A repeated showTime value raises no second start event from here, because the state is
        // already set.
        if (!_isInShowTime) {
            _isInShowTime = true;
            if (_hasPerfectTileTappedInCurrentBar) {
                Refresh(matchData);
                events.OnStartShowTime();
            }
        }
    } else if (_isInShowTime) {
        _isInShowTime = false;
        events.OnStopShowTime();
    }
    if (value == "performance") {
        _isInPerformance = true;
        if (_hasPerfectTileTappedInCurrentBar) Refresh(matchData);
    } else {
        _isInPerformance = false;
    }
    // Cleared last because both stage checks above still read it.
    _hasPerfectTileTappedInCurrentBar = false;
}

void CVPStageTracker::OnTileStatusChange(const Rhythm::TileContext& tile, CVPMatchData* matchData) {
    if (CVPExtensions::GetTileKind(tile) != CVPTileKind::Spacebar) return;
    // A missed tile sets the flag just as a finished one does.
    if (tile.Status() != Rhythm::TileStatus::End && tile.Status() != Rhythm::TileStatus::Missed) return;
    _hasPerfectTileTappedInCurrentBar = true;
    if (_isInShowTime) CVPEventSystem::Events().OnStartShowTime();
    if (_isInShowTime || _isInPerformance) Refresh(matchData);
}

}  // namespace Match
