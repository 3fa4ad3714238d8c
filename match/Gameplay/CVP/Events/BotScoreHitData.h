#pragma once

#include <cstdint>
#include <string>

namespace Match {

// One bot's simulated hit on one tile.
class BotScoreHitData {
public:
    std::string BotName;
    // 0-based bot position.
    int32_t BotIndex = 0;
    // 0 Perfect, 1 Great, 2 Cool, 99 Miss.
    int32_t ToleranceIndex = 0;
    // The bot's spacebar perfect streak after the hit; 0 on a miss.
    int32_t Streak = 0;
    // Points of this hit, long-tile bonus included; 0 on a miss.
    int32_t Score = 0;
    bool IsSpacebar = false;
    // The note's time in seconds; 0 on a miss.
    float NoteTimeAppear = 0;
};

}  // namespace Match
