/*
 * Runs tables of value, format and expected text through Format::Number, with one parameterised
 * suite each for double, float and int64_t, since digits and rounding depend on the type. The
 * double tables are split into standard specifiers, default and non-finite texts, and custom
 * patterns. Separate tests cover hexadecimal width, Format::ToString and the specifiers that must
 * throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/Util/Format.h"
#include "platform/Util/FormatException.h"

namespace {

using engine::Format;

template <typename T>
struct NumberCase {
    T value;
    const char* format;
    const char* expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of NumberCase;
// failures then show the value and its format instead of raw bytes.
template <typename T>
void PrintTo(const NumberCase<T>& c, std::ostream* os) {
    *os << c.value << " \"" << c.format << "\"";
}

class FormatDoubleTest : public ::testing::TestWithParam<NumberCase<double>> {};

TEST_P(FormatDoubleTest, Formats) {
    const auto& c = GetParam();
    EXPECT_EQ(Format::Number(c.value, c.format), c.expected);
}

// A fixed format works from the shortest text that reads back as the same double: 1.005 is stored
// slightly below 1.005, yet F2 gives 1.01. A significant-digit format uses the stored value, and
// 1234.5 with G4, an exact tie, goes to the even 1234. A negative that rounds to zero keeps its
// sign (-0.00), P multiplies by 100, and C puts a negative in parentheses. The currency literals
// are split because a hex escape would otherwise swallow the digits after it.
INSTANTIATE_TEST_SUITE_P(
    Standard, FormatDoubleTest,
    ::testing::Values(
        // Fixed-decimal formats round the shortest digits half away from zero.
        NumberCase<double>{1234.5, "N0", "1,235"}, NumberCase<double>{1234567.891, "N2", "1,234,567.89"},
        NumberCase<double>{-1234.5, "N1", "-1,234.5"}, NumberCase<double>{999.5, "N0", "1,000"},
        NumberCase<double>{1234.0, "N", "1,234.00"}, NumberCase<double>{0.5, "F0", "1"},
        NumberCase<double>{1.5, "F0", "2"}, NumberCase<double>{2.5, "F0", "3"},
        NumberCase<double>{-0.5, "F0", "-1"}, NumberCase<double>{0.125, "F2", "0.13"},
        NumberCase<double>{1.005, "F2", "1.01"}, NumberCase<double>{0.04, "F1", "0.0"},
        NumberCase<double>{12.3456, "F3", "12.346"}, NumberCase<double>{3.0, "F1", "3.0"},
        NumberCase<double>{3.0, "F", "3.00"}, NumberCase<double>{0.0001234, "F6", "0.000123"},
        NumberCase<double>{9.9999, "F2", "10.00"}, NumberCase<double>{1e20, "F0", "100000000000000000000"},
        NumberCase<double>{-0.001, "F2", "-0.00"}, NumberCase<double>{0.256, "P0", "26 %"},
        NumberCase<double>{0.5, "P1", "50.0 %"}, NumberCase<double>{-12.345, "P", "-1,234.50 %"},
        NumberCase<double>{1234.567, "C",
                           "\xC2\xA4"
                           "1,234.57"},
        NumberCase<double>{-1234.567, "C0",
                           "(\xC2\xA4"
                           "1,235)"},
        NumberCase<double>{2.0, "n2", "2.00"},
        // Significant-digit formats round the exact value.
        NumberCase<double>{123.456, "E2", "1.23E+002"}, NumberCase<double>{-0.000123, "e3", "-1.230e-004"},
        NumberCase<double>{0.0, "E", "0.000000E+000"}, NumberCase<double>{1234.5, "G4", "1234"},
        NumberCase<double>{1234.56, "G4", "1235"}, NumberCase<double>{123456.0, "G3", "1.23E+05"},
        NumberCase<double>{0.1, "G17", "0.10000000000000001"}, NumberCase<double>{0.1, "R", "0.1"},
        NumberCase<double>{0.00001234, "g3", "1.23e-05"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The empty format gives the shortest digits that read back as the same value, hence the 17 digits
// of 0.1 + 0.2. Small values turn to an exponent between 0.0001 and 0.00001. At the large end 1e15
// does so, while 1234567890123456, of the same magnitude, is written in full. Infinity and NaN
// ignore the format they are given, and negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Default, FormatDoubleTest,
    ::testing::Values(NumberCase<double>{0.1 + 0.2, "", "0.30000000000000004"},
                      NumberCase<double>{1.0, "", "1"}, NumberCase<double>{-2.5, "", "-2.5"},
                      NumberCase<double>{100.0, "G", "100"},
                      NumberCase<double>{123456789012345.0, "", "123456789012345"},
                      NumberCase<double>{1e15, "", "1E+15"},
                      NumberCase<double>{1234567890123456.0, "", "1234567890123456"},
                      NumberCase<double>{1.5e300, "", "1.5E+300"}, NumberCase<double>{0.0001, "", "0.0001"},
                      NumberCase<double>{0.00001, "", "1E-05"}, NumberCase<double>{-0.0, "", "-0"},
                      NumberCase<double>{std::numeric_limits<double>::infinity(), "F2", "Infinity"},
                      NumberCase<double>{-std::numeric_limits<double>::infinity(), "", "-Infinity"},
                      NumberCase<double>{std::nan(""), "0.0", "NaN"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Commas at the end of the digits scale by a thousand apiece: 1234567 with #,##0,K becomes
// 1234.567 and prints as 1,235K. The section after the first semicolon replaces the minus sign, so
// -5 with 0;(0) gives (5), but an empty one falls back to the first section and -5. Rounding comes
// before the choice of the zero section: -0.001 rounds to 0.0 and prints the third one. A # prints
// nothing for a lone zero digit, so 0.4 gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Custom, FormatDoubleTest,
    ::testing::Values(
        NumberCase<double>{1.25, "0.#", "1.3"}, NumberCase<double>{1.0, "0.#", "1"},
        NumberCase<double>{1.5, "0.#", "1.5"}, NumberCase<double>{999.999, "0.#", "1000"},
        NumberCase<double>{3.14159, "0.##", "3.14"}, NumberCase<double>{2.0, "#0.00", "2.00"},
        NumberCase<double>{0.456, "#0.00", "0.46"}, NumberCase<double>{1234567.0, "#,##0", "1,234,567"},
        NumberCase<double>{12.0, "#,##0", "12"}, NumberCase<double>{1234.5678, "#,#.##", "1,234.57"},
        NumberCase<double>{5.0, "00", "05"}, NumberCase<double>{123.0, "00", "123"},
        NumberCase<double>{0.4, "#", ""}, NumberCase<double>{0.75, "0.0#", "0.75"},
        NumberCase<double>{0.7, "0.0#", "0.7"}, NumberCase<double>{12.0, "#.00", "12.00"},
        NumberCase<double>{0.5, "#.##", ".5"}, NumberCase<double>{1234567.0, "0,,", "1"},
        NumberCase<double>{1234567.0, "#,##0,K", "1,235K"}, NumberCase<double>{0.5, "0%", "50%"},
        NumberCase<double>{0.0123, "0.0\xE2\x80\xB0", "12.3\xE2\x80\xB0"},
        NumberCase<double>{12345.0, "0.00E+00", "1.23E+04"}, NumberCase<double>{0.00012, "0.0e0", "1.2e-4"},
        NumberCase<double>{1.5, "'x'0\\#", "x2#"}, NumberCase<double>{42.0, "[0]", "[42]"},
        NumberCase<double>{-5.0, "0;(0)", "(5)"}, NumberCase<double>{-5.0, "0;", "-5"},
        NumberCase<double>{0.0, "0;(0);zero", "zero"}, NumberCase<double>{-0.001, "0.0;(0.0);zero", "zero"},
        NumberCase<double>{-0.1, "0", "-0"}, NumberCase<double>{0.1 + 0.2, "0.################", "0.3"},
        NumberCase<double>{1.005, "0.00", "1.01"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A float widened to double would print 0.1f as 0.10000000149011612, so the value has to reach
// Format::Number as a float.
class FormatFloatTest : public ::testing::TestWithParam<NumberCase<float>> {};

TEST_P(FormatFloatTest, FormatsWithFloatDigits) {
    const auto& c = GetParam();
    EXPECT_EQ(Format::Number(c.value, c.format), c.expected);
}

// F10 pads the shortest digits of 0.1f with zeros, while G9 shows the stored value, 0.100000001.
// The custom pattern 0 keeps seven significant digits, so 16777216 becomes 16777220, though the
// default text gives the eight digits of 12345678 in full.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFloatTest,
    ::testing::Values(NumberCase<float>{0.1f, "", "0.1"}, NumberCase<float>{0.1f + 0.7f, "", "0.8"},
                      NumberCase<float>{1234567.0f, "", "1234567"}, NumberCase<float>{1e7f, "", "1E+07"},
                      NumberCase<float>{12345678.0f, "", "12345678"},
                      NumberCase<float>{3.4028235e38f, "", "3.4028235E+38"},
                      NumberCase<float>{2.0005f, "F3", "2.001"}, NumberCase<float>{12.3456f, "F2", "12.35"},
                      NumberCase<float>{0.15f, "F1", "0.2"}, NumberCase<float>{0.1f, "F10", "0.1000000000"},
                      NumberCase<float>{16777216.0f, "0", "16777220"}, NumberCase<float>{1.25f, "0.#", "1.3"},
                      NumberCase<float>{0.1f, "G9", "0.100000001"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

class FormatIntegerTest : public ::testing::TestWithParam<NumberCase<int64_t>> {};

TEST_P(FormatIntegerTest, FormatsExactly) {
    const auto& c = GetParam();
    EXPECT_EQ(Format::Number(c.value, c.format), c.expected);
}

// A tie goes away from zero here: 1250 with G2 gives 1.3E+03, where the double 1234.5 with G4 goes
// to the even digit. D pads the digits and leaves the sign outside, so -7 with D3 is -007. K is a
// plain letter in a pattern and scales nothing, so 1500 prints as 1500K. The magnitude of the
// smallest int64_t doesn't fit in an int64_t, so plain negation would overflow on the last row.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatIntegerTest,
    ::testing::Values(NumberCase<int64_t>{7, "D2", "07"}, NumberCase<int64_t>{-7, "D3", "-007"},
                      NumberCase<int64_t>{123, "D2", "123"}, NumberCase<int64_t>{0, "D", "0"},
                      NumberCase<int64_t>{1234567, "N0", "1,234,567"},
                      NumberCase<int64_t>{-1234, "N", "-1,234.00"}, NumberCase<int64_t>{7, "F1", "7.0"},
                      NumberCase<int64_t>{100, "", "100"}, NumberCase<int64_t>{1000000, "G", "1000000"},
                      NumberCase<int64_t>{1250, "G2", "1.3E+03"},
                      NumberCase<int64_t>{12345, "E1", "1.2E+004"}, NumberCase<int64_t>{3, "P0", "300 %"},
                      NumberCase<int64_t>{5, "00", "05"}, NumberCase<int64_t>{1234567, "#,##0", "1,234,567"},
                      NumberCase<int64_t>{1500, "0.#K", "1500K"}, NumberCase<int64_t>{0, "#", ""},
                      NumberCase<int64_t>{0, "0.0;(0.0);none", "none"},
                      NumberCase<int64_t>{-3, "0;neg 0", "neg 3"}, NumberCase<int64_t>{255, "x", "ff"},
                      NumberCase<int64_t>{-1, "X", "FFFFFFFFFFFFFFFF"},
                      NumberCase<int64_t>{std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A negative number is written in two's complement at the width of its own type: -1 as int32_t has
// eight digits, and widening it to 64 bits first would give sixteen.
TEST(FormatNumberTest, HexadecimalUsesTheValuesOwnWidth) {
    EXPECT_EQ(Format::Number(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(Format::Number(int16_t{-2}, "X"), "FFFE");
    EXPECT_EQ(Format::Number(int32_t{233}, "X4"), "00E9");
    // The largest uint64_t fits neither int64_t nor the 53-bit precision of a double, so a detour
    // through either would change the digits.
    EXPECT_EQ(Format::Number(uint64_t{18446744073709551615ull}, "N0"), "18,446,744,073,709,551,615");
}

// No format is given here: a whole float loses its decimal point and a bool becomes a capitalised
// word.
TEST(FormatNumberTest, DefaultTexts) {
    EXPECT_EQ(Format::ToString(true), "True");
    EXPECT_EQ(Format::ToString(false), "False");
    EXPECT_EQ(Format::ToString(4.0f), "4");
    EXPECT_EQ(Format::ToString(0.1), "0.1");
    EXPECT_EQ(Format::ToString(-42), "-42");
}

// D and X are for integers and R is for floating point, so the same letter can be valid or not
// depending on the value's type. A lone unknown letter such as K throws rather than being taken as
// a custom pattern, although 0.#K accepts it as text.
TEST(FormatNumberTest, InvalidSpecifiersThrow) {
    EXPECT_THROW(Format::Number(1.5, "D2"), engine::FormatException);
    EXPECT_THROW(Format::Number(1.5f, "X"), engine::FormatException);
    EXPECT_THROW(Format::Number(15, "R"), engine::FormatException);
    EXPECT_THROW(Format::Number(15, "K"), engine::FormatException);
    // An unknown specifier must be catchable as std::invalid_argument, by code that doesn't know
    // FormatException; EXPECT_THROW accepts derived types too.
    EXPECT_THROW(Format::Number(1.5, "Z2"), std::invalid_argument);
}

}  // namespace
