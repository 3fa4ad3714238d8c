/*
 * Forwards a dropdown's selection to the inherited dispatch while the subscription made in Awake
 * lasts.
 */
#include "view_framework/UI/Binding/KEventDropdown.h"

#include "platform/Core/GameObject.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void KEventDropdown::Awake() {
    KEventBindingBase::Awake();
    _control = EngineExtension::GetOrAddComponent<engine::ui::Dropdown>(gameObject());
    _control->onValueChanged += {this, &KEventDropdown::OnValueChanged};
}

void KEventDropdown::OnDestroy() {
    // The handle is empty if Awake never ran or the dropdown was destroyed first.
    if (_control) _control->onValueChanged -= {this, &KEventDropdown::OnValueChanged};
}

void KEventDropdown::OnValueChanged(int32_t index) {
    // The payload holds an int32_t, which receivers must expect.
    DispatchEventWithValue(index);
}

}  // namespace Keltonar::Vantrel
