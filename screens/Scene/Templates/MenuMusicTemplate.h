#pragma once

#include <string>

#include "platform/Core/Transform.h"
#include "screens/Audio/BgmPlayer.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// A menu music player on a source of its own that does not play by itself, over the menus' music pairs.
class MenuMusicTemplate final {
public:
    // Under parent, or at the scene's root without one.
    static BgmPlayer* Build(const std::string& name, engine::Transform* parent, const MenuAssets& assets);
};

}  // namespace Screens
