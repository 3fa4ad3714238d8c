#pragma once

#include <string>
#include <vector>

#include "profile/Config/ResourceType.h"
#include "profile/Resources/LocalResourceItem.h"

namespace Screens {

// The congratulation screen "FTUECongratsScreen" after the first solo song, whose button starts the
// first match against bots.
class FTUECongratsScreen {
public:
    // The view data of GoToScreen::FTUECongrats; the screen's labels show the title and description.
    struct Data {
        std::string Title = "Senior Idol";
        std::string Description =
            "These are your debut rewards. Let's start your first performance on stage!";
        std::vector<LocalResourceItem> Rewards = {LocalResourceItem(LiveContent::ResourceType::Coin, 200),
                                                  LocalResourceItem(LiveContent::ResourceType::Exp, 20)};
    };
};

}  // namespace Screens
