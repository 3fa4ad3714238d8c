/*
 * Refreshes a view's data, hides it at once and destroys its instance. An immediate hide, and the
 * destruction of a view still visible, both go through ResetShownState, which settles the detail's
 * own state before the layer chooses another current view.
 */
#include "view_framework/UI/KView/KViewDetail.h"

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/KView/KViewLayer.h"

namespace Keltonar::Vantrel {

engine::Task<> KViewDetail::RefreshViewData(engine::Payload newViewData) {
    // Keeps the detail alive while Setup is awaited; a shared_ptr must already own it.
    const std::shared_ptr<KViewDetail> self = shared_from_this();
    viewData = std::move(newViewData);
    if (KViewBaseView* view = baseView.get()) co_await view->Setup(self);
}

void KViewDetail::ResetShownState() {
    viewData.Reset();
    // Must precede the layer call below, or the search for the topmost visible view could pick
    // this one again.
    isVisible = false;
    showRequest = -1;
    if (!layer) return;
    const std::shared_ptr<KViewDetail> self = shared_from_this();
    layer->RemoveAnimatingView(self);
    layer->UpdateCurrentDetailAfterHide(self);
}

void KViewDetail::HideImmediately() {
    ResetShownState();
    if (KViewBaseView* view = baseView.get()) view->HideImmediately();
}

void KViewDetail::DestroyView() {
    if (isVisible) {
        engine::Debug::LogWarning("Deleting a visible view?");
        ResetShownState();
    }
    engine::Debug::Log("[KView] DestroyView: " + viewId + " on layer " +
                       (layer ? layer->id() : std::string()));
    if (KViewBaseView* view = baseView.get()) engine::Object::Destroy(view->gameObject());
    // AttachViewIfNeeded clones a new instance only while this is empty.
    baseView.reset();
}

std::string KViewDetail::ToString() const {
    return "KViewContext [layerId:" + (layer ? layer->id() : std::string()) + " viewId:" + viewId + "]";
}

}  // namespace Keltonar::Vantrel
