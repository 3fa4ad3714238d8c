/*
 * Shared helpers for reading references and for reporting enum numbers outside their named values.
 */
#include "profile/Config/ModelJson.h"

#include <fmt/format.h>

#include "platform/Log/Debug.h"

namespace LiveContent {

// The member keeps its capital letter: "Rewards" is read from "refRewards", unlike the camelCase
// keys of plain fields.
std::string ModelJson::ReferenceKey(std::string_view member) {
    return fmt::format("{}{}", ReferencePrefix, member);
}

void ModelJson::ReadReference(const engine::JsonReader& reader, std::string_view member, std::string& id) {
    reader.Read(ReferenceKey(member), id);
}

void ModelJson::ReadReferences(const engine::JsonReader& reader, std::string_view member,
                               std::vector<std::string>& ids) {
    reader.Read(ReferenceKey(member), ids);
}

// Only logs; storing the fallback is left to the caller.
void ModelJson::WarnUnknownEnum(const engine::JsonReader& reader, std::string_view key,
                                std::string_view enumName, int64_t value, int64_t fallback) {
    engine::Debug::LogWarningFormat("[DataEditor] {}: {} is not a {} value; using {}", reader.KeyPath(key),
                                    value, enumName, fallback);
}

// Never returns normally. For value 7 and enum name "HitAccuracy" the error reads "7 is not a
// HitAccuracy value", tied to the path of the key.
void ModelJson::ThrowUnknownEnum(const engine::JsonReader& reader, std::string_view key,
                                 std::string_view enumName, int64_t value) {
    throw engine::JsonError::At(reader.KeyPath(key), fmt::format("{} is not a {} value", value, enumName));
}

}  // namespace LiveContent
