/*
 * Checks how engine::Utf16 measures, cuts and converts UTF-8 text in UTF-16 code units. Tables
 * drive the tests of Length, Prefix and Suffix, and plain tests cover the replacement of surrogate
 * pairs and the conversion both ways. The common rule is that a character beyond U+FFFF takes two
 * units, which a cut must keep together.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Text/Utf16.h"

namespace {

using engine::Utf16;

// UTF-8 text, which may be malformed, and the number of UTF-16 units it must count as.
struct LengthCase {
    std::string text;
    size_t units;
};

// Shows the text escaped in a failure message, which keeps the invalid bytes of some cases
// readable.
void PrintTo(const LengthCase& value, std::ostream* out) {
    *out << ::testing::PrintToString(value.text);
}

class Utf16LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Utf16LengthTest, CountsCodeUnits) {
    EXPECT_EQ(Utf16::Length(GetParam().text), GetParam().units);
    // Length must agree with a real conversion, so a change to how one of them treats malformed
    // input has to be made in the other too.
    EXPECT_EQ(Utf16::FromUtf8(GetParam().text).size(), GetParam().units);
}

// In the fifth case 'a' and 'z' take one unit each and the note a pair, so 1 + 2 + 1 = 4.
// Malformed input counts one unit for each byte: the overlong form and the encoded surrogate give
// 3, not 1.
INSTANTIATE_TEST_SUITE_P(Texts, Utf16LengthTest,
                         ::testing::Values(LengthCase{"", 0}, LengthCase{"level_up", 8},
                                           LengthCase{"caf\xC3\xA9", 4},         // é: one unit
                                           LengthCase{"\xE2\x82\xAC", 1},        // €
                                           LengthCase{"a\xF0\x9F\x8E\xB5z", 4},  // 🎵: a pair
                                           LengthCase{"\xFF\xC3", 2},            // invalid bytes
                                           LengthCase{"\xE0\x80\x80", 3},        // overlong form
                                           LengthCase{"\xED\xA0\x80", 3}),       // encoded surrogate
                         [](const auto& info) { return std::to_string(info.index); });

// Serves both Prefix and Suffix; maxUnits is an upper limit, and the expected text may be shorter.
struct PrefixCase {
    std::string text;
    size_t maxUnits;
    std::string expected;
};

void PrintTo(const PrefixCase& value, std::ostream* out) {
    *out << ::testing::PrintToString(value.text);
}

class Utf16PrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(Utf16PrefixTest, NeverSplitsAPair) {
    EXPECT_EQ(Utf16::Prefix(GetParam().text, GetParam().maxUnits), GetParam().expected);
}

// With a limit of 3, "ab" leaves room for one unit but the note needs two, so it is dropped whole
// and the result has 2 units. A limit of 4 fits it exactly. The limit counts units, not bytes: one
// unit keeps the two-byte é.
INSTANTIATE_TEST_SUITE_P(Cuts, Utf16PrefixTest,
                         ::testing::Values(PrefixCase{"abcdef", 4, "abcd"}, PrefixCase{"abc", 40, "abc"},
                                           PrefixCase{"ab\xF0\x9F\x8E\xB5", 3, "ab"},
                                           PrefixCase{"ab\xF0\x9F\x8E\xB5", 4, "ab\xF0\x9F\x8E\xB5"},
                                           PrefixCase{"\xC3\xA9\xC3\xA9", 1, "\xC3\xA9"},
                                           PrefixCase{"abc", 0, ""}),
                         [](const auto& info) { return std::to_string(info.index); });

class Utf16SuffixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(Utf16SuffixTest, NeverSplitsAPair) {
    EXPECT_EQ(Utf16::Suffix(GetParam().text, GetParam().maxUnits), GetParam().expected);
}

// The mirror image, counted from the end: with 3 units "yz" takes two, and the single one left
// cannot hold the pair before it.
INSTANTIATE_TEST_SUITE_P(Cuts, Utf16SuffixTest,
                         ::testing::Values(PrefixCase{"abcdef", 4, "cdef"}, PrefixCase{"abc", 40, "abc"},
                                           PrefixCase{"\xF0\x9F\x8E\xB5yz", 3, "yz"},
                                           PrefixCase{"\xF0\x9F\x8E\xB5yz", 4, "\xF0\x9F\x8E\xB5yz"},
                                           PrefixCase{"\xC3\xA9\xC3\xA8", 1, "\xC3\xA8"},
                                           PrefixCase{"abc", 0, ""}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(Utf16Test, ReplacesEachPairOnce) {
    // Two adjacent pairs give two marks, so a run is not merged into one and a pair does not give
    // one mark for each half.
    EXPECT_EQ(Utf16::ReplaceSurrogatePairs("AirPods \xF0\x9F\x8E\xA7\xF0\x9F\x8E\xA7 Pro", "?"),
              "AirPods ?? Pro");
    EXPECT_EQ(Utf16::ReplaceSurrogatePairs("caf\xC3\xA9", "?"), "caf\xC3\xA9");
}

TEST(Utf16Test, RoundTripsAndReplacesLoneSurrogates) {
    // Holds one character of each UTF-8 length, from one byte to four.
    const std::string text = "x\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5";
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
    const std::u16string pair = Utf16::FromUtf8("\xF0\x9F\x8E\xB5");
    // An assertion that stops the test, because the lines below index both units.
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_TRUE(Utf16::IsHighSurrogate(pair[0]));
    EXPECT_TRUE(Utf16::IsLowSurrogate(pair[1]));
    // A high surrogate without its partner becomes U+FFFD (EF BF BD), and the 'a' after it must
    // survive rather than be taken as the second half. The expected literal is split so that 'a'
    // is not read as part of the hex escape.
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, pair[0]) + u"a"),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, pair[1])), "\xEF\xBF\xBD");
}

}  // namespace
