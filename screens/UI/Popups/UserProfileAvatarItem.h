/*
 * Adapts the shared grid cell to avatars through four overrides, which the base class calls from
 * Init, SetState and OnClick; selection and click handling stay in the base.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/UI/Image.h"
#include "profile/AssetHubs/AvatarHub.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "screens/UI/Popups/UserProfileGridItem.h"

namespace Screens {

// A cell of the avatar grid; avatars unlock through the career pass.
class UserProfileAvatarItem final : public UserProfileGridItem {
public:
    engine::Ref<engine::ui::Image> _avatarImage;
    std::shared_ptr<AvatarHub> _avatarHub;

    // The record id given to Init, under the avatar's name.
    const std::string& AvatarId() const { return RecordId(); }
    engine::ui::Image* AvatarImage() const { return _avatarImage.get(); }

protected:
    void LoadPicture(const std::string& avatarId) override;
    bool IsRecordUnlocked(const std::string& avatarId) const override;
    // The record id is appended directly, so the closing slash is needed: id "a1" gives
    // "avatars/unseen/a1".
    const char* BadgePathPrefix() const override { return "avatars/unseen/"; }
    const char* LockedMessage() const override { return "This Avatar unlocks in Level Pass"; }

private:
    SpriteRequest _pictureRequest;
};

}  // namespace Screens
