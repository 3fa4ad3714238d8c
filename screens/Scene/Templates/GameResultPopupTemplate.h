#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Background", then "Panel" with the rank "Rank", the tab buttons "LeaderboardTab" and "PerformanceTab",
// the pages "Leaderboard" (rows "Row0".."Row2") and "PerformanceTable" (rows "Row0".."Row2"), the reward
// list "Rewards" and "ClaimButton".
class GameResultPopupTemplate final {
public:
    static constexpr int RowCount = 3;

    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
