#pragma once

#include <memory>
#include <utility>

#include "screens/UI/Popups/ConfirmPopup.h"
#include "view_framework/UI/KView/KView.h"

// Shortcuts that open the common popups.
class ShowPopup {
public:
    static constexpr const char* kConfirmPopupId = "ConfirmPopup";

    // Stacked over a popup already open, with the full transition; the view reads a ConfirmPopup::Data.
    static void Confirm(ConfirmPopup::Data data) {
        Keltonar::Vantrel::KView::ShowPopup(kConfirmPopupId,
                                            std::make_shared<ConfirmPopup::Data>(std::move(data)), true,
                                            Keltonar::Vantrel::AnimFilter::Full);
    }
};
