/*
 * Adapts the shared grid cell to frames: the base class drives loading, state and clicks, and
 * calls these overrides for whatever differs between record types.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/UI/Image.h"
#include "profile/AssetHubs/FrameHub.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "screens/UI/Popups/UserProfileGridItem.h"

namespace Screens {

// A cell of the frame grid; frames unlock through the career pass.
class UserProfileFrameItem final : public UserProfileGridItem {
public:
    engine::Ref<engine::ui::Image> _frameImage;
    std::shared_ptr<FrameHub> _frameHub;

    // The base class's record id, under the frame's name.
    const std::string& FrameId() const { return RecordId(); }
    engine::ui::Image* FrameImage() const { return _frameImage.get(); }

protected:
    void LoadPicture(const std::string& frameId) override;
    bool IsRecordUnlocked(const std::string& frameId) const override;
    // SetState joins this and the record id without a separator, so "f1" becomes
    // "frames/unseen/f1".
    const char* BadgePathPrefix() const override { return "frames/unseen/"; }
    const char* LockedMessage() const override { return "This Frame unlocks in Level Pass"; }

private:
    SpriteRequest _pictureRequest;
};

}  // namespace Screens
