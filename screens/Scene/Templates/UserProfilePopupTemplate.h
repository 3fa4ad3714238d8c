#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Background", then "Panel" with the header ("Name", "Avatar", "Frame", "RenameButton", "BackButton") and
// the grids "AvatarGrid" and "FrameGrid", each a scroll view with its cells in "Viewport/Content", an
// "EquipButton" and an "EquippedMark".
class UserProfilePopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
