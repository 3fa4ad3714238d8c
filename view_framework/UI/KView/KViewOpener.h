#pragma once

#include <memory>

#include "view_framework/UI/KView/KView.h"

namespace Keltonar::Vantrel {

// Opens a view class (a KViewBaseViewT with a static ViewId) with its own data: popups unstacked, screens
// through Goto, both fully animated.
class KViewOpener {
public:
    template <typename TView>
    static void ShowPopup(typename TView::Data data) {
        KView::ShowPopup(TView::ViewId, std::make_shared<typename TView::Data>(std::move(data)), false,
                         AnimFilter::Full);
    }
    template <typename TView>
    static void GoToScreen(typename TView::Data data) {
        KView::Goto(TView::ViewId, std::make_shared<typename TView::Data>(std::move(data)), AnimFilter::Full);
    }
};

}  // namespace Keltonar::Vantrel
