#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Panel" with "Message", "CoinItem", "Cost", "ConfirmButton" and "CloseButton".
class CoinOfferConfirmPopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
