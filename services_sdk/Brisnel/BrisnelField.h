#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

class BrisnelEvent;

// One field of an event class: its name, how to read it from an event, and its attributes in order.
class BrisnelField {
public:
    using Getter = std::function<engine::Payload(const BrisnelEvent&)>;
    using Attributes = std::vector<std::shared_ptr<const BrisnelEventAttribute>>;

    BrisnelField(std::string name, Getter getter, Attributes attributes, bool inherited = true)
        : _name(std::move(name)),
          _getter(std::move(getter)),
          _attributes(std::move(attributes)),
          _inherited(inherited) {}

    const std::string& name() const { return _name; }
    // False for a private member, which classes derived from its own do not see.
    bool inherited() const { return _inherited; }
    const Attributes& attributes() const { return _attributes; }
    engine::Payload GetValue(const BrisnelEvent& event) const { return _getter(event); }

    // The first attribute of that kind, or null.
    template <typename A>
    const A* Get() const {
        for (const auto& attribute : _attributes) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        }
        return nullptr;
    }
    // Every attribute of that kind, in order.
    template <typename A>
    std::vector<const A*> GetAll() const {
        std::vector<const A*> found;
        for (const auto& attribute : _attributes) {
            if (const auto* match = dynamic_cast<const A*>(attribute.get())) found.push_back(match);
        }
        return found;
    }

    // A field value as the parameter value: an empty optional or a null pointer is none.
    template <typename V>
    static engine::Payload ToPayload(const V& value) {
        if constexpr (requires {
                          value.has_value();
                          *value;
                      }) {
            if (!value.has_value()) return {};
            return engine::Payload(*value);
        } else {
            return engine::Payload(value);
        }
    }

private:
    std::string _name;
    Getter _getter;
    Attributes _attributes;
    bool _inherited;
};

}  // namespace QTX
