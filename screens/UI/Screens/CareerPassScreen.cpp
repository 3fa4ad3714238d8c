/*
 * Runs the career pass screen from setup to hide. Setup takes the pass id from the view data and
 * the section from the profile, then Refresh builds the level rows and fills the header. While the
 * screen is enabled, the section's static events redraw just the parts they affect, so a claim or
 * new points leave the rows in place. Claims go to the section, and the reward popups come from
 * the event handlers rather than from the button's handler. Once shown, the screen either plays
 * its tutorial or scrolls to the earliest claimable row, and both work on the rows that Refresh
 * made.
 */
#include "screens/UI/Screens/CareerPassScreen.h"

#include <algorithm>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/UI/VerticalLayoutGroup.h"
#include "platform/Util/Format.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/CareerPass/CareerPassHelpers.h"
#include "profile/Profile/CareerPass/ClaimAllCareerPassRewardsTask.h"
#include "profile/Sorvane/Utils/UtilityExtensions.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/CareerPassPanel.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

using Keltonar::Vantrel::ToastNotification;
using Sorvane::Utils::UtilityExtensions;

// The buttons are hooked here once, while the section's events follow enable and disable. Either
// button may be unset; its action is then simply not wired.
void CareerPassScreen::Awake() {
    KViewBaseView::Awake();
    if (_claimAllRewardsButton)
        _claimAllRewardsButton->onClick +=
            engine::Delegate<>(this, &CareerPassScreen::OnClaimAllRewardsClicked);
    if (_backButton) _backButton->onClick += engine::Delegate<>(this, &CareerPassScreen::OnBackClicked);
}

void CareerPassScreen::OnBackClicked() {
    Keltonar::Vantrel::KView::Back();
}

// These events are static and shared by all listeners, so each subscription needs its match in
// OnDisable, built from the same object and method. One left behind would go on calling a screen
// that is disabled or destroyed.
void CareerPassScreen::OnEnable() {
    CareerPassSection::OnPointsAdded += engine::Delegate<int32_t>(this, &CareerPassScreen::OnPointsAdded);
    CareerPassSection::OnRewardClaimed +=
        engine::Delegate<const std::string&, int32_t, bool, const LocalResourceItem&>(
            this, &CareerPassScreen::OnRewardClaimed);
    CareerPassSection::OnRewardsClaimedAll +=
        engine::Delegate<const std::string&, const CareerPassSection::ItemList&>(
            this, &CareerPassScreen::OnRewardsClaimedAll);
    CareerPassSection::OnPremiumBought +=
        engine::Delegate<const std::string&>(this, &CareerPassScreen::OnPremiumBought);
}

void CareerPassScreen::OnDisable() {
    CareerPassSection::OnPointsAdded -= engine::Delegate<int32_t>(this, &CareerPassScreen::OnPointsAdded);
    CareerPassSection::OnRewardClaimed -=
        engine::Delegate<const std::string&, int32_t, bool, const LocalResourceItem&>(
            this, &CareerPassScreen::OnRewardClaimed);
    CareerPassSection::OnRewardsClaimedAll -=
        engine::Delegate<const std::string&, const CareerPassSection::ItemList&>(
            this, &CareerPassScreen::OnRewardsClaimedAll);
    CareerPassSection::OnPremiumBought -=
        engine::Delegate<const std::string&>(this, &CareerPassScreen::OnPremiumBought);
}

// Fills the content before the base setup runs. The detail is read first and moved into the base
// call last, since it is empty after the move.
engine::Task<> CareerPassScreen::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    // If the detail yields no Data, a default one stands in, so the screen opens on
    // "main_career_pass" and _data is set from here on.
    if (!_data) _data = std::make_shared<Data>();
    Profile* profile = PlayerProfile::Get();
    // Without a profile the section stays null and the header refreshes do nothing; the rows are
    // still built, because their number comes from the pass config.
    _section = profile ? profile->CareerPass : nullptr;
    if (_section && _section->SeenState) _section->SeenState->MarkSeen();
    Refresh();
    co_await KViewBaseView::Setup(std::move(detail));
}

