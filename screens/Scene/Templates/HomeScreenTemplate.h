#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The home screen: "Pages", a page control over the dancers, main and shop pages (the main page shown
// first), "ShopButton", and "Teasers" with the premium-pass teaser over its "Background"; and the main
// page itself ("SongSelection", "DancerButton", "FindMatchButton" with its "Content" that sinks when
// pressed).
class HomeScreenTemplate final {
public:
    static constexpr const char* MainPageName = "MainPage";
    static constexpr const char* TeaserOfferId = "premium_pass";

    static void Build(engine::GameObject& root, const MenuAssets& assets);
    static void BuildMainPage(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
