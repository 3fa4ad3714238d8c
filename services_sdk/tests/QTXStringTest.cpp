#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/tests/support/LogCapture.h"
#include "services_sdk/Utils/QTXString.h"
#include "services_sdk/Utils/QTXStringExtension.h"

namespace QTX {
namespace {

struct AppendCase {
    std::string name;
    int32_t capacity;
    std::function<void(QTXString&)> append;
    std::string expected;
};

class QTXStringAppendTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(QTXStringAppendTest, WritesInPlace) {
    QTXString buffer(GetParam().capacity);
    GetParam().append(buffer);
    EXPECT_EQ(buffer.ToString(), GetParam().expected);
    EXPECT_EQ(buffer.Length(), static_cast<int32_t>(GetParam().expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Appends, QTXStringAppendTest,
    ::testing::Values(
        AppendCase{"seven_of_eight", 8, [](QTXString& s) { s.Append("abcdefg"); }, "abcdefg"},
        AppendCase{
            "tens", 32,
            [](QTXString& s) {
                s.Append(int32_t{10}).Append(",").Append(int32_t{100}).Append(",").Append(int32_t{1000});
            },
            "10,100,1000"},
        AppendCase{"zero_and_negative", 32, [](QTXString& s) { s.Append(int32_t{0}).Append(int32_t{-45}); },
                   "0-45"},
        AppendCase{"extremes", 64,
                   [](QTXString& s) {
                       s.Append(std::numeric_limits<int64_t>::min())
                           .Append(" ")
                           .Append(std::numeric_limits<uint64_t>::max());
                   },
                   "-9223372036854775808 18446744073709551615"},
        AppendCase{"flags", 16, [](QTXString& s) { s.Append(true).Append(false); }, "TrueFalse"},
        AppendCase{"double", 16, [](QTXString& s) { s.Append(-1.5); }, "-1.5000"},
        AppendCase{"float", 16, [](QTXString& s) { s.Append(2.25f); }, "2.2500"},
        AppendCase{"rounding", 16, [](QTXString& s) { s.Append(0.123456); }, "0.1235"},
        AppendCase{"number_fills_to_capacity", 4, [](QTXString& s) { s.Append(int32_t{1234}); }, "1234"},
        AppendCase{"missing_text", 4,
                   [](QTXString& s) { s.Append(static_cast<const char*>(nullptr)).Append(""); }, ""}),
    [](const auto& info) { return info.param.name; });

TEST(QTXStringTest, OverflowsFailAndLeaveTheContent) {
    QTXString buffer(8);
    buffer.Append("abcdefg");
    EXPECT_THROW(buffer.Append("h"), std::overflow_error);
    EXPECT_THROW(buffer.Append(int32_t{12}), std::out_of_range);
    EXPECT_THROW(buffer.Append(1.0), std::out_of_range);
    EXPECT_EQ(buffer.ToString(), "abcdefg");
    EXPECT_THROW(buffer.SetLength(9), std::out_of_range);
    EXPECT_THROW(buffer.SetLength(-1), std::out_of_range);
}

TEST(QTXStringTest, ToStringIsTheLiveBuffer) {
    QTXString buffer(16);
    const std::string& text = buffer.ToString();
    buffer.Append("abc");
    EXPECT_EQ(text, "abc");
    buffer.SetLength(1);
    EXPECT_EQ(text, "a");
    buffer.Clear();
    EXPECT_EQ(text, "");
}

TEST(QTXStringTest, LoggingWritesAndEmptiesTheBuffer) {
    engine::testing::LogCapture log;
    QTXString buffer(32);
    buffer.Append("score ").Append(int32_t{42});
    QTXStringExtension::LogWarning(buffer);
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_EQ(log.messages(engine::LogType::Warning), std::vector<std::string>{"score 42"});
}

}  // namespace
}  // namespace QTX
