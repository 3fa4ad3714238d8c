/*
 * Passes toggle changes to the inherited dispatch, from Awake until OnDestroy.
 */
#include "view_framework/UI/Binding/KEventToggle.h"

#include "platform/Core/GameObject.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void KEventToggle::Awake() {
    KEventBindingBase::Awake();
    _control = EngineExtension::GetOrAddComponent<engine::ui::Toggle>(gameObject());
    _control->onValueChanged += {this, &KEventToggle::OnValueChanged};
}

void KEventToggle::OnDestroy() {
    // Skipped when no toggle was taken or it is already gone.
    if (_control) _control->onValueChanged -= {this, &KEventToggle::OnValueChanged};
}

void KEventToggle::OnValueChanged(bool value) {
    // Both switching on and switching off send the same event; receivers tell them apart by the
    // bool payload.
    DispatchEventWithValue(value);
}

}  // namespace Keltonar::Vantrel
