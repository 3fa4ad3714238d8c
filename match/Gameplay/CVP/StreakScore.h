#pragma once

#include <cstdint>

namespace Match {

// One run of the spacebar breakdown, priced at the multiplier of its length.
class StreakScore {
public:
    int32_t StreakLength = 0;
    int32_t Multiplier = 0;
    int32_t Score = 0;
};

}  // namespace Match
