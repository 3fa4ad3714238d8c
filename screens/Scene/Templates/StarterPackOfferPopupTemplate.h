#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Panel" with "Background", "DancerImage", "DancerName", "Rewards" and "CloseButton"; and the home teaser
// that opens it ("DancerIcon"; its offer id is set where it is placed).
class StarterPackOfferPopupTemplate final {
public:
    static constexpr const char* MiniViewName = "SpecialOfferMiniView";
    static void Build(engine::GameObject& root, const MenuAssets& assets);
    static void BuildMiniView(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
