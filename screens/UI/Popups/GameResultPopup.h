#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/Resources/LocalResourceItem.h"

namespace Screens {

// The popup "GameResultPopup" over the game screen after a match: the top three and the rewards.
class GameResultPopup {
public:
    // One row of the result, filled from a ranking row.
    struct PlayerResultData {
        int32_t Rank = 0;
        std::string PlayerName;
        // The participant's dancer id.
        std::string Dancer;
        int32_t Score = 0;
        bool IsPlayer = false;
        // "S", "A", "B" or "C".
        std::string GradeRank;
        std::string AvatarId;
        // The spacebar perfect streak at the end.
        int32_t Streak = 0;
        int32_t PerfectHits = 0;
        int32_t GreatHits = 0;
        int32_t CoolHits = 0;
        int32_t MissHits = 0;
    };

    // The view data of ShowPopup::GameResult.
    struct Data {
        // The first ranking row is the player's, with rank 1.
        bool IsWin = false;
        // At most three rows, in ranking order.
        std::vector<PlayerResultData> PlayerResults;
        // Granted before the popup opens.
        std::vector<LocalResourceItem> Rewards;
    };
};

}  // namespace Screens
