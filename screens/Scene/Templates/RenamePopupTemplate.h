#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Background", then "Panel" with "Title", "Description", "RenameCount", the field "NameInput" (its text in
// "Text"), the hidden line "Error", "RenameButton" and "CloseButton".
class RenamePopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
