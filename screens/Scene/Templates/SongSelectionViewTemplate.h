#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The home page's song choice widget, a button in states "Song", "AllRandom", "RandomEasy", "RandomNormal"
// and "RandomHard": "Background" (states "Any", "Easy", "Normal", "Hard"), "Primary" and "Secondary".
class SongSelectionViewTemplate final {
public:
    static constexpr const char* Name = "SongSelectionView";
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
