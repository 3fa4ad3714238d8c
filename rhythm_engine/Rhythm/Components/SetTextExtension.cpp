/*
 * Finds the text property of a component's kind once and reuses it for every later component of
 * that kind. SetText and CVCText both go through Get, so they share one cache.
 */
#include "rhythm_engine/Rhythm/Components/SetTextExtension.h"

#include "platform/Log/Debug.h"
#include "platform/Reflection/TypeRegistry.h"

namespace Rhythm {

std::unordered_map<const engine::TypeInfo*, const engine::TextProperty*>& SetTextExtension::cache() {
    // Built on first use, so callers don't depend on the order of static initialisation.
    static std::unordered_map<const engine::TypeInfo*, const engine::TextProperty*> map;
    return map;
}

const engine::TextProperty* SetTextExtension::Get(const engine::Component& component) {
    // Applied to a reference, typeid gives the object's runtime class, so derived kinds get their
    // own entries.
    const engine::TypeInfo* type = &engine::TypeRegistry::TypeOf(typeid(component));
    auto& kinds = cache();
    const auto found = kinds.find(type);
    if (found != kinds.end()) return found->second;
    const engine::TextProperty* property = engine::TextProperty::Find(component);
    kinds.emplace(type, property);
    return property;
}

void SetTextExtension::SetText(engine::Component* component, const std::string& text) {
    if (!component) {
        engine::Debug::LogError("[SetTextExtension] Text component is missing");
        return;
    }
    if (const engine::TextProperty* property = Get(*component)) property->Set(*component, text);
}

}  // namespace Rhythm
