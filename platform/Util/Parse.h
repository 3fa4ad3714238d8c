#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Invariant-culture number and bool parsing with .NET's rules. White space (space, tab, CR, LF, VT, FF) may
// surround the text. Integers: an optional leading sign and decimal digits; a value out of range fails.
// Floats: an optional sign, digits with an optional '.', an optional exponent (e/E, optional sign, digits),
// or "Infinity" / "NaN" in any case; no group separators. A float too large for its type reads as an
// infinity and one too small as zero, as .NET Core 3.0+ does. Results are correctly rounded.
// The Try forms return false (and set the result to 0 / false) on failure; the others throw
// FormatException for text that is not a number and OverflowException for one out of range.
class Parse {
public:
    static bool TryParseInt(std::string_view text, int32_t& result);
    static bool TryParseInt64(std::string_view text, int64_t& result);
    static bool TryParseFloat(std::string_view text, float& result);
    static bool TryParseDouble(std::string_view text, double& result);
    // "true" or "false" in any case.
    static bool TryParseBool(std::string_view text, bool& result);

    static int32_t Int(std::string_view text);
    static int64_t Int64(std::string_view text);
    static float Float(std::string_view text);
    static double Double(std::string_view text);
    static bool Bool(std::string_view text);
};

}  // namespace engine
