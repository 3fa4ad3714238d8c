/*
 * Gives views their default behaviour: show and hide steps that complete at once, a cached canvas,
 * and a way to hide themselves. Hiding goes through the adapter to the manager, so the history is
 * updated along with the view.
 */
#include "toolkit/UIViewManager/UIView.h"

#include "toolkit/UIViewManager/UIViewAdapter.h"
#include "toolkit/UIViewManager/UIViewManager.h"

namespace Toolkit::Views {

engine::ui::Canvas* UIView::GetCanvas() {
    // Looked up again if the cached canvas is gone.
    if (!ViewCanvas) ViewCanvas = GetComponent<engine::ui::Canvas>();
    return ViewCanvas.get();
}

void UIView::SetLayerCanvas(const LayerSetting& setting) {
    engine::ui::Canvas* canvas = GetCanvas();
    // A view without a canvas is shown all the same, just without a place in the sorting.
    if (!canvas) return;
    canvas->setSortingLayerID(setting.sortingLayerID);
    canvas->setSortingOrder(setting.sortingOrder);
}

engine::Task<void> UIView::BeforeShow(ViewData, engine::CancellationToken) {
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> UIView::AfterShow(ViewData, engine::CancellationToken) {
    return engine::Task<void>::CompletedTask();
}

void UIView::Hide() {
    // Without an adapter or a manager there is nobody to ask, and the call does nothing.
    if (!Adapter) return;
    UIViewManager* manager = Adapter->viewManager();
    if (manager) manager->HideViewByName(Adapter->AssetIdentifier(), false);
}

engine::Task<void> UIView::BeforeHide(engine::CancellationToken) {
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> UIView::AfterHide(engine::CancellationToken) {
    return engine::Task<void>::CompletedTask();
}

}  // namespace Toolkit::Views
