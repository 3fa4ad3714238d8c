#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Background", then "Panel" with "Title", the reward list "Rewards" and "CloseButton".
class RewardsPopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