// Drops the old rows, builds new ones from the config and then updates the header. It reads _data
// without a check, so Setup must have run. With no config for the pass id, the list stays empty
// and the method ends there.
void CareerPassScreen::Refresh() {
    for (const auto& row : _levelItems) {
        if (!row) continue;
        // Out of the layout at once; the object itself goes at the end of the frame.
        row->gameObject()->SetActive(false);
        engine::Object::Destroy(row->gameObject());
    }
    _levelItems.clear();
    const auto pass = BalancyDataBinding::GetCareerPass(_data->PassId);
    if (!pass) return;
    const auto count = static_cast<int32_t>(pass->LevelsIds.size());
    for (int32_t index = 0; index < count && _levelItemTemplate; ++index) {
        engine::GameObject* copy =
            engine::Instantiate(_levelItemTemplate->gameObject(), _levelItemContainer.get());
        // The template must carry a CareerPassLevelItem: ScrollToClaimable takes a row's position
        // in _levelItems for its level index, and a copy skipped here would break that match.
        auto* row = copy ? copy->GetComponent<CareerPassLevelItem>() : nullptr;
        if (!row) continue;
        // Switched on explicitly, so the template itself can be kept hidden in the layout.
        copy->SetActive(true);
        row->Setup(_data->PassId, index);
        _levelItems.emplace_back(row);
    }
    // Placed now rather than at the end of the frame, so a scroll right after the setup finds the rows.
    if (const auto* layout = _levelItemContainer
                                 ? _levelItemContainer->GetComponent<engine::ui::VerticalLayoutGroup>()
                                 : nullptr)
        layout->SetLayoutVertical();
    RefreshClaimAllRewardsButton();
    RefreshPremiumState();
    RefreshLevelProgress();
}

void CareerPassScreen::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    GameSettings::GameEventTracking::CoreloopHome::LogLevelPassView();
    GameSettings::GameEventTracking::FTUEEvents::LogLevelpassView("explore", PlayerProfile::GameEndCount());
    // Started without waiting for it: the tutorial can stay open for a while, and the music below
    // should not be held up by it.
    CheckPlayTutorial().Forget();
    if (_bgmPlayer) _bgmPlayer->Play();
}

// A running fade is cancelled before the stop, so that it does not go on working on a player that
// has already stopped.
void CareerPassScreen::OnBeforeHide() {
    KViewBaseView::OnBeforeHide();
    if (!_bgmPlayer) return;
    _bgmPlayer->CancelFade();
    _bgmPlayer->Stop();
}

// Updates the bar, the points label and the level number from one reading of the section, so the
// three agree.
void CareerPassScreen::RefreshLevelProgress() {
    if (!_section || !_data) return;
    const int32_t level = _section->GetCurrentLevelIndex(_data->PassId);
    const auto [current, required] = _section->GetLevelProgress(_data->PassId, level);
    // 30 of 120 points give 0.25, and 150 of 120 are clamped to 1. A level that requires nothing
    // shows a full bar, which also avoids dividing by zero. The casts come before the division so
    // that the fraction is not lost.
    if (_levelProgress)
        _levelProgress->SetPercentage(
            required < 1
                ? 1.0f
                : std::clamp(static_cast<float>(current) / static_cast<float>(required), 0.0f, 1.0f));
    if (_levelProgressLabel) _levelProgressLabel->setText(CareerPassPanel::ProgressText(current, required));
    // The index counts from 0 but the label from 1: index 4 shows as 5.
    if (_levelLabel) _levelLabel->setText(engine::Format::Number(level + 1, "N0"));
}

// The button is not hidden when nothing can be claimed; it just stops reacting to taps.
void CareerPassScreen::RefreshClaimAllRewardsButton() {
    if (_claimAllRewardsButton && _section && _data)
        _claimAllRewardsButton->setInteractable(_section->HasClaimableRewards(_data->PassId));
}

void CareerPassScreen::RefreshPremiumState() {
    if (_visualState && _section && _data)
        _visualState->SetState(_section->IsPremiumBought(_data->PassId) ? PremiumState : FreeState);
}

