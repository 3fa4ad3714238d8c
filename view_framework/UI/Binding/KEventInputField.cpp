/*
 * Forwards finished text edits to the inherited dispatch, subscribing in Awake and unsubscribing
 * in OnDestroy.
 */
#include "view_framework/UI/Binding/KEventInputField.h"

#include "platform/Core/GameObject.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void KEventInputField::Awake() {
    KEventBindingBase::Awake();
    _control = EngineExtension::GetOrAddComponent<engine::ui::InputField>(gameObject());
    _control->onEndEdit += {this, &KEventInputField::OnEndEdit};
}

void KEventInputField::OnDestroy() {
    if (_control) _control->onEndEdit -= {this, &KEventInputField::OnEndEdit};
}

void KEventInputField::OnEndEdit(const std::string& text) {
    // The template takes its argument by value, so the payload owns a copy of the text and does
    // not depend on the caller's string.
    DispatchEventWithValue(text);
}

}  // namespace Keltonar::Vantrel
