#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A finite number as the number formatters see it: 0.d1 d2 d3 ... x 10^scale, the digits without leading or
// trailing zeros (none at all for zero, whose scale is 0). Floating-point numbers keep their sign at zero, so
// -0.0 and values rounded to zero print as "-0".
class DecimalNumber {
public:
    // The shortest digits that read back as the same value.
    static DecimalNumber Shortest(double value);
    static DecimalNumber Shortest(float value);
    // The exact value correctly rounded to that many significant digits (ties to even).
    static DecimalNumber Significant(double value, int digits);
    static DecimalNumber Significant(float value, int digits);
    static DecimalNumber Integer(uint64_t magnitude, bool negative);

    // Keeps the digits before position (counted from the first digit), rounding half away from zero on
    // these decimal digits. A number that rounds to nothing becomes zero.
    void RoundAt(int position);
    void AddToScale(int delta) { _scale += delta; }

    const std::string& digits() const { return _digits; }
    int digitCount() const { return static_cast<int>(_digits.size()); }
    // The digit at index, or '\0' past the last one.
    char DigitAt(int index) const { return index < digitCount() ? _digits[index] : '\0'; }
    int scale() const { return _scale; }
    bool negative() const { return _negative; }
    bool isZero() const { return _digits.empty(); }
    bool isFloatingPoint() const { return _floatingPoint; }

private:
    // Reads the "[-]d[.ddd]e[+-]xx" text of std::to_chars' scientific form.
    static DecimalNumber FromScientific(std::string_view text);
    void TrimTrailingZeros();

    std::string _digits;
    int _scale = 0;
    bool _negative = false;
    bool _floatingPoint = false;
};

}  // namespace engine
