#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Text/Unicode.h"

namespace {

using engine::Unicode;

struct ClassCase {
    char32_t codePoint;
    bool digit;
    bool space;
};

void PrintTo(const ClassCase& value, std::ostream* out) {
    *out << "U+" << std::hex << static_cast<uint32_t>(value.codePoint);
}

class UnicodeClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(UnicodeClassTest, ClassifiesCodePoints) {
    EXPECT_EQ(Unicode::IsDecimalDigit(GetParam().codePoint), GetParam().digit);
    EXPECT_EQ(Unicode::IsWhiteSpace(GetParam().codePoint), GetParam().space);
}

INSTANTIATE_TEST_SUITE_P(CodePoints, UnicodeClassTest,
                         ::testing::Values(ClassCase{U'0', true, false}, ClassCase{U'9', true, false},
                                           ClassCase{U'/', false, false}, ClassCase{U':', false, false},
                                           ClassCase{U'a', false, false},
                                           ClassCase{0x0663, true, false},   // Arabic-Indic three
                                           ClassCase{0x096F, true, false},   // Devanagari nine
                                           ClassCase{0x0970, false, false},  // just past that run
                                           ClassCase{0xFF15, true, false},   // fullwidth five
                                           ClassCase{0x00B2, false, false},  // superscript two: No, not Nd
                                           ClassCase{0x2163, false, false},  // Roman numeral four: Nl
                                           ClassCase{0x1D7FF, true, false},  // last mathematical digit
                                           ClassCase{0x1FBF9, true, false},  // last run's end
                                           ClassCase{U' ', false, true}, ClassCase{U'\t', false, true},
                                           ClassCase{U'\r', false, true}, ClassCase{0x0085, false, true},
                                           ClassCase{0x00A0, false, true}, ClassCase{0x2003, false, true},
                                           ClassCase{0x2028, false, true}, ClassCase{0x3000, false, true},
                                           ClassCase{0x200B, false, false},  // zero-width space: Cf
                                           ClassCase{0xFEFF, false, false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(UnicodeTest, TrimsWhiteSpaceOfEveryScriptAtBothEnds) {
    EXPECT_EQ(Unicode::Trim("  level_up \t"), "level_up");
    EXPECT_EQ(Unicode::Trim("\xE3\x80\x80"
                            "a b"
                            "\xC2\xA0"),
              "a b");  // ideographic and no-break spaces
    EXPECT_EQ(Unicode::Trim("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(Unicode::Trim(" \xFF "), "\xFF");
    EXPECT_EQ(Unicode::Trim(""), "");
    EXPECT_TRUE(Unicode::IsEmptyOrWhiteSpace(""));
    EXPECT_TRUE(Unicode::IsEmptyOrWhiteSpace(" \n\xE2\x80\x83"));
    EXPECT_FALSE(Unicode::IsEmptyOrWhiteSpace(" x "));
}

}  // namespace
