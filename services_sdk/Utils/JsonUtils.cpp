#include "services_sdk/Utils/JsonUtils.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/Util/Format.h"
#include "services_sdk/Utils/QTXPool.h"

namespace QTX {

namespace {

// Quotation mark, reverse solidus and the five short control escapes.
const char* EscapeSequence(char32_t character) {
    switch (character) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

// The length of the UTF-8 sequence starting with lead and its code point; 0 for a byte that starts none.
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80         ? 1
                    : (lead >> 5) == 6  ? 2
                    : (lead >> 4) == 14 ? 3
                    : (lead >> 3) == 30 ? 4
                                        : 0;
    if (length == 0 || at + length > text.size()) return 0;
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 2) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

}  // namespace

std::string JsonUtils::DictionaryToJson(const QTXDictionary* map, bool format, bool checkJsonInString) {
    if (!map) return "{}";
    auto builder = QTXPool::GetStringBuilder(8);
    builder->Append('{');
    bool first = true;
    for (const auto& entry : *map) {
        if (!IsValidDictionaryEntry(entry)) continue;
        AppendDictionaryEntry(*builder, entry, first, format, checkJsonInString);
    }
    if (format) builder->Append('\n');
    builder->Append('}');
    return QTXPool::ReturnString(std::move(builder)).value_or("{}");
}

std::string JsonUtils::KeyValueToJson(const std::string& key, const engine::Payload& value) {
    QTXDictionary map;
    map.Set(key, value);
    return DictionaryToJson(map, false, true);
}

std::string JsonUtils::TupleToJson(const std::vector<std::pair<std::string, engine::Payload>>& pairs) {
    QTXDictionary map;
    for (const auto& [key, value] : pairs) {
        if (!map.Add(key, value))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    return DictionaryToJson(map, false, true);
}

bool JsonUtils::IsValidDictionaryEntry(const QTXDictionary::Entry& entry) {
    return !entry.first.empty();
}

bool JsonUtils::IsJsonLikeString(std::string_view text) {
    if (text.empty()) return false;
    return (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
}

void JsonUtils::AppendEscapeJsonString(StringBuilder& builder, std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(text, at, codePoint);
        if (length == 0) {
            // A stray byte is not a character; it passes unchanged, as the JSON writer replaces it later.
            builder.Append(text[at]);
            ++at;
            continue;
        }
        if (const char* escape = EscapeSequence(codePoint)) {
            builder.Append(escape);
        } else if (codePoint < 32) {
            builder.Append(fmt::format("\\u{:04X}", static_cast<uint32_t>(codePoint)));
        } else if (codePoint > 0xFFFF) {
            // Outside the basic plane: one escape per surrogate half.
            const char32_t offset = codePoint - 0x10000;
            builder.Append(
                fmt::format("\\u{:04X}\\u{:04X}", 0xD800 + (offset >> 10), 0xDC00 + (offset & 0x3FF)));
        } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            builder.Append(fmt::format("\\u{:04X}", static_cast<uint32_t>(codePoint)));
        } else {
            builder.Append(text.substr(at, length));
        }
        at += length;
    }
}

void JsonUtils::AppendDictionaryEntry(StringBuilder& builder, const QTXDictionary::Entry& entry, bool& first,
                                      bool format, bool checkJsonInString) {
    if (first)
        first = false;
    else
        builder.Append(',');
    if (format) builder.Append('\n');
    builder.Append('"');
    AppendEscapeJsonString(builder, entry.first);
    builder.Append("\":");
    AppendJsonValue(builder, entry.second, format, checkJsonInString);
}

void JsonUtils::AppendJsonValue(StringBuilder& builder, const engine::Payload& value, bool format,
                                bool checkJsonInString) {
    if (value.empty()) {
        builder.Append("null");
        return;
    }
    if (value.Is<std::string>()) {
        AppendStringValue(builder, value.Get<std::string>(), checkJsonInString);
        return;
    }
    if (AppendNumericValue(builder, value)) return;
    if (value.Is<bool>()) {
        builder.Append(value.Get<bool>() ? "true" : "false");
        return;
    }
    AppendComplexValue(builder, value, format);
}

void JsonUtils::AppendStringValue(StringBuilder& builder, const std::string& value, bool checkJsonInString) {
    if (checkJsonInString && IsJsonLikeString(value)) {
        builder.Append(value);
        return;
    }
    builder.Append('"');
    AppendEscapeJsonString(builder, value);
    builder.Append('"');
}

bool JsonUtils::AppendNumericValue(StringBuilder& builder, const engine::Payload& value) {
    if (value.Is<int32_t>()) {
        builder.Append(std::to_string(value.Get<int32_t>()));
    } else if (value.Is<float>()) {
        builder.Append(engine::Format::ToString(value.Get<float>()));
    } else if (value.Is<double>()) {
        builder.Append(engine::Format::ToString(value.Get<double>()));
    } else {
        return false;
    }
    return true;
}

void JsonUtils::AppendComplexValue(StringBuilder& builder, const engine::Payload& value, bool format) {
    if (value.Is<std::shared_ptr<QTXDictionary>>()) {
        builder.Append(DictionaryToJson(value.Get<std::shared_ptr<QTXDictionary>>().get(), format, true));
        return;
    }
    if (value.Is<std::shared_ptr<std::vector<engine::Payload>>>()) {
        const auto list = value.Get<std::shared_ptr<std::vector<engine::Payload>>>();
        GetJsonIListValue(builder, list ? *list : std::vector<engine::Payload>{}, format);
        return;
    }
    // Any other value (a 64-bit integer, an unsigned number, a record without persisted fields) has no
    // serialised fields: the record serialiser writes it as an empty object.
    builder.Append("{}");
}

void JsonUtils::GetJsonIListValue(StringBuilder& builder, const std::vector<engine::Payload>& list,
                                  bool format) {
    builder.Append('[');
    bool first = true;
    for (const auto& element : list) {
        AppendListSeparator(builder, first, format);
        first = false;
        AppendJsonValue(builder, element, format, false);
    }
    if (format && !list.empty()) builder.Append('\n');
    builder.Append(']');
}

void JsonUtils::AppendListSeparator(StringBuilder& builder, bool first, bool format) {
    if (!first) builder.Append(',');
    if (format) builder.Append('\n');
}

}  // namespace QTX
