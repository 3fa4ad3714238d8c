#pragma once

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace Keltonar::Vantrel {

// A typed meta record of the framework profile. Each kind registers with RecordTypes<IUserMetaData>
// (before the profile is read) so a saved profile reads it back as itself.
class IUserMetaData {
public:
    virtual ~IUserMetaData() = default;
    virtual void ToJson(engine::JsonWriter& writer) const = 0;
    virtual void FromJson(const engine::JsonReader& reader) = 0;
};

}  // namespace Keltonar::Vantrel
