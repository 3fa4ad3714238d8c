#include "rhythm_engine/Rhythm/Components/CVCText.h"

#include "rhythm_engine/Rhythm/Components/SetTextExtension.h"

namespace Rhythm {

const engine::TextProperty* CVCText::GetTextProperty(const engine::Component* component) {
    return component ? SetTextExtension::Get(*component) : nullptr;
}

void CVCText::Refresh() {
    engine::Component* target = targetText.get();
    if (!target) return;
    // Resolved again for a new target: a property only fits the kind it was found for.
    if (!_cProp || _cPropTarget.get() != target) {
        _cProp = GetTextProperty(target);
        _cPropTarget = target;
    }
    if (_cProp) _text = _cProp->Get(*target);
}

void CVCText::SetText(const std::string& value) {
    _text = value;
    engine::Component* target = targetText.get();
    if (target && _cProp && _cPropTarget.get() == target) _cProp->Set(*target, value);
}

}  // namespace Rhythm
