/*
 * Shows a dancer with its rarity, name and price, and runs the caller's action after the player
 * confirms. Setup fills the widgets from the view data, and _confirmed carries the outcome from
 * the button to OnBeforeHide, which logs a cancel when it is still false. Without a dancer nothing
 * is filled in or logged.
 */
#include "screens/UI/Popups/DancerUnlockConfirmPopup.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "screens/UI/Common/RaritySprites.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"

namespace Screens {

void DancerUnlockConfirmPopup::Awake() {
    KViewBaseView::Awake();
    if (_confirmButton)
        _confirmButton->onClick += engine::Delegate<>(this, &DancerUnlockConfirmPopup::OnConfirmClicked);
}

engine::Task<> DancerUnlockConfirmPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (_data && _data->Dancer) {
        const LiveContent::Dancer& dancer = *_data->Dancer;
        // The icon may arrive after Setup has moved on; a later showing's request makes this one's
        // answer void.
        if (_dancerHub) _dancerHub->LoadIcon(_data->Dancer, _imageRequest.For(_dancerImage.get()));
        if (_vsRarity) _vsRarity->setStateIndex(RaritySprites::IndexOf(dancer.Rarity));
        if (_dancerNameView) _dancerNameView->Setup(dancer);
        if (_unlockCost) _unlockCost->Setup(dancer.UnlockCost(), true);
    }
    co_await KViewBaseView::Setup(std::move(detail));
}

void DancerUnlockConfirmPopup::OnBeforeShow() {
    KViewBaseView::OnBeforeShow();
    // Cleared before each showing so that an earlier purchase does not hide a later cancel.
    _confirmed = false;
}

void DancerUnlockConfirmPopup::OnBeforeHide() {
    KViewBaseView::OnBeforeHide();
    if (!_confirmed && _data && _data->Dancer)
        GameSettings::GameEventTracking::CoreloopHome::LogDancerPurchaseCancel(_data->Dancer->Id);
}

void DancerUnlockConfirmPopup::OnConfirmClicked() {
    // Must precede Close, because OnBeforeHide reads it to tell a purchase from a cancel.
    _confirmed = true;
    // The data may be replaced by the next showing once the popup closes.
    const std::shared_ptr<Data> data = _data;
    PopupCloser::Close();
    if (data && data->OnConfirm) data->OnConfirm();
}

}  // namespace Screens
