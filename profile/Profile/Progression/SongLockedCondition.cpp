/*
 * Looks ownership up afresh on each call; a null song or missing profile counts as unsatisfied.
 */
#include "profile/Profile/Progression/SongLockedCondition.h"

#include "profile/Profile/Profile.h"

bool SongLockedCondition::Satisfied() const {
    const auto& profile = Profile::Instance();
    if (!Song || !profile || !profile->Progression) return false;
    return !profile->Progression->IsSongUnlocked(Song->Id);
}
