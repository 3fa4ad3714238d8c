#pragma once

#include <cstdint>
#include <string>

namespace Match {

// The score a flawless player reaches on a chart, split by tile kind.
class MaxScoreResult {
public:
    int32_t TotalTileCount = 0;
    int32_t RegularTileCount = 0;
    int32_t SpacebarTileCount = 0;
    int32_t LongTileCount = 0;
    int32_t RegularTileMaxScore = 0;
    int32_t SpacebarTileMaxScore = 0;
    int32_t LongTileBonusScore = 0;
    int32_t TotalMaxScore = 0;

    std::string ToString() const;
};

}  // namespace Match
