/*
 * Plain totals of a spacebar scoring pass, with the streak runs listed beside them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "match/Gameplay/CVP/StreakScore.h"

namespace Match {

class SpacebarScoreBreakdown {
public:
    int32_t TotalSpacebarTiles = 0;
    int32_t TotalScore = 0;
    std::vector<StreakScore> StreakScores;
};

}  // namespace Match
