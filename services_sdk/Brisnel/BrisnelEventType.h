#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/EventNameAttribute.h"

namespace QTX {

// The description of one event class that reflection would give: its full name, its base class, its
// event-name attribute, its fields in declaration order and its named validation methods. Event classes keep
// one as a function-local static and hand it out from BrisnelEvent::GetType.
class BrisnelEventType {
public:
    using EventMethod = std::function<void(const BrisnelEvent&, const engine::Payload&)>;

    explicit BrisnelEventType(std::string fullName, const BrisnelEventType* base = nullptr);

    BrisnelEventType& EventName(std::string name);

    // A data member as a field; attributes in the order they would be written on it.
    template <typename E, typename V>
    BrisnelEventType& Field(std::string name, V E::*member, BrisnelField::Attributes attributes = {}) {
        return AddField(std::move(name), member, std::move(attributes), true);
    }
    // A private data member: a field of this class's events, but not of the classes derived from it.
    template <typename E, typename V>
    BrisnelEventType& PrivateField(std::string name, V E::*member, BrisnelField::Attributes attributes = {}) {
        return AddField(std::move(name), member, std::move(attributes), false);
    }
    // A method that DynamicValidateAttribute can name: called with the field's value, it throws to refuse it.
    BrisnelEventType& Method(std::string name, EventMethod method);

    const std::string& fullName() const { return _fullName; }
    // The full name's last part.
    std::string name() const;
    const BrisnelEventType* base() const { return _base; }
    // This class's event name attribute, else the nearest base's; null when none has one.
    const EventNameAttribute* eventName() const;
    // Fields of the bases first (without their private ones), then the class's own, each in declaration
    // order.
    std::vector<const BrisnelField*> Fields() const;
    // A method declared on this very class; null when none has the name.
    const EventMethod* FindMethod(const std::string& name) const;

private:
    template <typename E, typename V>
    BrisnelEventType& AddField(std::string name, V E::*member, BrisnelField::Attributes attributes,
                               bool inherited) {
        _fields.emplace_back(
            std::move(name),
            [member](const BrisnelEvent& event) {
                return BrisnelField::ToPayload(static_cast<const E&>(event).*member);
            },
            std::move(attributes), inherited);
        return *this;
    }
    // This class's fields, and those of its bases that it inherits.
    void AppendFields(std::vector<const BrisnelField*>& fields, bool ownClass) const;

    std::string _fullName;
    const BrisnelEventType* _base;
    std::unique_ptr<EventNameAttribute> _eventName;
    std::vector<BrisnelField> _fields;
    std::vector<std::pair<std::string, EventMethod>> _methods;
};

}  // namespace QTX
