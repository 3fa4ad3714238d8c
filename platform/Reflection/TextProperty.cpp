/*
 * Keeps one list of text properties, filled by Add and searched by both Find overloads. A lookup
 * by type follows registered bases; a lookup by component falls back to the matchers when that
 * chain gives nothing.
 */
#include "platform/Reflection/TextProperty.h"

#include <memory>
#include <vector>

namespace engine {

namespace {

// Registration order is kept so that the fallback lookup is predictable. Entries are never removed, so
// the pointers handed out stay valid.
std::vector<std::unique_ptr<TextProperty>>& Properties() {
    static std::vector<std::unique_ptr<TextProperty>> properties;
    return properties;
}

}  // namespace

void TextProperty::Add(const TypeInfo& type, Getter getter, Setter setter, Matcher matcher) {
    for (auto& existing : Properties()) {
        // Replacing the functions inside the existing object lets pointers from earlier Find calls
        // see the new ones.
        if (existing->_type != &type) continue;
        existing->_getter = std::move(getter);
        existing->_setter = std::move(setter);
        existing->_matcher = std::move(matcher);
        return;
    }
    Properties().push_back(std::unique_ptr<TextProperty>(
        new TextProperty(type, std::move(getter), std::move(setter), std::move(matcher))));
}

const TextProperty* TextProperty::Find(const TypeInfo& type) {
    // The type chain is the outer loop, so the nearest base wins whatever the order of
    // registration.
    for (const TypeInfo* each = &type; each; each = each->base()) {
        for (const auto& property : Properties()) {
            if (property->_type == each) return property.get();
        }
    }
    return nullptr;
}

const TextProperty* TextProperty::Find(const Component& component) {
    const TypeInfo& type = TypeRegistry::TypeOf(typeid(component));
    if (const TextProperty* found = Find(type)) return found;
    // The matcher's dynamic_cast recognises bases the registry was never told of.
    for (const auto& property : Properties()) {
        if (property->_matcher(component)) return property.get();
    }
    return nullptr;
}

}  // namespace engine
