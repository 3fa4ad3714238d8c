#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The career pass: the screen ("Header" with "Level", "Progress/Label" and the bar "Progress",
// "ClaimAllButton", "BackButton", "Music" playing the menu music, and "Levels" whose rows go into
// "Viewport/Content"), its level row
// ("Level", "Fill", "CurrentLevel", "Free" and "Premium" checkpoints each with "Reward" and "ClaimButton"),
// and the home panel ("Level", "Progress" with its "Label", "PanelButton").
class CareerPassTemplate final {
public:
    static constexpr const char* RowName = "CareerPassLevelItem";
    static constexpr const char* PanelName = "CareerPassPanel";

    static void BuildScreen(engine::GameObject& root, const MenuAssets& assets);
    static void BuildRow(engine::GameObject& root, const MenuAssets& assets);
    static void BuildPanel(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
