#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The first-run dancer choice: the two cells "Dancer1" and "Dancer2", the "DancerName" label with its
// "RarityBadge", "PlayButton" and the screen's own menu music ("Music").
class FTUESelectCharacterScreenTemplate final {
public:
    static constexpr int CellCount = 2;
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
