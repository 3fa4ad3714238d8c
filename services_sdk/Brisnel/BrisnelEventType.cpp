#include "services_sdk/Brisnel/BrisnelEventType.h"

#include <algorithm>

namespace QTX {

BrisnelEventType::BrisnelEventType(std::string fullName, const BrisnelEventType* base)
    : _fullName(std::move(fullName)), _base(base) {}

BrisnelEventType& BrisnelEventType::EventName(std::string name) {
    _eventName = std::make_unique<EventNameAttribute>(std::move(name));
    return *this;
}

BrisnelEventType& BrisnelEventType::Method(std::string name, EventMethod method) {
    _methods.emplace_back(std::move(name), std::move(method));
    return *this;
}

std::string BrisnelEventType::name() const {
    const size_t separator = _fullName.find_last_of(".+");
    return separator == std::string::npos ? _fullName : _fullName.substr(separator + 1);
}

const EventNameAttribute* BrisnelEventType::eventName() const {
    for (const auto* type = this; type; type = type->_base) {
        if (type->_eventName) return type->_eventName.get();
    }
    return nullptr;
}

std::vector<const BrisnelField*> BrisnelEventType::Fields() const {
    std::vector<const BrisnelField*> fields;
    AppendFields(fields, true);
    return fields;
}

void BrisnelEventType::AppendFields(std::vector<const BrisnelField*>& fields, bool ownClass) const {
    if (_base) _base->AppendFields(fields, false);
    for (const auto& field : _fields) {
        if (ownClass || field.inherited()) fields.push_back(&field);
    }
}

const BrisnelEventType::EventMethod* BrisnelEventType::FindMethod(const std::string& name) const {
    const auto found = std::find_if(_methods.begin(), _methods.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    return found == _methods.end() ? nullptr : &found->second;
}

}  // namespace QTX
