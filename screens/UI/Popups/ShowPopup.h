#pragma once

#include "screens/UI/Popups/ConfirmPopup.h"

// Shortcuts that open the common popups.
class ShowPopup {
public:
    static constexpr const char* kConfirmPopupId = "ConfirmPopup";

    // Stacked over a popup already open, with the full transition; the view reads a ConfirmPopup::Data.
    static void Confirm(ConfirmPopup::Data data);
};
