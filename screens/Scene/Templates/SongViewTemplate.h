#pragma once

#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "screens/Scene/MenuAssets.h"
#include "screens/UI/Common/SongView.h"

namespace Screens {

// One song row, in states "Unlocked" and "Locked" (the locked one shows "UnlockButton" with its price
// "UnlockCost"): "Cover", "Title", "Artist", "BestScore", "Difficulty" and "Selected" (visual states),
// "SelectButton", "PreviewButton" with its emptying "Loading" fill, "PreviewGlow" and "PreviewSpectrum".
class SongViewTemplate final {
public:
    static constexpr const char* Name = "SongView";
    static void Build(engine::GameObject& root, const MenuAssets& assets);
    // A row of this template under parent, named name.
    static SongView* Instantiate(engine::Transform* parent, const std::string& name, bool viewOnly);
};

}  // namespace Screens
