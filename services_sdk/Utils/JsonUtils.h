#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "services_sdk/Utils/QTXDictionary.h"
#include "services_sdk/Utils/StringBuilder.h"

namespace QTX {

// Writes the SDK's parameter maps as JSON. Only 32-bit integers and 32- and 64-bit floating values are
// numbers; text that already looks like JSON can be inserted raw.
class JsonUtils {
public:
    // "{}" for no map. `format` puts every entry on a line of its own, without indentation.
    static std::string DictionaryToJson(const QTXDictionary* map, bool format, bool checkJsonInString);
    static std::string DictionaryToJson(const QTXDictionary& map, bool format, bool checkJsonInString) {
        return DictionaryToJson(&map, format, checkJsonInString);
    }
    static std::string KeyValueToJson(const std::string& key, const engine::Payload& value);
    // Throws std::invalid_argument on a repeated key.
    static std::string TupleToJson(const std::vector<std::pair<std::string, engine::Payload>>& pairs);
    static bool IsValidDictionaryEntry(const QTXDictionary::Entry& entry);
    static bool IsJsonLikeString(std::string_view text);
    static void AppendEscapeJsonString(StringBuilder& builder, std::string_view text);

private:
    static void AppendDictionaryEntry(StringBuilder& builder, const QTXDictionary::Entry& entry, bool& first,
                                      bool format, bool checkJsonInString);
    static void AppendJsonValue(StringBuilder& builder, const engine::Payload& value, bool format,
                                bool checkJsonInString);
    static void AppendStringValue(StringBuilder& builder, const std::string& value, bool checkJsonInString);
    static bool AppendNumericValue(StringBuilder& builder, const engine::Payload& value);
    static void AppendComplexValue(StringBuilder& builder, const engine::Payload& value, bool format);
    static void GetJsonIListValue(StringBuilder& builder, const std::vector<engine::Payload>& list,
                                  bool format);
    static void AppendListSeparator(StringBuilder& builder, bool first, bool format);
};

}  // namespace QTX
