#pragma once

#include <memory>

#include "screens/UI/Screens/CareerPassScreen.h"
#include "screens/UI/Screens/FTUECongratsScreen.h"
#include "screens/UI/Screens/FTUESelectCharacterScreen.h"
#include "screens/UI/Screens/FindMatchScreen.h"
#include "screens/UI/Screens/GameScreen.h"

namespace Screens {

// The one way to a screen: each operation shows its screen (view id = class name) on the "Screen" layer
// with the full transition. Nothing happens while the view root does not exist.
class GoToScreen final {
public:
    static void CareerPass(std::shared_ptr<CareerPassScreen::Data> data);
    static void FindMatch(std::shared_ptr<FindMatchScreen::Data> data);
    // None stands for the default texts and rewards.
    static void FTUECongrats(std::shared_ptr<FTUECongratsScreen::Data> data);
    static void FTUESelectCharacter(std::shared_ptr<FTUESelectCharacterScreen::Data> data);
    static void Game(std::shared_ptr<GameScreen::Data> data);
    static void Home();
    static void Loading();
};

}  // namespace Screens
