/*
 * A click starts the retry coroutine without waiting for it; the coroutine turns the button off,
 * awaits the action from the popup's data, and then closes the popup or turns the button on again.
 */
#include "screens/UI/Popups/NetworkPopup.h"

#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"

namespace Screens {

void NetworkPopup::Awake() {
    KViewBaseView::Awake();
    if (_retryButton) _retryButton->onClick += engine::Delegate<>(this, &NetworkPopup::StartRetry);
}

void NetworkPopup::StartRetry() {
    OnRetryButtonClicked().Forget();
}

engine::Task<> NetworkPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    // A successful retry closes the popup with the button still off, so each Setup turns it on.
    SetRetryInteractable(true);
    return KViewBaseView::Setup(std::move(detail));
}

engine::Task<> NetworkPopup::OnRetryButtonClicked() {
    const auto retry = _data ? _data->OnRetry : nullptr;
    if (!retry) co_return;
    // The button stays off while the retry runs, so retries never overlap.
    SetRetryInteractable(false);
    // The popup may be destroyed during the await, so self is checked before a member is touched
    // again.
    const engine::Ref<NetworkPopup> self(this);
    const bool connected = co_await retry();
    if (!self) co_return;
    if (connected) {
        PopupCloser::Close();
        co_return;
    }
    SetRetryInteractable(true);
}

void NetworkPopup::SetRetryInteractable(bool interactable) {
    if (_retryButton) _retryButton->setInteractable(interactable);
}

}  // namespace Screens
