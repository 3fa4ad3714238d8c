/*
 * Checks the culture-independent parsing of integers, floating-point numbers and bools. The Try
 * forms return false on bad text, while the throwing forms separate malformed text from a value
 * out of range. Tables of text and expected value drive the int and float tests through one
 * generic case type, and the remaining tests cover rounding, range limits and exception types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/Util/FormatException.h"
#include "platform/Util/OverflowException.h"
#include "platform/Util/Parse.h"

namespace {

using engine::Parse;

template <typename T>
struct ParseCase {
    const char* text;
    // Empty means the text must be rejected.
    std::optional<T> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the text of a failing
// case instead of its raw bytes.
template <typename T>
void PrintTo(const ParseCase<T>& c, std::ostream* os) {
    *os << "\"" << c.text << "\"";
}

class ParseIntTest : public ::testing::TestWithParam<ParseCase<int32_t>> {};

TEST_P(ParseIntTest, ParsesInvariantIntegers) {
    const auto& c = GetParam();
    // A value no case expects, so the check shows that the result is written in both outcomes: the
    // number on success, 0 on failure.
    int32_t result = 99;
    EXPECT_EQ(Parse::TryParseInt(c.text, result), c.expected.has_value());
    EXPECT_EQ(result, c.expected.value_or(0));
}

// White space is accepted around the number but not inside it, and leading zeros do not mean
// octal. Both ends of the 32-bit range parse, and one step past either end fails instead of
// wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntTest,
    ::testing::Values(ParseCase<int32_t>{"42", 42}, ParseCase<int32_t>{"  -17\t\n", -17},
                      ParseCase<int32_t>{"+5", 5}, ParseCase<int32_t>{"007", 7}, ParseCase<int32_t>{"-0", 0},
                      ParseCase<int32_t>{"2147483647", 2147483647},
                      ParseCase<int32_t>{"-2147483648", std::numeric_limits<int32_t>::min()},
                      ParseCase<int32_t>{"2147483648", std::nullopt},
                      ParseCase<int32_t>{"-2147483649", std::nullopt}, ParseCase<int32_t>{"", std::nullopt},
                      ParseCase<int32_t>{"   ", std::nullopt}, ParseCase<int32_t>{"-", std::nullopt},
                      ParseCase<int32_t>{"1.0", std::nullopt}, ParseCase<int32_t>{"1,000", std::nullopt},
                      ParseCase<int32_t>{"- 1", std::nullopt}, ParseCase<int32_t>{"1 2", std::nullopt},
                      ParseCase<int32_t>{"0x10", std::nullopt}, ParseCase<int32_t>{"++1", std::nullopt},
                      ParseCase<int32_t>{"12a", std::nullopt}));

class ParseFloatTest : public ::testing::TestWithParam<ParseCase<float>> {};

TEST_P(ParseFloatTest, ParsesInvariantFloats) {
    const auto& c = GetParam();
    float result = 99.0f;
    EXPECT_EQ(Parse::TryParseFloat(c.text, result), c.expected.has_value());
    // Compared exactly, without a tolerance, so the parse must give the same float as the
    // compiler's literal.
    EXPECT_EQ(result, c.expected.value_or(0.0f));
}

// Out-of-range floats succeed, unlike integers: 1e39 lies above the largest float, about 3.4e38,
// and becomes infinity, while 1e-50 lies below the smallest denormal and becomes 0. Infinity is
// accepted as a full word in either case shown, but "inf" is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFloatTest,
    ::testing::Values(ParseCase<float>{"4", 4.0f}, ParseCase<float>{" 1.5 ", 1.5f},
                      ParseCase<float>{"-.5", -0.5f}, ParseCase<float>{"+2.", 2.0f},
                      ParseCase<float>{"1e3", 1000.0f}, ParseCase<float>{"2.5E-2", 0.025f},
                      ParseCase<float>{"1E+2", 100.0f}, ParseCase<float>{"0.1", 0.1f},
                      ParseCase<float>{"1e39", std::numeric_limits<float>::infinity()},
                      ParseCase<float>{"-1e39", -std::numeric_limits<float>::infinity()},
                      ParseCase<float>{"1e-50", 0.0f},
                      ParseCase<float>{"infinity", std::numeric_limits<float>::infinity()},
                      ParseCase<float>{"-Infinity", -std::numeric_limits<float>::infinity()},
                      ParseCase<float>{"", std::nullopt}, ParseCase<float>{".", std::nullopt},
                      ParseCase<float>{"1e", std::nullopt}, ParseCase<float>{"1e+", std::nullopt},
                      ParseCase<float>{"e5", std::nullopt}, ParseCase<float>{"1,5", std::nullopt},
                      ParseCase<float>{"1,000.5", std::nullopt}, ParseCase<float>{"0x1p3", std::nullopt},
                      ParseCase<float>{"1.5f", std::nullopt}, ParseCase<float>{"inf", std::nullopt},
                      ParseCase<float>{"1..2", std::nullopt}));

TEST(ParseTest, FloatsAreCorrectlyRoundedForTheirType) {
    double wide = 0;
    float narrow = 0;
    ASSERT_TRUE(Parse::TryParseDouble("0.1", wide));
    EXPECT_EQ(wide, 0.1);
    // Halfway between two floats after a detour through double would round differently.
    ASSERT_TRUE(Parse::TryParseFloat("1.00000005960464477539062500000001", narrow));
    // The text lies just above 1 + 2^-24, the midpoint between 1 and the next float, so it must
    // round up. A double would drop the final digits, leaving an exact tie that rounds to even,
    // which is 1.
    EXPECT_EQ(narrow, 1.00000012f);
    ASSERT_TRUE(Parse::TryParseDouble("1e400", wide));
    EXPECT_TRUE(std::isinf(wide));
    ASSERT_TRUE(Parse::TryParseDouble("4.9406564584124654e-324", wide));
    EXPECT_EQ(wide, std::numeric_limits<double>::denorm_min());
    ASSERT_TRUE(Parse::TryParseDouble(" NaN ", wide));
    EXPECT_TRUE(std::isnan(wide));
    ASSERT_TRUE(Parse::TryParseDouble("-0", wide));
    // -0.0 compares equal to 0.0, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(wide));
    // The exponent itself does not fit in 64 bits, yet the outcome must be infinity, not a failure
    // or a wrapped exponent.
    ASSERT_TRUE(Parse::TryParseDouble("1e99999999999999999999", wide));
    EXPECT_TRUE(std::isinf(wide));
}

TEST(ParseTest, Int64Range) {
    int64_t result = 0;
    EXPECT_TRUE(Parse::TryParseInt64("-9223372036854775808", result));
    EXPECT_EQ(result, std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(Parse::TryParseInt64("9223372036854775807", result));
    EXPECT_FALSE(Parse::TryParseInt64("9223372036854775808", result));
    // The failed parse has replaced the maximum stored by the call before it.
    EXPECT_EQ(result, 0);
}

TEST(ParseTest, Bools) {
    bool result = false;
    EXPECT_TRUE(Parse::TryParseBool("True", result));
    EXPECT_TRUE(result);
    EXPECT_TRUE(Parse::TryParseBool("  fALSE \n", result));
    EXPECT_FALSE(result);
    EXPECT_FALSE(Parse::TryParseBool("yes", result));
    EXPECT_FALSE(Parse::TryParseBool("1", result));
    EXPECT_FALSE(Parse::TryParseBool("tru e", result));
}

TEST(ParseTest, ThrowingFormsTellFormatFromOverflow) {
    EXPECT_EQ(Parse::Int(" 12 "), 12);
    EXPECT_EQ(Parse::Int64("-5"), -5);
    EXPECT_EQ(Parse::Float("2.5"), 2.5f);
    EXPECT_EQ(Parse::Double("1e-3"), 0.001);
    EXPECT_TRUE(Parse::Bool("TRUE"));

    EXPECT_THROW(Parse::Int("2147483648"), engine::OverflowException);
    // Too large even for 64 bits, and still an overflow. Callers may also catch it as
    // std::out_of_range.
    EXPECT_THROW(Parse::Int("99999999999999999999"), std::out_of_range);
    // The trailing x makes this a format error, so the whole text has to be examined before an
    // overflow is reported.
    EXPECT_THROW(Parse::Int("99999999999999999999x"), engine::FormatException)
        << "bad text wins over overflow";
    EXPECT_THROW(Parse::Float("abc"), engine::FormatException);
    EXPECT_THROW(Parse::Bool("maybe"), std::invalid_argument);
    // Catches by hand, since EXPECT_THROW would not give access to the message, which must quote
    // the rejected text.
    try {
        Parse::Int("12abc");
        FAIL() << "expected an exception";
    } catch (const engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("'12abc'"), std::string::npos) << e.what();
    }
}

}  // namespace
