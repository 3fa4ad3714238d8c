#pragma once

#include "screens/Scene/MenuAssets.h"
#include "screens/UI/Showcase/CharacterChamber.h"

namespace Screens {

// The dancer showcase's set, a scene root of its own: "CharacterChamber" with "Content" (the model goes
// here), "Camera" and "Light".
class CharacterChamberTemplate final {
public:
    static CharacterChamber* Build(const MenuAssets& assets);
};

}  // namespace Screens
