/*
 * Reads numbers and booleans from text through two shared templates, one for integers and one for
 * floating-point values. Both trim white space, take at most one sign and then require the whole
 * remainder to match. The integer path reports a three-way outcome, which the Try methods reduce
 * to a bool and the throwing methods turn into the matching exception. The floating-point path
 * needs just a bool, because a value out of range still succeeds as an infinity or a zero.
 */
#include "platform/Util/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "platform/Util/FormatException.h"
#include "platform/Util/OverflowException.h"

namespace engine {
namespace {

enum class Outcome { Ok, BadFormat, Overflow };

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

// lowerWord must already be in lower case, since only text is folded, and only its ASCII letters.
bool EqualsIgnoreCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) return false;
    }
    return true;
}

// Removes a leading '+' or '-'; true for '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Accumulates an unsigned magnitude against a limit that depends on the sign, and applies the sign
// at the end. On any outcome but Ok the result stays 0.
template <typename T>
Outcome ParseInteger(std::string_view text, T& result) {
    result = 0;
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty()) return Outcome::BadFormat;
    using Unsigned = std::make_unsigned_t<T>;
    // The negative range reaches one further: for int32_t the limit is 2147483648 after a '-' and
    // 2147483647 otherwise.
    const Unsigned limit = negative ? static_cast<Unsigned>(std::numeric_limits<T>::max()) + 1u
                                    : static_cast<Unsigned>(std::numeric_limits<T>::max());
    Unsigned magnitude = 0;
    bool overflow = false;
    for (const char c : text) {
        if (!IsDigit(c)) return Outcome::BadFormat;
        const auto digit = static_cast<Unsigned>(c - '0');
        // Tests before multiplying, so the magnitude itself cannot wrap. With limit 2147483647 and
        // magnitude 214748364, a digit 7 gives (2147483640) / 10 = 214748364 and passes, while a
        // digit 8 gives 214748363 and overflows.
        if (overflow || magnitude > (limit - digit) / 10u) {
            overflow = true;
            // Scanning goes on after an overflow so that a later stray character still makes the
            // text BadFormat: "99999999999x" is malformed, not too large.
            continue;
        }
        magnitude = static_cast<Unsigned>(magnitude * 10u + digit);
    }
    if (overflow) return Outcome::Overflow;
    // Negating in unsigned arithmetic lets the type's minimum through, whose magnitude has no
    // positive signed counterpart.
    result = negative ? static_cast<T>(Unsigned(0) - magnitude) : static_cast<T>(magnitude);
    return Outcome::Ok;
}

// Checks the .NET float syntax and rewrites it in the form std::from_chars reads (no '+', exponent bounded).
template <typename T>
bool ParseFloating(std::string_view text, T& result) {
    result = 0;
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (EqualsIgnoreCase(text, "infinity")) {
        result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    // The sign has been taken off by now, so "-NaN" is accepted and its sign dropped.
    if (EqualsIgnoreCase(text, "nan")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }

    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::string_view integer = text.substr(0, i);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        fraction = text.substr(start, i - start);
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and empty text do not.
    if (integer.empty() && fraction.empty()) return false;
    // The decimal exponent of the first significant digit, to tell an overflow from an underflow.
    const std::size_t firstInteger = integer.find_first_not_of('0');
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    // The value lies below 10 to this power: "0012.5" gives 2, "0.005" gives -2.
    const long long magnitude =
        firstInteger != std::string_view::npos    ? static_cast<long long>(integer.size() - firstInteger)
        : firstFraction != std::string_view::npos ? -static_cast<long long>(firstFraction)
                                                  : 0;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i >= text.size() || !IsDigit(text[i])) return false;
        constexpr long long kBound = 1'000'000;
        // The cap keeps a long run of exponent digits from overflowing the accumulator; the loop
        // still consumes them all, so the end-of-text check below holds.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min(kBound, exponent * 10 + (text[i] - '0'));
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return false;
    // An empty integer part becomes "0" and a bare point is left out: "+.5E3" turns into "0.5e3"
    // and "5." into "5e0".
    const std::string normalized =
        fmt::format("{}{}{}{}e{}", negative ? "-" : "", integer.empty() ? "0" : integer,
                    fraction.empty() ? "" : ".", fraction, exponent);

    T value = 0;
    const auto parsed = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // from_chars leaves the value untouched when out of range, so the direction is worked out
    // here: "1e400" has 1 + 400 > 0 and becomes infinity, "0.001e-400" has -2 - 400 and becomes
    // zero. The sign is kept, so a negative underflow gives -0.
    if (parsed.ec == std::errc::result_out_of_range) {
        const bool overflow = magnitude + exponent > 0;
        value = overflow ? std::numeric_limits<T>::infinity() : T(0);
        value = negative ? -value : value;
    } else if (parsed.ec != std::errc()) {
        return false;
    }
    result = value;
    return true;
}

[[noreturn]] void ThrowBadFormat(std::string_view text) {
    throw FormatException(fmt::format("The input string '{}' was not in a correct format.", text));
}

// Relies on ThrowBadFormat being noreturn, as no return follows the switch. The exceptions quote
// the text as given, untrimmed.
template <typename T>
T ParseIntegerOrThrow(std::string_view text, std::string_view typeName) {
    T result = 0;
    switch (ParseInteger(text, result)) {
        case Outcome::Ok:
            return result;
        case Outcome::Overflow:
            throw OverflowException(
                fmt::format("Value '{}' was either too large or too small for an {}.", text, typeName));
        case Outcome::BadFormat:
            break;
    }
    ThrowBadFormat(text);
}

}  // namespace

bool Parse::TryParseInt(std::string_view text, int32_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}

bool Parse::TryParseInt64(std::string_view text, int64_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}

bool Parse::TryParseFloat(std::string_view text, float& result) {
    return ParseFloating(text, result);
}

bool Parse::TryParseDouble(std::string_view text, double& result) {
    return ParseFloating(text, result);
}

// Does its own trimming because the shared Trim keeps NUL characters; here NULs and white space
// may be mixed in any order.
bool Parse::TryParseBool(std::string_view text, bool& result) {
    result = false;
    // Boolean parsing also ignores NUL characters around the word.
    while (!text.empty() && (IsWhite(text.front()) || text.front() == '\0'))
        text.remove_prefix(1);
    while (!text.empty() && (IsWhite(text.back()) || text.back() == '\0'))
        text.remove_suffix(1);
    if (EqualsIgnoreCase(text, "true")) {
        result = true;
        return true;
    }
    return EqualsIgnoreCase(text, "false");
}

int32_t Parse::Int(std::string_view text) {
    return ParseIntegerOrThrow<int32_t>(text, "Int32");
}

int64_t Parse::Int64(std::string_view text) {
    return ParseIntegerOrThrow<int64_t>(text, "Int64");
}

// Throws for malformed text alone: "1e400" returns infinity here, where Int would throw
// OverflowException for a number too large.
float Parse::Float(std::string_view text) {
    float result = 0;
    if (!TryParseFloat(text, result)) ThrowBadFormat(text);
    return result;
}

double Parse::Double(std::string_view text) {
    double result = 0;
    if (!TryParseDouble(text, result)) ThrowBadFormat(text);
    return result;
}

bool Parse::Bool(std::string_view text) {
    bool result = false;
    if (!TryParseBool(text, result))
        throw FormatException(fmt::format("String '{}' was not recognized as a valid Boolean.", text));
    return result;
}

}  // namespace engine
