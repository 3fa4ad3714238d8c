#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Util/Parse.h"

namespace GameSettings {

// Reads the remote-configuration document's members. The service holds text only, so a scalar may arrive
// as its text ("true", "3") as well as typed; either form is accepted. Nested records are written over
// their current values instead of being rebuilt, so keys a fetched document lacks keep what they held.
class RemoteConfigValue final {
public:
    // A JSON boolean or the text "true" / "false" in any case.
    static void ReadBool(const engine::JsonReader& reader, std::string_view key, bool& field) {
        const engine::Json* value = reader.Find(key);
        if (!value || value->is_null()) return;
        if (value->is_boolean()) {
            field = value->get<bool>();
            return;
        }
        bool parsed = false;
        if (value->is_string() && engine::Parse::TryParseBool(value->get_ref<const std::string&>(), parsed)) {
            field = parsed;
            return;
        }
        throw engine::JsonError::At(reader.KeyPath(key),
                                    fmt::format("expected a boolean, found {}", value->dump()));
    }

    // A JSON integer or its decimal text, within 32 bits.
    static void ReadInt(const engine::JsonReader& reader, std::string_view key, int32_t& field) {
        const engine::Json* value = reader.Find(key);
        if (!value || value->is_null()) return;
        int32_t parsed = 0;
        if (value->is_string() && engine::Parse::TryParseInt(value->get_ref<const std::string&>(), parsed)) {
            field = parsed;
            return;
        }
        if (value->is_string())
            throw engine::JsonError::At(reader.KeyPath(key),
                                        fmt::format("expected a 32-bit integer, found {}", value->dump()));
        reader.Read(key, field);
    }

    // A nested record, filled in place.
    template <typename T>
    static void ReadOver(const engine::JsonReader& reader, std::string_view key, T& record) {
        const engine::Json* value = reader.Find(key);
        if (!value || value->is_null()) return;
        engine::JsonReader(*value, reader.KeyPath(key)).ReadValue(record);
    }
};

}  // namespace GameSettings
