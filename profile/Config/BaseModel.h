#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"

namespace LiveContent {

class ReferenceCheck;

// Every live-content record. References between records name their targets by the service id, never by
// the game's own "id" values. Records are made by the content loader and read-only for the game.
class BaseModel {
public:
    // The key of the service id in content documents.
    static constexpr const char* ServiceIdKey = "uid";

    virtual ~BaseModel() = default;

    std::string ServiceId;

    virtual void FromJson(const engine::JsonReader& reader);
    // Reports each stored reference to check; records without references report nothing.
    virtual void CheckReferences(ReferenceCheck& check) const;
};

}  // namespace LiveContent
