/*
 * Describes a layer's change from the views it hides and shows. Reset stores both views and the
 * layer, then derives the type and the direction from catalogue positions, which views read to
 * choose duration and inversion.
 */
#include "view_framework/UI/KView/KViewChangeContext.h"

#include <fmt/format.h>

#include "view_framework/UI/KView/KViewDetail.h"
#include "view_framework/UI/KView/KViewLayer.h"

namespace Keltonar::Vantrel {

KViewChangeContext& KViewChangeContext::Reset(KViewLayer* targetLayer,
                                              std::shared_ptr<KViewDetail> viewToHide,
                                              std::shared_ptr<KViewDetail> viewToShow, AnimFilter mode) {
    layer = targetLayer;
    hideView = std::move(viewToHide);
    showView = std::move(viewToShow);
    anim = mode;
    // Must follow the assignments, since it reads both views and the layer.
    DetectChangeType();
    return *this;
}

void KViewChangeContext::DetectChangeType() {
    // The context is reused, so a direction from an earlier change must not survive into a plain
    // show or hide.
    direction = 0;
    if (hideView && showView) {
        // From position 2 to 5 the delta is 3, giving direction 1 and Forward; from 5 to 2 it
        // gives -1 and Backward. An unlisted view counts as -1, before the first entry.
        const int32_t delta = GetViewIndex(showView->viewId) - GetViewIndex(hideView->viewId);
        direction = delta > 0 ? 1 : (delta < 0 ? -1 : 0);
        changeType = direction > 0 ? KViewChangeType::Forward : KViewChangeType::Backward;
    } else if (hideView) {
        changeType = KViewChangeType::HideOnly;
    } else if (showView) {
        changeType = layer && layer->allowStack ? KViewChangeType::Stack : KViewChangeType::ShowOnly;
    }
}

int32_t KViewChangeContext::GetViewIndex(const std::string& viewId) const {
    if (!layer || !layer->views) return -1;
    const auto& entries = layer->views->assets;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == viewId) return static_cast<int32_t>(i);
    }
    return -1;
}

std::string KViewChangeContext::ToString() const {
    return fmt::format("TransitionContext [Layer:{0} Type:{1} Direction:{2} Hide:{3} Show:{4}]",
                       layer ? layer->id() : std::string("null"), Vantrel::ToString(changeType), direction,
                       hideView ? hideView->viewId : std::string("null"),
                       showView ? showView->viewId : std::string("null"));
}

}  // namespace Keltonar::Vantrel
