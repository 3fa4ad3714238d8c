#pragma once

#include <string>
#include <utility>

#include "app/Play/PlayError.h"
#include "platform/Serialization/JsonTypes.h"

namespace app {

// Reads the fields of one entry of a script file, failing with a PlayError that names where the entry
// stands ("<file>: entry N").
class JsonEntryReader {
public:
    JsonEntryReader(const engine::Json& entry, std::string where) : _entry(entry), _where(std::move(where)) {}

    [[noreturn]] void Fail(const std::string& reason) const { throw PlayError(_where + ": " + reason); }

    // The field, or null when the entry has none.
    const engine::Json* Find(const char* key) const {
        const auto found = _entry.find(key);
        return found == _entry.end() ? nullptr : &*found;
    }

    // A field that must be there and be a string.
    std::string Text(const char* key) const {
        const auto* value = Find(key);
        if (!value) Fail(std::string("has no \"") + key + "\"");
        if (!value->is_string()) Fail(std::string("\"") + key + "\" is not a string");
        return value->get<std::string>();
    }

private:
    const engine::Json& _entry;
    std::string _where;
};

}  // namespace app
