#pragma once

#include <memory>
#include <string>

#include "match/Records/MatchPlayerInfo.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "profile/AssetHubs/AvatarHub.h"
#include "profile/AssetHubs/FrameHub.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "toolkit/FigmaImage/FigmaImage.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"

namespace Screens {

// A player card: avatar, frame, name, level and progress inside the level. The top bar's card follows the
// player's profile; the find-match screen fills cards from the match's participants.
class UserBar : public engine::Behaviour {
public:
    // False for a card filled from a participant.
    bool _readFromProfile = true;
    engine::Ref<Toolkit::Vectrix::FigmaImage> _avatarImage;
    engine::Ref<engine::ui::Image> _frameImage;
    engine::Ref<engine::ui::Text> _userNameText;
    engine::Ref<engine::ui::Text> _levelText;
    // Optional.
    engine::Ref<Keltonar::Vantrel::ProgressBar> _levelProgress;
    std::shared_ptr<AvatarHub> _avatarHub;
    std::shared_ptr<FrameHub> _frameHub;
    // Optional; opens the profile popup.
    engine::Ref<engine::ui::Button> _userProfileButton;

    // A participant's card; the progress bar is left as it is.
    void Setup(const Match::MatchPlayerInfo& player);
    // The card from the profile.
    void UpdateUserInfo();
    void OnUserProfileButtonClicked();

protected:
    void Awake() override;
    // A profile card follows the profile's events while enabled, starting from the profile itself: a
    // match's rewards arrive while the menu is disabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProfileInitialized();
    void OnUserNameChanged(const std::string& name);
    void OnAvatarChanged(const std::string& avatarId);
    void OnFrameChanged(const std::string& frameId);
    void OnPointsAdded(int32_t points);
    void ShowName(const std::string& name);
    void ShowAvatar(const std::string& avatarId);
    void ShowFrame(const std::string& frameId);
    void ShowLevel(int32_t level);
    void ShowLevelProgress();

    SpriteRequest _avatarRequest;
    SpriteRequest _frameRequest;
};

}  // namespace Screens
