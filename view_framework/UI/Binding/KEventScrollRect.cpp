/*
 * Passes scroll movements to the inherited dispatch, from Awake until OnDestroy.
 */
#include "view_framework/UI/Binding/KEventScrollRect.h"

#include "platform/Core/GameObject.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void KEventScrollRect::Awake() {
    KEventBindingBase::Awake();
    _control = EngineExtension::GetOrAddComponent<engine::ui::ScrollRect>(gameObject());
    _control->onValueChanged += {this, &KEventScrollRect::OnValueChanged};
}

void KEventScrollRect::OnDestroy() {
    // Removal names the same object and method as the subscription, so other listeners on the view
    // stay.
    if (_control) _control->onValueChanged -= {this, &KEventScrollRect::OnValueChanged};
}

void KEventScrollRect::OnValueChanged(engine::Vector2 position) {
    // The payload holds the whole Vector2, both axes together.
    DispatchEventWithValue(position);
}

}  // namespace Keltonar::Vantrel
