#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Background", then "Panel" with "Title", "Song" (a view-only song row), "UnlockCost", "UnlockButton" and
// "CloseButton".
class SongUnlockPopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
