/*
 * Ties a backdrop to one layer: each detail change of the layer leads to a fresh look at its
 * current detail, which sets the backdrop's visibility. Taps on the button hide the layer's last
 * view, and the backdrop then follows through the same event.
 */
#include "view_framework/UI/KView/KLayerFade.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void KLayerFade::OnValidate() {
    if (targetLayer) return;
    engine::Transform* parent = transform()->parent();
    if (parent) targetLayer = parent->gameObject()->GetComponentInParent<KViewLayer>(true);
}

void KLayerFade::Start() {
    _button = EngineExtension::GetOrAddComponent<engine::ui::Button>(gameObject());
    _button->onClick += engine::Delegate<>(this, &KLayerFade::OnTapToClose);
    if (KViewLayer* layer = targetLayer.get()) {
        layer->OnDetailChanged += engine::Delegate<KViewLayer::DetailPtr, KViewLayer::DetailPtr>(
            this, &KLayerFade::OnDetailChanged);
        // The target is public and may change later, so the layer actually listened to is kept for
        // OnDestroy.
        _listenedLayer = layer;
    }
    // The layer may already show a view that was set before this subscription.
    UpdateVisibility();
}

void KLayerFade::OnDestroy() {
    if (KViewLayer* layer = _listenedLayer.get())
        layer->OnDetailChanged -= engine::Delegate<KViewLayer::DetailPtr, KViewLayer::DetailPtr>(
            this, &KLayerFade::OnDetailChanged);
}

void KLayerFade::OnDetailChanged(KViewLayer::DetailPtr /*previous*/, KViewLayer::DetailPtr /*current*/) {
    UpdateVisibility();
}

void KLayerFade::UpdateVisibility() {
    const KViewLayer* layer = targetLayer.get();
    const bool visible = layer && layer->currentDetail;
    if (engine::ui::VisualState* state = visualState.get()) {
        state->setStateIndex(visible ? 1 : 0);
        return;
    }
    gameObject()->SetActive(visible);
}

void KLayerFade::OnTapToClose() {
    KViewLayer* layer = targetLayer.get();
    // A tap with no current view is ignored.
    if (tapToClose && layer && layer->currentDetail) layer->HideLast();
}

}  // namespace Keltonar::Vantrel
