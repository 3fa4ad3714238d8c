#pragma once

#include <cstdint>

namespace Match {

// The player's graded spacebar tile, for its hit sound.
class TileHitSoundData {
public:
    int32_t ToleranceIndex = 0;
    bool IsInShowTime = false;
    // The first spacebar hit since show time began.
    bool IsShowTimeStart = false;
    int32_t Streak = 0;
};

}  // namespace Match
