/*
 * Sets the shared close action and finishes within the Setup call, with nothing to wait for.
 */
#include "startup/Init/MiscInitializer.h"

#include "profile/Sorvane/UI/TapToClose.h"
#include "view_framework/UI/KView/KView.h"

namespace Startup {

engine::Task<> MiscInitializer::Setup(Callback callback) {
    Sorvane::UI::TapToClose::CloseMethod = [] {
        // The topmost popup is looked up at the time of the tap; with none open, the tap does
        // nothing.
        const auto top = Keltonar::Vantrel::KView::GetTopPopupId();
        if (top) Keltonar::Vantrel::KView::HidePopupById(*top);
    };
    SetIsDone(true);
    callback(this, true);
    return engine::Task<>::CompletedTask();
}

}  // namespace Startup
