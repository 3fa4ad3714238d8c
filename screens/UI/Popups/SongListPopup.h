#pragma once

#include <functional>

namespace Screens {

// The song list popup "SongListPopup", where the player shuffles or picks the song to play.
class SongListPopup {
public:
    // The view data of ShowPopup::SongList.
    struct Data {
        // Called when the choice changed; may be empty.
        std::function<void()> OnSelectionChanged;
    };
};

}  // namespace Screens
