/*
 * Supplies the lookups, path building and error texts that the header's reading templates rest on.
 * A lookup yields a member's value together with its key, from which a child reader with a longer
 * path is made. When a value has the wrong type, that path and a short description of the value go
 * into the JsonError thrown. Readers only point into the document and never change it.
 */
#include "platform/Serialization/JsonReader.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Handles ASCII only and ignores the locale, so bytes of multi-byte UTF-8 characters are compared
// exactly.
char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

// A short description of a value for error messages.
std::string Describe(const Json& value) {
    constexpr std::size_t kMaxShown = 40;
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: {
            // The replace handler matters because dump throws on invalid UTF-8 by default, which
            // would hide the error being reported. The dumped text includes its quotes and
            // escapes, and these count towards the limit.
            const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (text.size() <= kMaxShown) return "string " + text;
            return "string " + text.substr(0, kMaxShown) + "...";
        }
        // Numbers end up here and are shown as JSON writes them.
        default:
            return value.dump();
    }
}

}  // namespace

// Stores the address of value, not a copy.
JsonReader::JsonReader(const Json& value, std::string path) : _value(&value), _path(std::move(path)) {}

bool JsonReader::Has(std::string_view key) const {
    return FindMember(key).has_value();
}

const Json* JsonReader::Find(std::string_view key) const {
    const std::optional<Member> member = FindMember(key);
    return member ? member->value : nullptr;
}

std::vector<std::string> JsonReader::keys() const {
    RequireObject();
    std::vector<std::string> result;
    result.reserve(_value->size());
    for (auto it = _value->begin(); it != _value->end(); ++it)
        result.push_back(it.key());
    return result;
}

// An exact match wins even when it comes later, so the loop can't stop at the first inexact one.
// With {"Time": 1, "time": 2}, "time" finds 2 and "TIME" finds 1. The key returned is the
// document's own spelling, which error paths then show.
std::optional<JsonReader::Member> JsonReader::FindMember(std::string_view key) const {
    RequireObject();
    std::optional<Member> caseInsensitive;
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        const std::string& name = it.key();
        if (name == key) return Member{&name, &it.value()};
        if (!caseInsensitive && EqualsIgnoringCase(name, key)) caseInsensitive = Member{&name, &it.value()};
    }
    return caseInsensitive;
}

std::string JsonReader::KeyPath(std::string_view key) const {
    // Members of the root get no leading dot: "song", then "song.notes".
    if (_path.empty()) return std::string(key);
    return fmt::format("{}.{}", _path, key);
}

// At the root this gives "[3]", below it "notes[3]".
std::string JsonReader::IndexPath(std::size_t index) const {
    return fmt::format("{}[{}]", _path, index);
}

// A string where a number belongs at song.bpm reads: JSON at 'song.bpm': expected a number, found
// string "fast".
void JsonReader::ThrowExpected(std::string_view expected) const {
    throw JsonError::At(_path, fmt::format("expected {}, found {}", expected, Describe(*_value)));
}

void JsonReader::RequireObject() const {
    if (!_value->is_object()) ThrowExpected("an object");
}

void JsonReader::RequireArray() const {
    if (!_value->is_array()) ThrowExpected("an array");
}

// bits includes the sign bit, which the caller adds to the type's digits: 31 + 1 for int32_t.
std::string JsonReader::IntegerName(bool isSigned, int bits) {
    return isSigned ? fmt::format("a {}-bit integer", bits) : fmt::format("an unsigned {}-bit integer", bits);
}

float JsonReader::NarrowToFloat(double value) {
    // Converting a double beyond float's range is undefined, so round as IEEE does: up to halfway to the next
    // power of two gives the largest float, beyond that infinity.
    constexpr double kLargest = std::numeric_limits<float>::max();
    using Limits = std::numeric_limits<float>;
    // For float this is 2^128 - 2^103, midway between the largest float, 2^128 - 2^104, and 2^128.
    const double halfway =
        std::ldexp(1.0, Limits::max_exponent) - std::ldexp(1.0, Limits::max_exponent - Limits::digits - 1);
    const double magnitude = std::fabs(value);
    // NaN needs its own test, as its comparisons are false and it would otherwise come out as
    // infinity.
    if (std::isnan(value) || magnitude <= kLargest) return static_cast<float>(value);
    // Exactly halfway goes to infinity, as ties round to even. The sign is put back afterwards.
    const float rounded = magnitude < halfway ? Limits::max() : Limits::infinity();
    return value < 0 ? -rounded : rounded;
}

}  // namespace engine
