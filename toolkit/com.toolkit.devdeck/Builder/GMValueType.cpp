/*
 * Converts the values of panel members between text, typed payloads and JSON. One shared instance
 * per kind is built on first use, and the conversions switch on that kind. Convert ties the text
 * side together: it compares a payload's type with that of Zero and, when they differ, writes the
 * payload with Text and reads it back with Parse. Number text that does not fit raises the
 * engine's format or overflow exceptions, while a JSON misfit raises std::invalid_argument, so a
 * caller has to catch by the route it takes.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMValueType.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/Util/Format.h"
#include "platform/Util/FormatException.h"
#include "platform/Util/OverflowException.h"
#include "platform/Util/Parse.h"

namespace Toolkit::DevDeck2 {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Reads the text as 64 bits first and narrows only after the range test, so a number too big for T
// is reported instead of wrapped: "200" for SByte is above 127 and throws, where a bare cast would
// give -56.
template <typename T>
T SignedInRange(std::string_view text, std::string_view typeName) {
    const int64_t value = engine::Parse::Int64(text);
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw engine::OverflowException(
            fmt::format("Value was either too large or too small for an {}.", typeName));
    return static_cast<T>(value);
}

// Unsigned text: optional white space and '+', decimal digits; a minus sign is only accepted for zero.
uint64_t ParseUnsigned(std::string_view text, std::string_view typeName, uint64_t max) {
    std::string_view digits = text;
    // For text that is all white space the search returns npos; clamping it to the size keeps
    // remove_prefix within the view and leaves it empty, which is refused below as a bad format.
    digits.remove_prefix(std::min(digits.find_first_not_of(kWhiteSpace), digits.size()));
    const auto last = digits.find_last_not_of(kWhiteSpace);
    digits = last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    const auto badFormat = [&text] {
        return engine::FormatException(
            fmt::format("The input string '{}' was not in a correct format.", text));
    };
    // One sign has been removed by now, so a lone "+", a second sign, inner spaces as in "1 2" and
    // a decimal point all fail here.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) throw badFormat();
    const auto overflow = [typeName] {
        return engine::OverflowException(
            fmt::format("Value was either too large or too small for a {}.", typeName));
    };
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The error code has to be tested as well as max, because from_chars leaves value at 0 when
    // the digits exceed 64 bits. With max 255, "300" parses well and is caught by the second test.
    if (error == std::errc::result_out_of_range || value > max) throw overflow();
    if (error != std::errc() || end != digits.data() + digits.size()) throw badFormat();
    // The sign is judged after parsing, so "-0" gives 0 while "-5" counts as an overflow and not
    // as a format error.
    if (negative && value != 0) throw overflow();
    return value;
}

// The cast decides the type the payload holds; without it each unsigned kind would carry a
// uint64_t and no longer match its own Zero in Convert.
template <typename T>
engine::Payload Unsigned(std::string_view text, std::string_view typeName) {
    return static_cast<T>(ParseUnsigned(text, typeName, std::numeric_limits<T>::max()));
}

// The payload must already hold exactly T. Byte-sized integers become JSON numbers too, so a Byte
// of 65 is stored as 65 and not as a character.
template <typename T>
nlohmann::ordered_json Number(const engine::Payload& value) {
    return value.Get<T>();
}

// Accepts whole JSON numbers only and checks them against T before narrowing. The JSON library
// keeps signed and unsigned integers apart, and each is read in its own 64-bit form, so a UInt64
// above the int64_t maximum survives.
template <typename T>
engine::Payload FromJsonNumber(const nlohmann::ordered_json& value, std::string_view typeName) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            // The limit is widened to uint64_t so that both sides are unsigned: 300 for Byte is
            // compared with 255 and refused.
            if (number > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                throw std::invalid_argument(fmt::format("{} does not fit {}", value.dump(), typeName));
            return static_cast<T>(number);
        }
        // Negative numbers from parsed JSON text arrive here, since the parser stores non-negative
        // whole numbers as unsigned. So -5 is refused for UInt16 and accepted for Int16.
        const auto number = value.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (number < 0)
                throw std::invalid_argument(fmt::format("{} does not fit {}", value.dump(), typeName));
        } else {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
                throw std::invalid_argument(fmt::format("{} does not fit {}", value.dump(), typeName));
        }
        return static_cast<T>(number);
    }
    // Floating-point numbers end here even when their fraction is zero: 3.0 is refused for Int32,
    // as are strings and null.
    throw std::invalid_argument(fmt::format("{} is not a whole number for {}", value.dump(), typeName));
}

}  // namespace

// The array is indexed by the enum's value, so its order must match the declaration of Kind; a new
// kind needs its entry at the same position. Equality compares addresses, so types must be passed
// by reference: a copy would equal none of these instances.
const GMValueType& GMValueType::Get(Kind kind) {
    static const std::array<GMValueType, 12> types{
        GMValueType(Kind::Bool),   GMValueType(Kind::SByte),  GMValueType(Kind::Int16),
        GMValueType(Kind::Int32),  GMValueType(Kind::Int64),  GMValueType(Kind::Byte),
        GMValueType(Kind::UInt16), GMValueType(Kind::UInt32), GMValueType(Kind::UInt64),
        GMValueType(Kind::Single), GMValueType(Kind::Double), GMValueType(Kind::String)};
    return types[static_cast<size_t>(kind)];
}

std::string_view GMValueType::name() const {
    switch (_kind) {
        case Kind::Bool:
            return "Boolean";
        case Kind::SByte:
            return "SByte";
        case Kind::Int16:
            return "Int16";
        case Kind::Int32:
            return "Int32";
        case Kind::Int64:
            return "Int64";
        case Kind::Byte:
            return "Byte";
        case Kind::UInt16:
            return "UInt16";
        case Kind::UInt32:
            return "UInt32";
        case Kind::UInt64:
            return "UInt64";
        case Kind::Single:
            return "Single";
        case Kind::Double:
            return "Double";
        case Kind::String:
            return "String";
    }
    return "";
}

engine::Payload GMValueType::Parse(std::string_view text) const {
    switch (_kind) {
        case Kind::Bool: {
            bool value = false;
            if (!engine::Parse::TryParseBool(text, value))
                throw engine::FormatException(
                    fmt::format("String '{}' was not recognized as a valid Boolean.", text));
            return value;
        }
        case Kind::SByte:
            return SignedInRange<int8_t>(text, name());
        case Kind::Int16:
            return SignedInRange<int16_t>(text, name());
        case Kind::Int32:
            return engine::Parse::Int(text);
        case Kind::Int64:
            return engine::Parse::Int64(text);
        case Kind::Byte:
            return Unsigned<uint8_t>(text, name());
        case Kind::UInt16:
            return Unsigned<uint16_t>(text, name());
        case Kind::UInt32:
            return Unsigned<uint32_t>(text, name());
        case Kind::UInt64:
            return Unsigned<uint64_t>(text, name());
        case Kind::Single:
            return engine::Parse::Float(text);
        case Kind::Double:
            return engine::Parse::Double(text);
        case Kind::String:
            return std::string(text);
    }
    // Reached only by a kind outside the enum, as every listed one returns above.
    return {};
}

// The empty payload is answered first, before its type is looked at. An int32_t 100 for Single
// goes through "100" and comes back as a float; an int32_t 300 for Byte goes through "300" and
// throws the overflow exception from Parse.
engine::Payload GMValueType::Convert(const engine::Payload& value) const {
    engine::Payload zero = Zero();
    if (value.empty()) return zero;
    if (!value.isObject() && value.type()->typeIndex() == zero.type()->typeIndex()) return value;
    return Parse(Text(value));
}

// Each literal has the exact C++ type of its kind, because Convert reads that type from the
// result. A plain 0 for SByte would hold an int, and int8_t values would stop matching.
engine::Payload GMValueType::Zero() const {
    switch (_kind) {
        case Kind::Bool:
            return false;
        case Kind::SByte:
            return int8_t{0};
        case Kind::Int16:
            return int16_t{0};
        case Kind::Int32:
            return int32_t{0};
        case Kind::Int64:
            return int64_t{0};
        case Kind::Byte:
            return uint8_t{0};
        case Kind::UInt16:
            return uint16_t{0};
        case Kind::UInt32:
            return uint32_t{0};
        case Kind::UInt64:
            return uint64_t{0};
        case Kind::Single:
            return 0.0f;
        case Kind::Double:
            return 0.0;
        case Kind::String:
            return std::string();
    }
    return {};
}

// Bools and floating-point values use the engine's formatter, the rest the payload's own text.
// Convert feeds the result to Parse, so the two must agree on the format.
std::string GMValueType::Text(const engine::Payload& value) {
    if (value.Is<bool>()) return engine::Format::ToString(value.Get<bool>());
    if (value.Is<float>()) return engine::Format::ToString(value.Get<float>());
    if (value.Is<double>()) return engine::Format::ToString(value.Get<double>());
    return value.ToString();
}

// Expects a payload of this very type, as Parse, Convert and Zero return; it does no conversion
// between kinds.
nlohmann::ordered_json GMValueType::ToJson(const engine::Payload& value) const {
    switch (_kind) {
        case Kind::Bool:
            return value.Get<bool>();
        case Kind::SByte:
            return Number<int8_t>(value);
        case Kind::Int16:
            return Number<int16_t>(value);
        case Kind::Int32:
            return Number<int32_t>(value);
        case Kind::Int64:
            return Number<int64_t>(value);
        case Kind::Byte:
            return Number<uint8_t>(value);
        case Kind::UInt16:
            return Number<uint16_t>(value);
        case Kind::UInt32:
            return Number<uint32_t>(value);
        case Kind::UInt64:
            return Number<uint64_t>(value);
        case Kind::Single:
            // The float's shortest text, so 0.1f is stored as 0.1 rather than as its double expansion.
            return engine::Parse::Double(engine::Format::ToString(value.Get<float>()));
        case Kind::Double:
            return Number<double>(value);
        case Kind::String:
            return value.Get<std::string>();
    }
    return nullptr;
}

// The JSON type must match the kind, with no detour through text: the string "5" is refused for
// Int32, and the number 1 for Bool.
engine::Payload GMValueType::FromJson(const nlohmann::ordered_json& value) const {
    switch (_kind) {
        case Kind::Bool:
            if (!value.is_boolean())
                throw std::invalid_argument(fmt::format("{} is not a Boolean", value.dump()));
            return value.get<bool>();
        case Kind::SByte:
            return FromJsonNumber<int8_t>(value, name());
        case Kind::Int16:
            return FromJsonNumber<int16_t>(value, name());
        case Kind::Int32:
            return FromJsonNumber<int32_t>(value, name());
        case Kind::Int64:
            return FromJsonNumber<int64_t>(value, name());
        case Kind::Byte:
            return FromJsonNumber<uint8_t>(value, name());
        case Kind::UInt16:
            return FromJsonNumber<uint16_t>(value, name());
        case Kind::UInt32:
            return FromJsonNumber<uint32_t>(value, name());
        case Kind::UInt64:
            return FromJsonNumber<uint64_t>(value, name());
        case Kind::Single:
            // Whole numbers pass here as well, so 3 is read as 3.0f; the integer kinds do not
            // accept the reverse.
            if (!value.is_number())
                throw std::invalid_argument(fmt::format("{} is not a number", value.dump()));
            return value.get<float>();
        case Kind::Double:
            if (!value.is_number())
                throw std::invalid_argument(fmt::format("{} is not a number", value.dump()));
            return value.get<double>();
        case Kind::String:
            if (!value.is_string())
                throw std::invalid_argument(fmt::format("{} is not a String", value.dump()));
            return value.get<std::string>();
    }
    return {};
}

}  // namespace Toolkit::DevDeck2
