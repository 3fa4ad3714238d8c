#pragma once

#include <memory>

// The match parameters the match flow builds from a song.
class GameParams;

namespace Screens {

// The find-match screen "FindMatchScreen", which reveals the two bots before a match.
class FindMatchScreen {
public:
    // The view data of GoToScreen::FindMatch.
    struct Data {
        std::shared_ptr<::GameParams> GameParams;
    };
};

}  // namespace Screens
