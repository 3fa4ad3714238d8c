#include "platform/Util/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/Util/CustomNumberFormat.h"
#include "platform/Util/DecimalNumber.h"
#include "platform/Util/FormatException.h"

namespace engine {
namespace {

enum class Kind { Integer, Single, Double };

struct StandardFormat {
    char symbol;
    // -1 when the format gives none.
    int precision;
};

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A letter with up to two precision digits; anything else is a custom pattern.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{'G', -1};
    if (!IsAsciiLetter(format[0]) || format.size() > 3) return std::nullopt;
    int precision = format.size() == 1 ? -1 : 0;
    for (const char c : format.substr(1)) {
        if (!IsDigit(c)) return std::nullopt;
        precision = precision * 10 + (c - '0');
    }
    return StandardFormat{format[0], precision};
}

[[noreturn]] void ThrowBadSpecifier(std::string_view format) {
    throw FormatException(fmt::format("Format specifier '{}' was invalid for this value.", format));
}

void AppendExponent(std::string& out, int exponent, char symbol, int minDigits) {
    out += symbol;
    out += exponent < 0 ? '-' : '+';
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    out.append(static_cast<std::size_t>(std::max(0, minDigits - static_cast<int>(digits.size()))), '0');
    out += digits;
}

// Integer digits (grouped by three when asked), then exactly `decimals` fraction digits.
std::string Fixed(const DecimalNumber& number, int decimals, bool grouped) {
    std::string integer;
    int next = 0;
    for (int position = number.scale(); position > 0; --position)
        integer += next < number.digitCount() ? number.DigitAt(next++) : '0';
    if (integer.empty()) integer.push_back('0');
    std::string out;
    if (grouped) {
        for (std::size_t i = 0; i < integer.size(); ++i) {
            if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
            out += integer[i];
        }
    } else {
        out = std::move(integer);
    }
    if (decimals <= 0) return out;
    out += '.';
    int position = number.scale();
    for (; decimals > 0 && position < 0; --decimals, ++position)
        out += '0';
    for (; decimals > 0; --decimals)
        out += next < number.digitCount() ? number.DigitAt(next++) : '0';
    return out;
}

// One digit, the point and `digits - 1` more, then a signed exponent of at least three digits.
std::string Scientific(const DecimalNumber& number, int digits, char symbol) {
    std::string out(1, number.isZero() ? '0' : number.DigitAt(0));
    if (digits > 1) {
        out += '.';
        for (int i = 1; i < digits; ++i)
            out += i < number.digitCount() ? number.DigitAt(i) : '0';
    }
    AppendExponent(out, number.isZero() ? 0 : number.scale() - 1, symbol, 3);
    return out;
}

// Plain digits while the number has at most maxDigits integer digits and is at least 1E-05, else E notation.
std::string General(const DecimalNumber& number, int maxDigits, char symbol) {
    int position = number.scale();
    const bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    std::string out;
    int next = 0;
    if (position > 0) {
        for (; position > 0; --position)
            out += next < number.digitCount() ? number.DigitAt(next++) : '0';
    } else {
        out += '0';
    }
    if (next < number.digitCount() || position < 0) {
        out += '.';
        for (; position < 0; ++position)
            out += '0';
        while (next < number.digitCount())
            out += number.DigitAt(next++);
    }
    if (scientific) AppendExponent(out, number.scale() - 1, symbol, 2);
    return out;
}

std::string WithSign(const DecimalNumber& number, std::string body) {
    return number.negative() ? "-" + body : body;
}

// number holds the shortest digits for floating-point kinds and the exact ones for integers; exact is called
// for the significant-digit formats of floating-point values.
template <typename Exact>
std::string FormatStandard(DecimalNumber number, StandardFormat standard, Kind kind, std::string_view format,
                           Exact exact) {
    const bool lower = standard.symbol >= 'a';
    switch (ToUpper(standard.symbol)) {
        case 'C': {
            const int decimals = standard.precision < 0 ? 2 : standard.precision;
            number.RoundAt(number.scale() + decimals);
            const std::string body = "\xC2\xA4" + Fixed(number, decimals, true);
            return number.negative() ? "(" + body + ")" : body;
        }
        case 'D': {
            if (kind != Kind::Integer) ThrowBadSpecifier(format);
            std::string digits = Fixed(number, 0, false);
            if (static_cast<int>(digits.size()) < standard.precision)
                digits.insert(0, static_cast<std::size_t>(standard.precision) - digits.size(), '0');
            return WithSign(number, std::move(digits));
        }
        case 'E': {
            const int digits = (standard.precision < 0 ? 6 : standard.precision) + 1;
            if (kind == Kind::Integer)
                number.RoundAt(digits);
            else
                number = exact(digits);
            return WithSign(number, Scientific(number, digits, lower ? 'e' : 'E'));
        }
        case 'F':
        case 'N': {
            const int decimals = standard.precision < 0 ? 2 : standard.precision;
            number.RoundAt(number.scale() + decimals);
            return WithSign(number, Fixed(number, decimals, ToUpper(standard.symbol) == 'N'));
        }
        case 'P': {
            const int decimals = standard.precision < 0 ? 2 : standard.precision;
            number.AddToScale(2);
            number.RoundAt(number.scale() + decimals);
            return WithSign(number, Fixed(number, decimals, true) + " %");
        }
        case 'R':
            if (kind == Kind::Integer) ThrowBadSpecifier(format);
            return WithSign(number,
                            General(number, std::max(number.digitCount(), kind == Kind::Single ? 7 : 15),
                                    lower ? 'e' : 'E'));
        case 'G': {
            const char symbol = lower ? 'e' : 'E';
            if (standard.precision > 0) {
                if (kind == Kind::Integer)
                    number.RoundAt(standard.precision);
                else
                    number = exact(standard.precision);
                return WithSign(number, General(number, standard.precision, symbol));
            }
            if (kind == Kind::Integer) return WithSign(number, General(number, number.scale(), symbol));
            return WithSign(
                number,
                General(number, std::max(number.digitCount(), kind == Kind::Single ? 7 : 15), symbol));
        }
        default:
            ThrowBadSpecifier(format);
    }
}

template <typename T>
std::string FormatFloating(T value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    constexpr bool single = std::is_same_v<T, float>;
    const auto standard = ParseStandard(format);
    if (!standard)
        return CustomNumberFormat::Apply(DecimalNumber::Significant(value, single ? 7 : 15), format);
    if (ToUpper(standard->symbol) == 'X') ThrowBadSpecifier(format);
    return FormatStandard(DecimalNumber::Shortest(value), *standard, single ? Kind::Single : Kind::Double,
                          format, [value](int digits) { return DecimalNumber::Significant(value, digits); });
}

std::string Hexadecimal(uint64_t bits, int precision, bool lower) {
    std::string digits = lower ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
    if (static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return digits;
}

[[noreturn]] void ThrowBadComposite(std::string_view composite, std::size_t offset,
                                    std::string_view problem) {
    throw FormatException(fmt::format("Input string was not in a correct format: {} at offset {} of \"{}\".",
                                      problem, offset, composite));
}

// Reads decimal digits at i (at least one); limits like .NET's to keep them sane.
int ReadNumber(std::string_view composite, std::size_t& i, std::string_view what) {
    constexpr int kLimit = 1'000'000;
    if (i >= composite.size() || !IsDigit(composite[i]))
        ThrowBadComposite(composite, i, fmt::format("expected the {}", what));
    int value = 0;
    while (i < composite.size() && IsDigit(composite[i])) {
        value = value * 10 + (composite[i++] - '0');
        if (value >= kLimit) ThrowBadComposite(composite, i, fmt::format("the {} is too large", what));
    }
    return value;
}

// Alignment counts characters, not the bytes of their UTF-8 encoding.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void SkipSpaces(std::string_view composite, std::size_t& i) {
    while (i < composite.size() && composite[i] == ' ')
        ++i;
}

}  // namespace

