#include "screens/UI/Popups/ShowPopup.h"

#include <memory>
#include <utility>

#include "view_framework/UI/KView/KView.h"

void ShowPopup::Confirm(ConfirmPopup::Data data) {
    Keltonar::Vantrel::KView::ShowPopup(kConfirmPopupId,
                                        std::make_shared<ConfirmPopup::Data>(std::move(data)), true,
                                        Keltonar::Vantrel::AnimFilter::Full);
}
