#include "screens/UI/Common/PlayerProfile.h"

namespace Screens {

int32_t PlayerProfile::Level() {
    const Profile* profile = Get();
    return profile && profile->Progression ? profile->Progression->Level() : 1;
}

int32_t PlayerProfile::GameEndCount() {
    const Profile* profile = Get();
    return profile && profile->Progression ? profile->Progression->GameEndCount : 0;
}

}  // namespace Screens
