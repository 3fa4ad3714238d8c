#pragma once

#include "platform/Core/Transform.h"
#include "screens/Scene/MenuAssets.h"
#include "screens/UI/Toolbar/CurrencyBar.h"

namespace Screens {

// The top bar "TopBar": the player's card "UserBar" ("Avatar", "Frame", "Name", "Level", "LevelProgress";
// the card is its own profile button) and the panels "CoinPanel" and "GemPanel" ("Icon", "Amount"; each
// panel is its own button).
class CurrencyBarTemplate final {
public:
    static CurrencyBar* Build(engine::Transform* parent, const MenuAssets& assets);
    // A card under parent: the profile's own when readFromProfile, else one for a participant.
    static UserBar* BuildUserBar(engine::Transform* parent, const char* name, const MenuAssets& assets,
                                 bool readFromProfile);
};

}  // namespace Screens
