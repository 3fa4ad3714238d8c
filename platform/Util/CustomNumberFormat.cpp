#include "platform/Util/CustomNumberFormat.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

bool IsPerMille(std::string_view format, std::size_t at) {
    return format.substr(at, kPerMille.size()) == kPerMille;
}

// Skips a quoted string or an escaped character that starts with c (already consumed at i - 1).
bool SkipLiteral(std::string_view format, std::size_t& i, char c) {
    if (c == '\'' || c == '"') {
        while (i < format.size() && format[i++] != c) {
        }
        return true;
    }
    if (c == '\\') {
        if (i < format.size()) ++i;
        return true;
    }
    return false;
}

// Where the wanted section (0 positive, 1 negative, 2 zero) starts; 0 when it is missing or empty.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i++];
        if (SkipLiteral(format, i, c)) continue;
        switch (c) {
            case ';':
                if (--section != 0) break;
                return i < format.size() && format[i] != ';' ? i : 0;
            default:
                break;
        }
    }
    return 0;
}

// What one section asks for, in placeholder counts.
struct SectionLayout {
    int digitCount = 0;
    int decimalPos = -1;
    int firstZero = std::numeric_limits<int>::max();
    int lastZero = 0;
    bool scientific = false;
    bool groups = false;
    int scaleAdjust = 0;
};

SectionLayout ScanSection(std::string_view format, std::size_t start) {
    SectionLayout layout;
    int commaPos = -1;
    int commaCount = 0;
    std::size_t i = start;
    while (i < format.size() && format[i] != ';') {
        const char c = format[i++];
        if (SkipLiteral(format, i, c)) continue;
        switch (c) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                if (layout.firstZero == std::numeric_limits<int>::max()) layout.firstZero = layout.digitCount;
                layout.lastZero = ++layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
                break;
            case ',':
                // Consecutive commas right before the decimal point scale; commas between digits group.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (commaPos >= 0) {
                        if (commaPos == layout.digitCount) {
                            ++commaCount;
                            break;
                        }
                        layout.groups = true;
                    }
                    commaPos = layout.digitCount;
                    commaCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case 'E':
            case 'e':
                if ((i < format.size() && format[i] == '0') ||
                    (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') &&
                     format[i + 1] == '0')) {
                    while (++i < format.size() && format[i] == '0') {
                    }
                    layout.scientific = true;
                }
                break;
            default:
                if (IsPerMille(format, i - 1)) {
                    layout.scaleAdjust += 3;
                    i += kPerMille.size() - 1;
                }
                break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (commaPos >= 0) {
        if (commaPos == layout.decimalPos)
            layout.scaleAdjust -= commaCount * 3;
        else
            layout.groups = true;
    }
    return layout;
}

void AppendExponent(std::string& out, int exponent, char symbol, int minDigits, bool positiveSign) {
    out += symbol;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string digits = std::to_string(exponent);
    out.append(static_cast<std::size_t>(std::max(0, minDigits - static_cast<int>(digits.size()))), '0');
    out += digits;
}

}  // namespace

std::string CustomNumberFormat::Apply(DecimalNumber number, std::string_view format) {
    std::size_t section = FindSection(format, number.isZero() ? 2 : number.negative() ? 1 : 0);
    SectionLayout layout;
    while (true) {
        layout = ScanSection(format, section);
        if (number.isZero()) break;
        number.AddToScale(layout.scaleAdjust);
        number.RoundAt(layout.scientific ? layout.digitCount
                                         : number.scale() + layout.digitCount - layout.decimalPos);
        // A value that rounds to zero takes the zero section when there is one.
        const std::size_t zeroSection = number.isZero() ? FindSection(format, 2) : section;
        if (zeroSection == section) break;
        section = zeroSection;
    }

    // Integer positions, counted down to 0 at the decimal point, at or below which '0' placeholders print
    // zeros; fraction positions (negative) above which they do.
    const int firstZero = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    const int lastZero = layout.lastZero > layout.decimalPos ? layout.decimalPos - layout.lastZero : 0;
    int digitPos = layout.scientific ? layout.decimalPos : std::max(number.scale(), layout.decimalPos);
    // Integer digits beyond the placeholders (> 0) print at the first one; missing ones (< 0) are skipped.
    int adjust = layout.scientific ? 0 : number.scale() - layout.decimalPos;
    bool scientific = layout.scientific;
    bool decimalWritten = false;
    int next = 0;

    std::string out;
    // A negative section shows the number without its sign.
    if (number.negative() && section == 0) out += '-';
    auto appendDigit = [&](char digit) {
        out += digit;
        if (layout.groups && digitPos > 1 && (digitPos - 1) % 3 == 0) out += ',';
    };

    std::size_t i = section;
    while (i < format.size() && format[i] != ';') {
        const char c = format[i++];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; adjust > 0; --adjust, --digitPos)
                appendDigit(next < number.digitCount() ? number.DigitAt(next++) : '0');
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = '\0';
                if (adjust < 0) {
                    ++adjust;
                    digit = digitPos <= firstZero ? '0' : '\0';
                } else if (next < number.digitCount()) {
                    digit = number.DigitAt(next++);
                } else {
                    digit = digitPos > lastZero ? '0' : '\0';
                }
                if (digit != '\0') appendDigit(digit);
                --digitPos;
                break;
            }
            case '.':
                if (digitPos != 0 || decimalWritten) break;
                if (lastZero < 0 || (layout.decimalPos < layout.digitCount && next < number.digitCount())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != c)
                    out += format[i++];
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) out += format[i++];
                break;
            case 'E':
            case 'e': {
                if (!scientific) {
                    out += c;
                    if (i < format.size() && (format[i] == '+' || format[i] == '-')) out += format[i++];
                    while (i < format.size() && format[i] == '0')
                        out += format[i++];
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (i < format.size() && format[i] == '0') {
                    ++minDigits;
                } else if (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') &&
                           format[i + 1] == '0') {
                    positiveSign = format[i] == '+';
                } else {
                    out += c;
                    break;
                }
                while (++i < format.size() && format[i] == '0')
                    ++minDigits;
                const int exponent = number.isZero() ? 0 : number.scale() - layout.decimalPos;
                AppendExponent(out, exponent, c, std::min(minDigits, 10), positiveSign);
                scientific = false;
                break;
            }
            default:
                if (IsPerMille(format, i - 1)) {
                    out += kPerMille;
                    i += kPerMille.size() - 1;
                } else {
                    out += c;
                }
                break;
        }
    }
    return out;
}

}  // namespace engine
