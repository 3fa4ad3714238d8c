#pragma once

#include <memory>
#include <vector>

#include "profile/Config/Dancer.h"

namespace Screens {

// The very first screen of a new player, "FTUESelectCharacterScreen": pick a starting dancer, then play
// the solo tutorial song.
class FTUESelectCharacterScreen {
public:
    // The view data of GoToScreen::FTUESelectCharacter: the dancers offered, in order.
    struct Data {
        std::vector<std::shared_ptr<const LiveContent::Dancer>> Dancers;
    };
};

}  // namespace Screens
