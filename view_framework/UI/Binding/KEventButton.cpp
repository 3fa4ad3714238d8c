/*
 * Connects a button's click to the inherited dispatch, from Awake until OnDestroy.
 */
#include "view_framework/UI/Binding/KEventButton.h"

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void KEventButton::Awake() {
    // The base Awake is hidden by this override, so its name check must be called explicitly.
    KEventBindingBase::Awake();
    _control = EngineExtension::GetOrAddComponent<engine::ui::Button>(gameObject());
    _control->onClick += {this, &KEventButton::OnClick};
}

void KEventButton::OnDestroy() {
    if (_control) _control->onClick -= {this, &KEventButton::OnClick};
}

void KEventButton::OnClick() {
    // Returning here gives a click its own warning and avoids a second one from the base.
    if (eventName.empty()) {
        engine::Debug::LogWarning("Cannot dispatch click event with empty name from " + gameObject()->name());
        return;
    }
    DispatchEvent();
}

}  // namespace Keltonar::Vantrel
