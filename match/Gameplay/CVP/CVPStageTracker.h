#pragma once

#include <string>

namespace Rhythm {
class TileContext;
}  // namespace Rhythm

namespace Match {

class CVPMatchData;

// Follows the chart's "stage" meta for the match driver: show time and performance, and whether a spacebar
// tile was resolved since the last stage change. It raises the show-time events and refreshes the live
// ranking at the moments the stage logic needs it.
class CVPStageTracker {
public:
    // Every meta change of the context; only "stage" counts.
    void OnMetaChanged(const std::string& key, const std::string& value, CVPMatchData* matchData);
    // Every tile status change, after scoring.
    void OnTileStatusChange(const Rhythm::TileContext& tile, CVPMatchData* matchData);

    bool IsInShowTime() const { return _isInShowTime; }
    bool IsInPerformance() const { return _isInPerformance; }
    bool HasPerfectTileTappedInCurrentBar() const { return _hasPerfectTileTappedInCurrentBar; }

private:
    bool _isInShowTime = false;
    bool _isInPerformance = false;
    bool _hasPerfectTileTappedInCurrentBar = false;
};

}  // namespace Match
