/*
 * Shows a question with two buttons and runs the action that belongs to the one pressed. Setup
 * takes the texts and actions from the view data; without data the labels stay as they are and the
 * buttons only close the popup.
 */
#include "screens/UI/Popups/ConfirmPopup.h"

#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"

namespace Screens {

void ConfirmPopup::Awake() {
    KViewBaseView::Awake();
    if (_confirmButton) _confirmButton->onClick += engine::Delegate<>(this, &ConfirmPopup::OnConfirmClicked);
    if (_cancelButton) _cancelButton->onClick += engine::Delegate<>(this, &ConfirmPopup::OnCancelClicked);
}

engine::Task<> ConfirmPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (_data) {
        Write(_titleText.get(), _data->Title);
        Write(_messageText.get(), _data->Message);
        Write(_confirmButtonText.get(), _data->ConfirmButtonText);
        Write(_cancelButtonText.get(), _data->CancelButtonText);
    }
    // Not a coroutine: the texts are written during the call itself, and the base's task is handed
    // straight to the caller.
    return KViewBaseView::Setup(std::move(detail));
}

void ConfirmPopup::Write(engine::ui::Text* label, const std::string& text) {
    if (label && !text.empty()) label->setText(text);
}

void ConfirmPopup::OnConfirmClicked() {
    // A copy: the action may open this popup again with other data.
    const auto action = _data ? _data->OnConfirm : nullptr;
    if (action) action();
    PopupCloser::Close();
}

void ConfirmPopup::OnCancelClicked() {
    // Copied for the same reason as in OnConfirmClicked: the action may replace _data while it
    // runs.
    const auto action = _data ? _data->OnCancel : nullptr;
    if (action) action();
    PopupCloser::Close();
}

}  // namespace Screens
