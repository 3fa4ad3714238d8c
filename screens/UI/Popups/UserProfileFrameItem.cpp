/*
 * Supplies the frame picture and the unlock check that the shared grid cell asks for.
 */
#include "screens/UI/Popups/UserProfileFrameItem.h"

#include "screens/UI/Common/PlayerProfile.h"

namespace Screens {

void UserProfileFrameItem::LoadPicture(const std::string& frameId) {
    if (_frameHub) _frameHub->LoadFrame(frameId, _pictureRequest.For(_frameImage.get()));
}

// A missing profile or progression makes the frame count as locked.
bool UserProfileFrameItem::IsRecordUnlocked(const std::string& frameId) const {
    const Profile* profile = PlayerProfile::Get();
    return profile && profile->Progression && profile->Progression->IsFrameUnlocked(frameId);
}

}  // namespace Screens
