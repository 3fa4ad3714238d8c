#pragma once

#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace Keltonar::Vantrel {

// A named integer property of the framework profile. Derived kinds register with
// RecordTypes<UserProp> so a saved profile reads them back as themselves.
class UserProp {
public:
    virtual ~UserProp() = default;

    std::string id;
    std::string type;
    int32_t value = 0;

    virtual void ToJson(engine::JsonWriter& writer) const;
    virtual void FromJson(const engine::JsonReader& reader);
};

}  // namespace Keltonar::Vantrel
