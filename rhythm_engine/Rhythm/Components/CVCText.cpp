#include "rhythm_engine/Rhythm/Components/CVCText.h"

#include "platform/Reflection/TypeRegistry.h"

std::unordered_map<const engine::TypeInfo*, const engine::TextProperty*>& CVCText::typeMap() {
    static std::unordered_map<const engine::TypeInfo*, const engine::TextProperty*> map;
    return map;
}

const engine::TextProperty* CVCText::GetTextProperty(const engine::Component* component) {
    if (!component) return nullptr;
    const engine::TypeInfo* type = &engine::TypeRegistry::TypeOf(typeid(*component));
    auto& cache = typeMap();
    const auto found = cache.find(type);
    if (found != cache.end()) return found->second;
    const engine::TextProperty* property = engine::TextProperty::Find(*component);
    cache.emplace(type, property);
    return property;
}

void CVCText::Refresh() {
    engine::Component* target = targetText.get();
    if (!target) return;
    if (!_cProp) _cProp = GetTextProperty(target);
    if (_cProp) _text = _cProp->Get(*target);
}

void CVCText::SetText(const std::string& value) {
    _text = value;
    engine::Component* target = targetText.get();
    if (target && _cProp) _cProp->Set(*target, value);
}
