/*
 * Carries a view through setup, show and hide. Setup stores the detail that Hide later uses to
 * reach the layer, so it comes first. Show and Hide turn the change context into a duration and a
 * direction for the transition, which calls back the four hooks, and these switch touch input.
 */
#include "view_framework/UI/KView/KViewBaseView.h"

#include <fmt/format.h>

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "view_framework/UI/KView/KViewChangeContext.h"
#include "view_framework/UI/KView/KViewDetail.h"
#include "view_framework/UI/KView/KViewLayer.h"
#include "view_framework/UI/Transition/TransitionExtensions.h"

namespace Keltonar::Vantrel {

void KViewBaseView::Awake() {
    _raycaster = GetComponent<engine::ui::GraphicRaycaster>();
}

void KViewBaseView::LogStep(std::string_view step) const {
    if (!_debug) return;
    engine::Debug::Log(
        fmt::format("{} --> {} ({})", step, gameObject() ? gameObject()->name() : "", GetTypeName()));
}

void KViewBaseView::Init() {
    LogStep("Init");
}

engine::Task<> KViewBaseView::Setup(std::shared_ptr<KViewDetail> detail) {
    _detail = std::move(detail);
    INavigatorHandler* child = childNavigator();
    // Needs the detail stored above, because the layer is reached through it.
    if (child && _detail && _detail->layer) _detail->layer->RegisterChildNavigator(child);
    LogStep("Setup");
    return engine::Task<>::CompletedTask();
}

void KViewBaseView::Show(const KViewChangeContext* context) {
    LogStep("Show");
    // -1 leaves the duration to the transition, and 0 switches at once.
    float duration = -1;
    bool invert = false;
    if (context) {
        // A first view on an empty layer without stacking is ShowOnly, so it appears at once even
        // with the filter Full.
        if (context->changeType == KViewChangeType::ShowOnly || context->anim == AnimFilter::Hide ||
            context->anim == AnimFilter::None)
            duration = 0;
        invert = context->direction < 0;
    }
    // Without a transition the hooks run at once, so the view also takes touches again.
    TransitionExtensions::Show(transition.get(), gameObject(), duration, invert, this);
}

void KViewBaseView::Hide(const KViewChangeContext* context) {
    LogStep("Hide");
    INavigatorHandler* child = childNavigator();
    // Takes the child's state out of the layer before the transition starts, not when it ends.
    if (child && _detail && _detail->layer) _detail->layer->UnRegisterChildNavigator(child);
    float duration = -1;
    bool invert = false;
    if (context) {
        // The filter Show animates only the incoming view, so the outgoing one leaves at once.
        if (context->anim == AnimFilter::Show || context->anim == AnimFilter::None) duration = 0;
        invert = context->direction < 0;
    }
    TransitionExtensions::Hide(transition.get(), gameObject(), duration, invert, this);
}

void KViewBaseView::HideImmediately() {
    LogStep("HideImmediately");
    TransitionExtensions::Hide(transition.get(), gameObject(), 0, false, this);
}

void KViewBaseView::OnBeforeShow() {
    LogStep("OnBeforeShow");
    SetInputEnabled(false);
}

void KViewBaseView::OnAfterShow() {
    LogStep("OnAfterShow");
    SetInputEnabled(true);
}

void KViewBaseView::OnBeforeHide() {
    LogStep("OnBeforeHide");
    SetInputEnabled(false);
}

void KViewBaseView::OnAfterHide() {
    // Input stays off here; the next OnAfterShow turns it on.
    LogStep("OnAfterHide");
}

void KViewBaseView::SetInputEnabled(bool enabled) {
    // A view without a raycaster is left as it is.
    if (engine::ui::GraphicRaycaster* raycaster = _raycaster.get()) raycaster->setEnabled(enabled);
}

}  // namespace Keltonar::Vantrel
