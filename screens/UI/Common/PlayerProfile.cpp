/*
 * Answers the menus' questions about the player with plain numbers, so that callers need no null
 * checks of their own.
 */
#include "screens/UI/Common/PlayerProfile.h"

#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

int32_t PlayerProfile::Level() {
    const Profile* profile = Get();
    // A profile that has no Progression yet also reads as level 1.
    return profile && profile->Progression ? profile->Progression->Level() : 1;
}

int32_t PlayerProfile::GameEndCount() {
    const Profile* profile = Get();
    return profile && profile->Progression ? profile->Progression->GameEndCount : 0;
}

int32_t PlayerProfile::RenamePromptSongEnds() {
    return BalancyDataBinding::GetDefaultProfileDataInt("ftue_profile_rename_song_ends", 5);
}

}  // namespace Screens
