/*
 * Tests ownership at each call; without a dancer, profile or progression section it is not
 * satisfied.
 */
#include "profile/Profile/Progression/DancerLockedCondition.h"

#include "profile/Profile/Profile.h"

bool DancerLockedCondition::Satisfied() const {
    const auto& profile = Profile::Instance();
    if (!Dancer || !profile || !profile->Progression) return false;
    return !profile->Progression->IsDancerUnlocked(Dancer->Id);
}
