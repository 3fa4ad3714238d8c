#pragma once

#include <cstdint>

#include "profile/Profile/Profile.h"

namespace Screens {

// What the menus read of the player's profile, with the values a missing profile stands for.
class PlayerProfile final {
public:
    // The process-wide profile; null before it is loaded.
    static Profile* Get() { return Profile::Instance().get(); }
    // 1 without a profile.
    static int32_t Level();
    // Finished matches; 0 without a profile.
    static int32_t GameEndCount();
    // Finished matches before the player is prompted to rename: the live content's number, else 5.
    static int32_t RenamePromptSongEnds();
};

}  // namespace Screens