std::string Format::Number(double value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string Format::Number(float value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string Format::Integer(uint64_t magnitude, bool negative, uint64_t twosComplement,
                            std::string_view format) {
    const auto standard = ParseStandard(format);
    const DecimalNumber number = DecimalNumber::Integer(magnitude, negative);
    if (!standard) return CustomNumberFormat::Apply(number, format);
    if (ToUpper(standard->symbol) == 'X')
        return Hexadecimal(twosComplement, standard->precision, standard->symbol == 'x');
    return FormatStandard(number, *standard, Kind::Integer, format, [&number](int) { return number; });
}

std::string Format::ToString(double value) {
    return Number(value, {});
}

std::string Format::ToString(float value) {
    return Number(value, {});
}

std::string Format::ToString(bool value) {
    return value ? "True" : "False";
}

std::string Format::Composite(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < composite.size()) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            ThrowBadComposite(composite, i, "unescaped '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        ++i;
        const int index = ReadNumber(composite, i, "argument index");
        SkipSpaces(composite, i);
        int width = 0;
        bool leftAligned = false;
        if (i < composite.size() && composite[i] == ',') {
            ++i;
            SkipSpaces(composite, i);
            if (i < composite.size() && composite[i] == '-') {
                leftAligned = true;
                ++i;
            }
            width = ReadNumber(composite, i, "alignment");
            SkipSpaces(composite, i);
        }
        std::string itemFormat;
        if (i < composite.size() && composite[i] == ':') {
            ++i;
            while (true) {
                if (i >= composite.size()) ThrowBadComposite(composite, i, "unclosed format item");
                const char f = composite[i];
                const bool doubled = i + 1 < composite.size() && composite[i + 1] == f;
                if (f == '}' && !doubled) break;
                if (f == '{' && !doubled)
                    ThrowBadComposite(composite, i, "unescaped '{' in an item's format");
                itemFormat += f;
                i += (f == '{' || f == '}') ? 2 : 1;
            }
        }
        if (i >= composite.size() || composite[i] != '}') ThrowBadComposite(composite, i, "expected '}'");
        ++i;
        if (static_cast<std::size_t>(index) >= args.size())
            throw FormatException(
                fmt::format("Index (zero based) {} must be less than the size of the argument "
                            "list ({}) in \"{}\".",
                            index, args.size(), composite));

        const std::string text = args[static_cast<std::size_t>(index)].ToString(itemFormat);
        const auto padding = static_cast<std::size_t>(std::max(0, width - CharacterCount(text)));
        if (!leftAligned) out.append(padding, ' ');
        out += text;
        if (leftAligned) out.append(padding, ' ');
    }
    return out;
}

}  // namespace engine
