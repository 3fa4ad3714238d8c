/*
 * Shows one song with its price and, on a tap of the button, buys it through a profile task. Setup
 * must have stored the data before the tap, since the handler takes the song's id and the callback
 * from it.
 */
#include "screens/UI/Popups/SongUnlockPopup.h"

#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/UnlockSongTask.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"

namespace Screens {

void SongUnlockPopup::Awake() {
    KViewBaseView::Awake();
    if (_unlockButton)
        _unlockButton->onClick += engine::Delegate<>(this, &SongUnlockPopup::OnUnlockButtonClicked);
}

// Runs its own lines at the call and returns the base class's task; detail is read before it is
// moved.
engine::Task<> SongUnlockPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (_data && _data->Song) {
        if (_songView) _songView->Setup(_data->Song);
        if (_unlockCost) {
            const auto cost = _data->Song->UnlockCost();
            // A free song still shows a price: nothing, in gems.
            if (cost.empty()) {
                _unlockCost->Setup(
                    std::vector<LocalResourceItem>{LocalResourceItem(LiveContent::ResourceType::Gem, 0)},
                    true);
            } else {
                _unlockCost->Setup(cost, true);
            }
        }
    }
    return KViewBaseView::Setup(std::move(detail));
}

void SongUnlockPopup::OnUnlockButtonClicked() {
    const auto& profile = Profile::Instance();
    if (!_data || !_data->Song || !profile || !profile->Progression) return;
    const auto task = profile->Progression->UnlockSong(_data->Song->Id);
    // Asked at the tap and not in Setup, so a profile that changed while the popup was open is
    // judged as it is now.
    if (!Sorvane::Profile::ProfileTaskConditionExtensions::CanProceed(*task)) return;
    task->Proceed();
    // Runs after the purchase, so the opener sees the new state, and before the popup closes.
    if (_data->OnUnlock) _data->OnUnlock();
    PopupCloser::Close();
}

}  // namespace Screens
