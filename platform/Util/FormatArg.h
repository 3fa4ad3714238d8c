#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format string: an integer (keeping its width, for hexadecimal), a float, a
// double, a bool, a character, text, or any object with a ToString(). Text is referenced, not copied, so an
// argument lives only as long as the call it is made for.
class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        FormatArg(T value)  // NOLINT: implicit, built from the arguments of Format::String
        : _value(Integer{std::is_signed_v<T> ? static_cast<int64_t>(value) : 0,
                         std::is_signed_v<T> ? 0 : static_cast<uint64_t>(value), std::is_signed_v<T>,
                         static_cast<int>(sizeof(T) * 8)}) {}
    FormatArg(bool value) : _value(value) {}                                  // NOLINT
    FormatArg(char value) : _value(std::string(1, value)) {}                  // NOLINT
    FormatArg(float value) : _value(value) {}                                 // NOLINT
    FormatArg(double value) : _value(value) {}                                // NOLINT
    FormatArg(const char* value) : _value(std::string_view(value)) {}         // NOLINT
    FormatArg(std::string_view value) : _value(value) {}                      // NOLINT
    FormatArg(const std::string& value) : _value(std::string_view(value)) {}  // NOLINT
    template <HasToString T>
    FormatArg(const T& value) : _value(std::string(value.ToString())) {}  // NOLINT

    // The argument as text. Numbers apply the format (empty: their default form); bools, text and objects
    // ignore it, as non-formattable values do in .NET.
    std::string ToString(std::string_view format) const;

private:
    struct Integer {
        int64_t signedValue;
        uint64_t unsignedValue;
        bool isSigned;
        int bits;
    };

    std::variant<Integer, bool, float, double, std::string_view, std::string> _value;
};

}  // namespace engine
