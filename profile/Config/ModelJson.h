#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonReader.h"

namespace LiveContent {

// The member readers the records share: enumerations checked against their named values, and references
// stored under the reference prefix followed by the member name.
class ModelJson {
public:
    static constexpr std::string_view ReferencePrefix = "ref";

    // The document key of a reference member, e.g. "refUnlockCost".
    static std::string ReferenceKey(std::string_view member);

    // A value outside the enumeration keeps the field's default, with a warning.
    template <typename E>
    static void ReadEnum(const engine::JsonReader& reader, std::string_view key, std::string_view enumName,
                         E& field) {
        std::underlying_type_t<E> raw{};
        if (!reader.Read(key, raw)) return;
        if (IsDefined(static_cast<E>(raw))) {
            field = static_cast<E>(raw);
            return;
        }
        WarnUnknownEnum(reader, key, enumName, static_cast<int64_t>(raw), static_cast<int64_t>(field));
    }

    // For a member that gives the record its meaning: a value outside the enumeration rejects the record.
    template <typename E>
    static void RequireEnum(const engine::JsonReader& reader, std::string_view key, std::string_view enumName,
                            E& field) {
        std::underlying_type_t<E> raw{};
        if (!reader.Read(key, raw)) return;
        if (!IsDefined(static_cast<E>(raw)))
            ThrowUnknownEnum(reader, key, enumName, static_cast<int64_t>(raw));
        field = static_cast<E>(raw);
    }

    static void ReadReference(const engine::JsonReader& reader, std::string_view member, std::string& id);
    static void ReadReferences(const engine::JsonReader& reader, std::string_view member,
                               std::vector<std::string>& ids);

private:
    static void WarnUnknownEnum(const engine::JsonReader& reader, std::string_view key,
                                std::string_view enumName, int64_t value, int64_t fallback);
    [[noreturn]] static void ThrowUnknownEnum(const engine::JsonReader& reader, std::string_view key,
                                              std::string_view enumName, int64_t value);
};

}  // namespace LiveContent
