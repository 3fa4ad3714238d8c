#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace Sorvane::Profile {

// The base of every stored entry that has an id (file key "id").
class DataWithId {
public:
    DataWithId() = default;
    explicit DataWithId(std::string id) : Id(std::move(id)) {}
    virtual ~DataWithId() = default;

    void FromJson(const engine::JsonReader& reader) { reader.Read("id", Id); }
    void ToJson(engine::JsonWriter& writer) const { writer.Write("id", Id); }

    std::string Id;
};

}  // namespace Sorvane::Profile
