#include "platform/Util/DecimalNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

template <typename T, typename... Precision>
std::string_view ToScientific(std::array<char, 64>& buffer, T value, Precision... precision) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, precision...);
    if (result.ec != std::errc()) throw std::logic_error("number does not fit the digit buffer");
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

}  // namespace

DecimalNumber DecimalNumber::Shortest(double value) {
    std::array<char, 64> buffer{};
    return FromScientific(ToScientific(buffer, value));
}

DecimalNumber DecimalNumber::Shortest(float value) {
    std::array<char, 64> buffer{};
    return FromScientific(ToScientific(buffer, value));
}

DecimalNumber DecimalNumber::Significant(double value, int digits) {
    std::array<char, 64> buffer{};
    return FromScientific(ToScientific(buffer, value, digits - 1));
}

DecimalNumber DecimalNumber::Significant(float value, int digits) {
    std::array<char, 64> buffer{};
    return FromScientific(ToScientific(buffer, value, digits - 1));
}

DecimalNumber DecimalNumber::Integer(uint64_t magnitude, bool negative) {
    DecimalNumber number;
    number._digits = std::to_string(magnitude);
    number._scale = number.digitCount();
    number._negative = negative && magnitude != 0;
    number.TrimTrailingZeros();
    return number;
}

DecimalNumber DecimalNumber::FromScientific(std::string_view text) {
    DecimalNumber number;
    number._floatingPoint = true;
    std::size_t i = 0;
    if (text[i] == '-') {
        number._negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') number._digits += text[i];
    }
    int exponent = 0;
    const char* begin = text.data() + i + 1;
    if (*begin == '+') ++begin;
    std::from_chars(begin, text.data() + text.size(), exponent);
    number._scale = exponent + 1;
    number.TrimTrailingZeros();
    return number;
}

void DecimalNumber::TrimTrailingZeros() {
    const auto last = _digits.find_last_not_of('0');
    _digits.erase(last == std::string::npos ? 0 : last + 1);
    if (_digits.empty()) _scale = 0;
}

void DecimalNumber::RoundAt(int position) {
    int kept = std::clamp(position, 0, digitCount());
    if (kept == position && DigitAt(kept) >= '5') {
        while (kept > 0 && _digits[kept - 1] == '9')
            --kept;
        if (kept > 0) {
            ++_digits[kept - 1];
        } else {
            ++_scale;
            _digits[0] = '1';
            kept = 1;
        }
    }
    _digits.erase(kept);
    TrimTrailingZeros();
    if (isZero() && !_floatingPoint) _negative = false;
}

}  // namespace engine
