#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/VisualState.h"
#include "view_framework/UI/KView/KViewLayer.h"

namespace Keltonar::Vantrel {

// The backdrop of a layer: visible while the layer shows a view; a tap may hide the top view.
class KLayerFade : public engine::Behaviour {
public:
    engine::Ref<KViewLayer> targetLayer;
    // State 1 when visible, 0 when not; without one the backdrop's own object is switched.
    engine::Ref<engine::ui::VisualState> visualState;
    bool tapToClose = true;

    // An editor step: a backdrop without a target takes the nearest layer among its parents.
    void OnValidate();
    void UpdateVisibility();
    void OnTapToClose();
    engine::ui::Button* button() const { return _button.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDetailChanged(KViewLayer::DetailPtr previous, KViewLayer::DetailPtr current);

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<KViewLayer> _listenedLayer;
};

}  // namespace Keltonar::Vantrel
