#pragma once

#include "platform/UI/Slider.h"
#include "view_framework/UI/Binding/KEventBindingBase.h"

namespace Keltonar::Vantrel {

// Dispatches the slider's new value.
class KEventSlider : public KEventBindingBase {
public:
    void OnValueChanged(float value);

protected:
    // Takes (or adds) its control and listens to it.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Slider> _control;
};

}  // namespace Keltonar::Vantrel
