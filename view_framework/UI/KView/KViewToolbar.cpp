/*
 * Shows or hides a toolbar according to the views that are current on the root's layers. Start
 * subscribes to the state change event, and each event leads to UpdateVisibility, which recomputes
 * _show in automatic mode and then applies it. Show and Hide switch to manual mode, where later
 * events only reapply the chosen value.
 */
#include "view_framework/UI/KView/KViewToolbar.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/KView/KViewStateChangedEvent.h"

namespace Keltonar::Vantrel {

void KViewToolbar::Start() {
    KView::AddListener<KViewStateChangedEvent>(KEventListener(this, &KViewToolbar::OnStateChanged));
    _listening = true;
    UpdateVisibility();
}

void KViewToolbar::OnDestroy() {
    // Start may not have run, or the root may already be gone; either way there is nothing to
    // unsubscribe from.
    if (!_listening || !KView::instance()) return;
    KView::RemoveListener<KViewStateChangedEvent>(KEventListener(this, &KViewToolbar::OnStateChanged));
}

void KViewToolbar::OnStateChanged(KEventArgs& /*args*/) {
    UpdateVisibility();
}

void KViewToolbar::UpdateVisibility() {
    if (IsAutoMode()) _show = ShouldShowToolbar();
    if (engine::ui::VisualState* state = visualState.get()) {
        state->setStateIndex(_show ? 1 : 0);
        return;
    }
    gameObject()->SetActive(_show);
}

bool KViewToolbar::ShouldShowToolbar() const {
    const KView* root = KView::instance();
    // An empty list matches no view, so in automatic mode the toolbar stays hidden.
    if (!root || showOnStates.empty()) return false;
    for (const auto& layer : root->viewLayers()) {
        if (!layer || !layer->currentDetail) continue;
        const std::string& viewId = layer->currentDetail->viewId;
        if (!viewId.empty() &&
            std::find(showOnStates.begin(), showOnStates.end(), viewId) != showOnStates.end())
            return true;
    }
    return false;
}

void KViewToolbar::Show() {
    // Manual mode must be set before the update, which would otherwise recompute _show from the
    // views.
    _manualMode = true;
    _show = true;
    UpdateVisibility();
}

void KViewToolbar::Hide() {
    _manualMode = true;
    _show = false;
    UpdateVisibility();
}

}  // namespace Keltonar::Vantrel
