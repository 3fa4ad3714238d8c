#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The game screen: a bare view over the gameplay scene, started on the assets' rhythm context.
class GameScreenTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
