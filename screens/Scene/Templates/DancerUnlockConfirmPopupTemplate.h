#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Panel" with "DancerImage", "Rarity", "DancerName", "UnlockCost", "ConfirmButton" and "CloseButton".
class DancerUnlockConfirmPopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
