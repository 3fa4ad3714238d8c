/*
 * Checks Base64 in both directions against fixed pairs, its refusal of malformed text, and the
 * shape, uniqueness and text formats of Guid. The valid pairs run through one parameterized test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <set>
#include <string>

#include "platform/Util/Base64.h"
#include "platform/Util/FormatException.h"
#include "platform/Util/Guid.h"

namespace {

using engine::Base64;
using engine::Guid;

struct Base64Case {
    std::string bytes;
    std::string text;
};

// Failures show the encoded text, since the raw bytes may hold newlines or zeros.
void PrintTo(const Base64Case& value, std::ostream* out) {
    *out << ::testing::PrintToString(value.text);
}

class Base64Test : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Test, EncodesAndDecodes) {
    EXPECT_EQ(Base64::Encode(GetParam().bytes), GetParam().text);
    EXPECT_EQ(Base64::Decode(GetParam().text), GetParam().bytes);
}

// The last case passes its length because a plain literal would end at the zero byte; its bits
// split into 62, 63, 60 and 0, which covers both '+' and '/'.
INSTANTIATE_TEST_SUITE_P(Vectors, Base64Test,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foobar", "Zm9vYmFy"}, Base64Case{"a\nb", "YQpi"},
                                           Base64Case{std::string("\xFB\xFF\x00", 3), "+/8A"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(Base64Test, RefusesMalformedText) {
    // In order: a short group, missing padding, too much padding, padding in the middle, a
    // character outside the alphabet, and a space.
    for (const std::string text : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm 9"}) {
        EXPECT_FALSE(Base64::TryDecode(text)) << text;
        EXPECT_THROW(Base64::Decode(text), engine::FormatException) << text;
    }
}

TEST(GuidTest, NewGuidsAreVersionFourAndDistinct) {
    // The third group must start with the version digit 4, and the fourth with 8 to b, whose top
    // two bits are the variant 10.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        EXPECT_TRUE(std::regex_match(text, shape)) << text;
        seen.insert(text);
    }
    // The set drops duplicates, so a repeated value would leave fewer than 64.
    EXPECT_EQ(seen.size(), 64u);
}

TEST(GuidTest, Formats) {
    Guid::Bytes bytes{};
    // Multiplying by 17 repeats a hex digit, as 10 * 17 = 0xaa, so the text shows the byte order
    // directly: the groups print the bytes as stored, with no swapping.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 17);
    const Guid guid(bytes);
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(guid.ToString("N"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(guid.ToString("B"), "{00112233-4455-6677-8899-aabbccddeeff}");
    EXPECT_EQ(guid.ToString("P"), "(00112233-4455-6677-8899-aabbccddeeff)");
    EXPECT_THROW(guid.ToString("X"), engine::FormatException);
    EXPECT_EQ(Guid::Empty().ToString("N"), std::string(32, '0'));
}

}  // namespace
