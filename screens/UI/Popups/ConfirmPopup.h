#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The yes-or-no popup "ConfirmPopup", stacked over whatever is open. Each button runs its action, when set,
// and then closes the popup, so a popup the action opens is the one on top when the close comes.
class ConfirmPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    struct Data {
        std::string Title;
        // May carry rich-text tags.
        std::string Message;
        std::string ConfirmButtonText = "Confirm";
        std::string CancelButtonText = "Cancel";
        std::function<void()> OnConfirm;
        std::function<void()> OnCancel;
    };

    static constexpr const char* ViewId = "ConfirmPopup";

    // Scene references; each may be missing. A label keeps its template text for an empty text.
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _messageText;
    engine::Ref<engine::ui::Text> _confirmButtonText;
    engine::Ref<engine::ui::Text> _cancelButtonText;
    engine::Ref<engine::ui::Button> _confirmButton;
    engine::Ref<engine::ui::Button> _cancelButton;

    // The data of the current showing; none without a ConfirmPopup::Data.
    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnConfirmClicked();
    void OnCancelClicked();

protected:
    void Awake() override;

private:
    static void Write(engine::ui::Text* label, const std::string& text);

    std::shared_ptr<Data> _data;
};

}  // namespace Screens
