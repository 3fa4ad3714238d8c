#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The loading screen: "LoadingBar" with its filled image "Fill".
class LoadingScreenTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
