#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The cells of the profile popup's grids: "Picture" and the red dot "RedDot" (with "Dot" and "Count"); the
// cell itself is the button, its visual state named "Locked", "Default", "Selected", "Used", "SelectUsed".
class UserProfileItemTemplate final {
public:
    static constexpr const char* AvatarName = "UserProfileAvatarItem";
    static constexpr const char* FrameName = "UserProfileFrameItem";

    static void BuildAvatar(engine::GameObject& root, const MenuAssets& assets);
    static void BuildFrame(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
