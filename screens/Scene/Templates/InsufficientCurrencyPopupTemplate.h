#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Background", then "Panel" with "Icon", "Message", "ShopButton" and "CloseButton".
class InsufficientCurrencyPopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
