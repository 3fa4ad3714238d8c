/*
 * Shows a player's card: name, avatar, frame, level and progress. It has two sources: the local
 * profile, followed through static events while enabled, or a match player's data handed to Setup.
 * Both end in the same small Show methods, each of which skips a widget that is not wired up, so a
 * card may carry only some of them.
 */
#include "screens/UI/Toolbar/UserBar.h"

#include <fmt/format.h>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Popups/ShowPopup.h"

namespace Screens {

namespace {

using NameEvent = engine::Delegate<const std::string&>;

}  // namespace

void UserBar::Awake() {
    if (_userProfileButton)
        _userProfileButton->onClick += engine::Delegate<>(this, &UserBar::OnUserProfileButtonClicked);
}

void UserBar::OnEnable() {
    // A card that does not follow the profile subscribes to nothing here, so later changes to the
    // local player cannot overwrite what Setup put on it.
    if (!_readFromProfile) return;
    ProgressionSection::OnInitialized += engine::Delegate<>(this, &UserBar::OnProfileInitialized);
    ProgressionSection::OnUserNameChanged += NameEvent(this, &UserBar::OnUserNameChanged);
    ProgressionSection::OnAvatarChanged += NameEvent(this, &UserBar::OnAvatarChanged);
    ProgressionSection::OnFrameChanged += NameEvent(this, &UserBar::OnFrameChanged);
    CareerPassSection::OnPointsAdded += engine::Delegate<int32_t>(this, &UserBar::OnPointsAdded);
    // Changes made while the card was disabled went unheard, so everything is read afresh. With no
    // profile yet, OnProfileInitialized does this later.
    if (PlayerProfile::Get()) UpdateUserInfo();
}

void UserBar::OnDisable() {
    // Whatever the setting says now: it may have changed since the card was enabled.
    ProgressionSection::OnInitialized -= engine::Delegate<>(this, &UserBar::OnProfileInitialized);
    ProgressionSection::OnUserNameChanged -= NameEvent(this, &UserBar::OnUserNameChanged);
    ProgressionSection::OnAvatarChanged -= NameEvent(this, &UserBar::OnAvatarChanged);
    ProgressionSection::OnFrameChanged -= NameEvent(this, &UserBar::OnFrameChanged);
    CareerPassSection::OnPointsAdded -= engine::Delegate<int32_t>(this, &UserBar::OnPointsAdded);
}

// Level progress is left untouched, as it is computed from the local player's career pass and not
// from the match data.
void UserBar::Setup(const Match::MatchPlayerInfo& player) {
    ShowAvatar(player.UserAvatar);
    ShowFrame(player.FrameId);
    ShowName(player.UserName);
    ShowLevel(player.Level);
}

void UserBar::UpdateUserInfo() {
    const Profile* profile = PlayerProfile::Get();
    if (!profile || !profile->Progression) return;
    const ProgressionSection& progression = *profile->Progression;
    ShowAvatar(progression.UserAvatar);
    ShowName(progression.UserName);
    ShowLevel(progression.Level());
    ShowFrame(progression.UserFrame);
    ShowLevelProgress();
}

void UserBar::OnProfileInitialized() {
    UpdateUserInfo();
}

void UserBar::OnUserNameChanged(const std::string& name) {
    ShowName(name);
}

void UserBar::OnAvatarChanged(const std::string& avatarId) {
    ShowAvatar(avatarId);
}

void UserBar::OnFrameChanged(const std::string& frameId) {
    ShowFrame(frameId);
}

// The added points are ignored: level and progress are both read again from the profile, since new
// points can move either of them.
void UserBar::OnPointsAdded(int32_t) {
    ShowLevel(PlayerProfile::Level());
    ShowLevelProgress();
}

void UserBar::ShowName(const std::string& name) {
    if (_userNameText) _userNameText->setText(name);
}

// Avatar and frame loads go through separate request members, so asking for one does not involve
// the other's request.
void UserBar::ShowAvatar(const std::string& avatarId) {
    if (_avatarImage && _avatarHub) _avatarHub->LoadAvatar(avatarId, _avatarRequest.For(_avatarImage.get()));
}

void UserBar::ShowFrame(const std::string& frameId) {
    if (_frameImage && _frameHub) _frameHub->LoadFrame(frameId, _frameRequest.For(_frameImage.get()));
}

void UserBar::ShowLevel(int32_t level) {
    if (_levelText) _levelText->setText(fmt::format("Lv. {0}", level));
}

void UserBar::ShowLevelProgress() {
    const Profile* profile = PlayerProfile::Get();
    if (!_levelProgress || !profile || !profile->CareerPass) return;
    // The pass is asked with the level less one, so a player at level 5 asks for the progress of
    // index 4.
    const auto [current, required] =
        profile->CareerPass->GetLevelProgress(CareerPassSection::DefaultPassId, PlayerProfile::Level() - 1);
    // The bar takes a fraction, so 30 of 120 points gives 0.25. The cast keeps the division from
    // being done in integers, and a requirement below 1 shows an empty bar instead of dividing by
    // zero.
    _levelProgress->SetPercentage(required < 1 ? 0.0f
                                               : static_cast<float>(current) / static_cast<float>(required));
}

// One tap reports two separate events, the home click and its FTUE counterpart with the number of
// games ended, and then opens the profile popup with default data.
void UserBar::OnUserProfileButtonClicked() {
    GameSettings::GameEventTracking::CoreloopHome::LogHomeClickProfile();
    GameSettings::GameEventTracking::FTUEEvents::LogHomeClickProfile("explore",
                                                                     PlayerProfile::GameEndCount());
    ShowPopup::UserProfile(std::make_shared<UserProfilePopup::Data>());
}

}  // namespace Screens
