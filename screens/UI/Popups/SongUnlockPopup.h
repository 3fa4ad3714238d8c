#pragma once

#include <functional>
#include <memory>

#include "profile/Config/Song.h"

namespace Screens {

// The popup "SongUnlockPopup" that offers buying a song.
class SongUnlockPopup {
public:
    // The view data of ShowPopup::SongUnlock.
    struct Data {
        std::shared_ptr<const LiveContent::Song> Song;
        // Called after the song was bought; may be empty.
        std::function<void()> OnUnlock;
    };
};

}  // namespace Screens
