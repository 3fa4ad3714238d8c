#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "match/Gameplay/CVP/SpacebarScoreBreakdown.h"
#include "match/Gameplay/CVP/TileCounts.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"

namespace Match {

class CVPGameConfig;

// The score of a flawless play: every tile Perfect, all spacebar tiles in one streak, every long tile held
// to its end. Pure computation.
class MaxScoreCalculator {
public:
    MaxScoreCalculator() = delete;

    static MaxScoreResult CalculateMaxScore(const std::vector<std::shared_ptr<Rhythm::SongNote>>& songData,
                                            const CVPGameConfig& config);
    // Counts the notes of lanes 1..laneCount, the lanes a match plays.
    static TileCounts CountTileTypes(const std::vector<std::shared_ptr<Rhythm::SongNote>>& songData,
                                     int32_t laneCount);
    static int32_t CalculateRegularTileMaxScore(int32_t regularTileCount, const CVPGameConfig& config);
    static int32_t CalculateSpacebarTileMaxScore(int32_t spacebarTileCount, const CVPGameConfig& config);
    static int32_t CalculateLongTileScore(int32_t longTileCount, const CVPGameConfig& config);
    static int32_t GetStreakMultiplier(int32_t streak, const CVPGameConfig& config);
    static std::vector<int32_t> CalculateOptimalStreakDistribution(int32_t totalSpacebarTiles,
                                                                   const CVPGameConfig& config);
    static bool IsSpecialSpacebarInStreak(int32_t streak) { return streak % 5 == 0; }
    static SpacebarScoreBreakdown GetSpacebarScoreBreakdown(int32_t spacebarTileCount,
                                                            const CVPGameConfig& config);

    // The same step walk the match scoring uses.
    static int32_t StreakMultiplierOf(int32_t streak, const std::vector<int32_t>& thresholds,
                                      const std::vector<int32_t>& multipliers);
};

}  // namespace Match
