/*
 * Fills the reward list before the popup becomes visible, then starts its appear animation once it
 * is shown. Setup has to store the data first, because OnBeforeShow reads it. When a free-offer
 * topic is current in the tutorial overlay, showing the popup also plays a single closing step.
 */
#include "screens/UI/Popups/RewardsPopup.h"

#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"

namespace Screens {

engine::Task<> RewardsPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    // A failed cast leaves no data, so the list shows nothing rather than an earlier showing's rewards.
    _data = nullptr;
    // The cast reads detail before the next line moves it away.
    _data = ViewData::Cast<Data>(detail);
    co_await KViewBaseView::Setup(std::move(detail));
}

void RewardsPopup::OnBeforeShow() {
    KViewBaseView::OnBeforeShow();
    // The list gets a copy of the rewards, so _data stays complete for data().
    if (_rewards) _rewards->Setup(_data ? _data->Rewards : std::vector<LocalResourceItem>(), false);
}

void RewardsPopup::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    if (_appearableList) _appearableList->PlayAppear().Forget();
    PlayFreeOfferTutorial();
}

void RewardsPopup::PlayFreeOfferTutorial() {
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    if (!overlay) return;
    const TutorialTopic topic = overlay->CurrentTopic();
    if (topic != TutorialTopic::FreeCoinOffer && topic != TutorialTopic::FreeGemOffer) return;
    TutorialStep step;
    step.FocusTarget = _tutorialElements.Panel;
    step.ActivateTarget = _tutorialElements.CloseButton;
    step.CanTapAnywhere = true;
    step.WillHideActivateEffect = true;
    // Captures nothing, so the step may outlive this popup.
    step.Callback = [] { PopupCloser::Close(); };
    overlay->PlaySteps(topic, {step}).Forget();
}

}  // namespace Screens
