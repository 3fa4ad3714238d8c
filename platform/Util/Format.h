#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Util/FormatArg.h"

namespace engine {

// .NET-compatible number and composite formatting in the invariant culture ('.' decimal point, ',' groups,
// "Infinity", "-Infinity", "NaN"). Bad formats throw FormatException.
//
// Standard formats: C, D, E, F, G, N, P, R, X (either case) with an optional precision of up to two digits;
// an empty format is G. Anything else is a custom pattern (see CustomNumberFormat).
//
// Digits and rounding. The default form (G, R, ToString) is the shortest text that reads back as the same
// value, switching to E notation as .NET Core 3.0+ does: from 1E+15 (1E+07 for a float) and below 1E-05.
// The fixed-decimal formats F, N, P and C round those shortest digits half away from zero, so 1234.5 "N0" is
// "1,235", 0.125 "F2" is "0.13" and 1.005 "F2" is "1.01" whatever the binary value's exact expansion; digits
// beyond the shortest ones print as zeros. (.NET Core 3.0+ instead rounds the exact binary value, ties to
// even: "1,234", "0.12", "1.00"; .NET Framework and Mono round 15 significant digits half away from zero,
// which gives the results here except beyond 15 digits.) G and E with a precision round the exact value to
// that many significant digits, as .NET Core 3.0+ does, so "G17" round-trips a double. Custom patterns round
// 15 significant digits (7 for a float) half away from zero, as every .NET does. Integers are exact and round
// half away from zero. A negative floating-point value that rounds to zero keeps its sign ("-0.00").
class Format {
public:
    static std::string Number(double value, std::string_view format);
    static std::string Number(float value, std::string_view format);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string Number(T value, std::string_view format) {
        using Unsigned = std::make_unsigned_t<T>;
        const auto bits = static_cast<Unsigned>(value);
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) return Integer(static_cast<Unsigned>(Unsigned(0) - bits), true, bits, format);
        }
        return Integer(bits, false, bits, format);
    }

    // The default text of a value, as .NET's ToString() gives it.
    static std::string ToString(double value);
    static std::string ToString(float value);
    static std::string ToString(bool value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string ToString(T value) { return Number(value, {}); }

    // A .NET composite format string: "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
    template <typename... Args>
    static std::string String(std::string_view composite, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return Composite(composite, list);
    }
    static std::string Composite(std::string_view composite, std::span<const FormatArg> args);

private:
    // twosComplement is the value's bits at its own width, for hexadecimal.
    static std::string Integer(uint64_t magnitude, bool negative, uint64_t twosComplement,
                               std::string_view format);
};

}  // namespace engine
