#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Analytics/EventParam.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// The parameters one event is declared to carry. The checks run on the main thread only.
class EventQuality {
public:
    std::string eventName;
    std::vector<EventParam> lstParam;

    // The declared parameters without repeated names (the first stays), in declaration order; built on
    // first use.
    const std::vector<EventParam>& DicParam() const;
    // Logs every difference between the declaration and the event as one once-warning.
    void ValidateParams(const std::string& name, const QTXDictionary& parameters) const;

    // Whether the value has the type; an unknown type warns once and fails.
    static bool IsValidType(const engine::Payload& value, ParamType type);
    // The value's type as the services name it ("String", "Int32", "Single"...); "null" for no value.
    static std::string TypeName(const engine::Payload& value);

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("eventName", eventName);
        reader.Read("lstParam", lstParam);
        _dicParam.reset();
    }

private:
    mutable std::optional<std::vector<EventParam>> _dicParam;
};

}  // namespace QTX
