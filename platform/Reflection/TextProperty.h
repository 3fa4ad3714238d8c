#pragma once

#include <functional>
#include <string>

#include "platform/Core/Component.h"
#include "platform/Reflection/TypeInfo.h"
#include "platform/Reflection/TypeRegistry.h"

namespace engine {

// The "text" property of a kind of component: how to read and write the text a component shows, so that
// code bound to "some text component" can drive labels, input fields and kinds added later alike.
class TextProperty {
public:
    using Getter = std::function<std::string(const Component&)>;
    using Setter = std::function<void(Component&, const std::string&)>;

    // Declares T's text property; registering T again replaces it. Register at program load.
    template <class T>
    static void Register(std::function<std::string(const T&)> getter,
                         std::function<void(T&, const std::string&)> setter) {
        static_assert(std::is_base_of_v<Component, T>, "a text property belongs to a component kind");
        Add(
            TypeOf<T>(),
            [get = std::move(getter)](const Component& c) { return get(static_cast<const T&>(c)); },
            [set = std::move(setter)](Component& c, const std::string& text) {
                set(static_cast<T&>(c), text);
            },
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }

    // The kind's own property, else the nearest one of its registered bases; null when there is none.
    static const TextProperty* Find(const TypeInfo& type);
    // The property of the component's actual kind through its registered bases, else that of the first
    // registered kind the component derives from.
    static const TextProperty* Find(const Component& component);

    // The component must be of the kind (or derive from the kind) this property was found for.
    std::string Get(const Component& component) const { return _getter(component); }
    void Set(Component& component, const std::string& text) const { _setter(component, text); }
    const TypeInfo& declaringType() const { return *_type; }

private:
    using Matcher = std::function<bool(const Component&)>;

    TextProperty(const TypeInfo& type, Getter getter, Setter setter, Matcher matcher)
        : _type(&type),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _matcher(std::move(matcher)) {}

    static void Add(const TypeInfo& type, Getter getter, Setter setter, Matcher matcher);

    const TypeInfo* _type;
    Getter _getter;
    Setter _setter;
    Matcher _matcher;
};

}  // namespace engine
