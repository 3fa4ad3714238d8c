/*
 * Plain tile tallies that start at zero; nothing here keeps the total in step with the others.
 */
#pragma once

#include <cstdint>

namespace Match {

class TileCounts {
public:
    int32_t TotalTiles = 0;
    int32_t RegularTiles = 0;
    int32_t SpacebarTiles = 0;
    int32_t LongTiles = 0;
};

}  // namespace Match