// Runs the claim task right away. Two outcomes get a toast here; any other passes silently, since
// the reward popup belongs to OnRewardsClaimedAll.
void CareerPassScreen::OnClaimAllRewardsClicked() {
    if (!_section || !_data) return;
    using Status = CareerPassSection::ClaimAllResult::ResultStatus;
    const auto result = _section->ClaimAllCareerPassRewards(_data->PassId)->Proceed();
    if (result.Status == Status::NothingToClaim) ToastNotification::Show("No rewards to claim!", 1.0f);
    if (result.Status == Status::NoConfig) ToastNotification::Show("Configuration error", 1.0f);
}

// The event names no pass, and its number is not used. Reading the section again gives the right
// values for this pass, whichever one gained the points.
void CareerPassScreen::OnPointsAdded(int32_t) {
    RefreshLevelProgress();
    RefreshClaimAllRewardsButton();
}

// The static event can report a claim on another pass, hence the id check. The claimed reward may
// have been the last one open, so the claim-all button is evaluated again.
void CareerPassScreen::OnRewardClaimed(const std::string& passId, int32_t, bool,
                                       const LocalResourceItem& reward) {
    if (!_data || passId != _data->PassId) return;
    ShowPopup::Rewards(std::vector<LocalResourceItem>{reward});
    RefreshLevelProgress();
    RefreshClaimAllRewardsButton();
}

void CareerPassScreen::OnRewardsClaimedAll(const std::string& passId,
                                           const CareerPassSection::ItemList& rewards) {
    if (!_data || passId != _data->PassId) return;
    // Everything claimable was just taken, so the button goes off without asking the section. The
    // next refresh of the button decides afresh.
    if (_claimAllRewardsButton) _claimAllRewardsButton->setInteractable(false);
    ShowPopup::Rewards(rewards);
}

// Premium can open further rewards on levels already reached, so the claim-all button is checked
// along with the visual state.
void CareerPassScreen::OnPremiumBought(const std::string& passId) {
    if (!_data || passId != _data->PassId) return;
    RefreshPremiumState();
    RefreshClaimAllRewardsButton();
}

// Chooses between the tutorial and the scroll to a claimable row; just one of them happens per
// showing, and neither without a profile.
engine::Task<void> CareerPassScreen::CheckPlayTutorial() {
    const Profile* profile = PlayerProfile::Get();
    if (!profile) co_return;
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    // A missing overlay counts like a finished topic: the player gets the scroll instead.
    if (profile->Tutorial->IsTopicDone(TutorialTopic::CareerPass) || !overlay) {
        ScrollToClaimable();
        co_return;
    }
    // The step points at the first row, so the list has to be at its top for that row to be in
    // view.
    UtilityExtensions::VerticalScrollToTop(_levelsScrollRect.get());
    // Without rows there is nothing to point at; the step still explains the pass.
    TutorialStep step;
    step.DelaySeconds = 0.25f;
    if (!_levelItems.empty() && _levelItems.front())
        step.FocusTarget = _levelItems.front()->GetComponent<engine::RectTransform>();
    step.NpcMessage = "Try to reach higher level to claim more exciting rewards";
    step.CanTapAnywhere = true;
    step.WillHideActivateEffect = true;
    co_await overlay->PlaySteps(TutorialTopic::CareerPass, {step});
}

void CareerPassScreen::ScrollToClaimable() {
    if (!_section || !_data) return;
    // The index is tested for being negative before the cast, as -1 would become a huge size_t.
    // With 10 rows, index 9 is accepted and 10 is not, so a list that is empty or shorter than the
    // config causes no scroll.
    const int32_t index = CareerPassHelpers::GetEarliestClaimableLevelIndex(*_section, _data->PassId);
    if (index < 0 || static_cast<size_t>(index) >= _levelItems.size() ||
        !_levelItems[static_cast<size_t>(index)])
        return;
    UtilityExtensions::VerticalScrollToElement(
        _levelsScrollRect.get(),
        _levelItems[static_cast<size_t>(index)]->GetComponent<engine::RectTransform>(), 0.5f);
}

}  // namespace Screens
