/*
 * Close runs the action stored in the shared TapToClose::CloseMethod, while HideTopPopup asks
 * KView for the popup on top and hides it by id.
 */
#include "screens/UI/Popups/PopupCloser.h"

#include "profile/Sorvane/UI/TapToClose.h"
#include "view_framework/UI/KView/KView.h"

namespace Screens {

void PopupCloser::Close() {
    // A copy: the action may replace itself.
    const auto close = Sorvane::UI::TapToClose::CloseMethod;
    if (close) close();
}

void PopupCloser::HideTopPopup() {
    using Keltonar::Vantrel::KView;
    if (!KView::instance()) return;
    if (const auto top = KView::GetTopPopupId()) KView::HidePopupById(*top);
}

}  // namespace Screens
