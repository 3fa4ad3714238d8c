/*
 * Supplies the avatar picture and the unlock check that the shared grid cell asks for.
 */
#include "screens/UI/Popups/UserProfileAvatarItem.h"

#include "screens/UI/Common/PlayerProfile.h"

namespace Screens {

void UserProfileAvatarItem::LoadPicture(const std::string& avatarId) {
    if (_avatarHub) _avatarHub->LoadAvatar(avatarId, _pictureRequest.For(_avatarImage.get()));
}

// Without a profile or its progression, the avatar counts as locked.
bool UserProfileAvatarItem::IsRecordUnlocked(const std::string& avatarId) const {
    const Profile* profile = PlayerProfile::Get();
    return profile && profile->Progression && profile->Progression->IsAvatarUnlocked(avatarId);
}

}  // namespace Screens
