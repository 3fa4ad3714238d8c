#pragma once

#include <memory>

#include "match_flow/Gameplay/GameParams.h"

namespace Screens {

// The find-match screen "FindMatchScreen", which reveals the two bots before a match.
class FindMatchScreen {
public:
    // The view data of GoToScreen::FindMatch.
    struct Data {
        std::shared_ptr<MatchFlow::GameParams> GameParams;
    };
};

}  // namespace Screens
