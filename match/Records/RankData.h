#pragma once

#include <cstdint>
#include <string>

namespace Match {

// One participant's standing in a match, one row of the live ranking.
class RankData {
public:
    // 1-based; 1 is the highest score.
    int32_t Rank = 0;
    std::string PlayerName;
    // 0 the player, 1 onwards the bots in bot order.
    int32_t PlayerIndex = 0;
    int32_t Score = 0;
    bool IsPlayer = false;
    // The spacebar perfect streak.
    int32_t Streak = 0;
    int32_t PerfectHits = 0;
    int32_t GreatHits = 0;
    int32_t CoolHits = 0;
    int32_t MissHits = 0;
    // Live-content avatar id.
    std::string UserAvatar;
    int32_t Level = 0;

    bool operator==(const RankData&) const = default;
};

}  // namespace Match
