/*
 * Passes slider changes to the inherited dispatch, from Awake until OnDestroy.
 */
#include "view_framework/UI/Binding/KEventSlider.h"

#include "platform/Core/GameObject.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void KEventSlider::Awake() {
    KEventBindingBase::Awake();
    _control = EngineExtension::GetOrAddComponent<engine::ui::Slider>(gameObject());
    _control->onValueChanged += {this, &KEventSlider::OnValueChanged};
}

void KEventSlider::OnDestroy() {
    // The slider may already be destroyed at this point, which leaves the handle empty.
    if (_control) _control->onValueChanged -= {this, &KEventSlider::OnValueChanged};
}

void KEventSlider::OnValueChanged(float value) {
    // The payload holds a float, passed on without rounding or scaling.
    DispatchEventWithValue(value);
}

}  // namespace Keltonar::Vantrel
