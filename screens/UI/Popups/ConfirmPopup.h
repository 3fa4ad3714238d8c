#pragma once

#include <functional>
#include <string>

// The yes-or-no popup "ConfirmPopup". Its view shows Data; each button invokes its callback when one is
// set and then closes the popup.
class ConfirmPopup {
public:
    struct Data {
        std::string Title;
        std::string Message;
        std::string ConfirmButtonText = "Confirm";
        std::string CancelButtonText = "Cancel";
        std::function<void()> OnConfirm;
        std::function<void()> OnCancel;
    };
};
