#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonTypes.h"
#include "platform/Serialization/JsonWriter.h"

namespace engine {

// The object serialiser: JSON text to and from records (types with FromJson/ToJson members) and the value
// types JsonReader and JsonWriter know. Key matching, defaults and type rules are JsonReader's.
//
// Text that is empty or only white space reads as JSON null, as "no object": a record keeps its defaults,
// a std::shared_ptr or std::optional result is empty.
class JsonSerializer {
public:
    // The deepest nesting of arrays and objects a document may have. Values are copied and written out
    // recursively, so an unbounded depth would overflow the stack; deeper text is refused.
    static constexpr std::size_t kMaxDepth = 512;

    // Throws JsonError with line, column and byte offset when text is not valid JSON or is nested deeper
    // than kMaxDepth.
    static Json Parse(std::string_view text);
    // Compact, or indented by two spaces when pretty; invalid UTF-8 in strings is written as U+FFFD.
    static std::string Dump(const Json& value, bool pretty = false);

    // A new T read from text; throws JsonError.
    template <typename T>
    static T FromJson(std::string_view text) {
        T value{};
        FromJsonOverwrite(text, value);
        return value;
    }

    // Like FromJson, but reports failure through the result and error instead of throwing; out changes only
    // on success. Logs nothing.
    template <typename T>
    static bool TryFromJson(std::string_view text, T& out, std::string* error = nullptr) {
        try {
            out = FromJson<T>(text);
            return true;
        } catch (const std::exception& exception) {
            if (error) *error = exception.what();
        } catch (...) {
            if (error) *error = "unknown exception while reading JSON";
        }
        return false;
    }

    // Fills an existing object: keys the text lacks keep the object's current values. Throws JsonError;
    // fields read before a failing one keep their new values.
    template <typename T>
    static void FromJsonOverwrite(std::string_view text, T& object) {
        const Json document = Parse(text);
        JsonReader(document).ReadValue(object);
    }

    template <typename T>
    static std::string ToJson(const T& value, bool pretty = false) {
        return Dump(JsonWriter::ToValue(value), pretty);
    }
};

}  // namespace engine
