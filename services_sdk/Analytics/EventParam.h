/*
 * Describes one parameter by name, type and whether it may be absent. EventQuality reports a wrong
 * type even when the parameter is optional.
 */
#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Analytics/ParamType.h"

namespace QTX {

// One declared parameter of an event.
struct EventParam {
    std::string paramName;
    ParamType type = ParamType::String;
    bool isOptional = false;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("paramName", paramName);
        reader.Read("type", type);
        reader.Read("isOptional", isOptional);
    }
};

}  // namespace QTX
