/*
 * Checks the character classes and the trimming of engine::Unicode against fixed code points. Two
 * tables of cases feed parameterised suites, one for digits and white space, the other for
 * letters, and a plain test covers Trim and IsEmptyOrWhiteSpace on UTF-8 strings. The classifiers
 * take a single char32_t, while the string functions take encoded bytes, so the last test also
 * covers decoding, including a byte that is not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Text/Unicode.h"

namespace {

using engine::Unicode;

// One code point with the answers expected from both classifiers. A row with both flags false
// checks that neither class claims the code point.
struct ClassCase {
    char32_t codePoint;
    bool digit;
    bool space;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClassCase. Without it a failed case would be shown as a dump of the struct's raw bytes.
void PrintTo(const ClassCase& value, std::ostream* out) {
    *out << "U+" << std::hex << static_cast<uint32_t>(value.codePoint);
}

class UnicodeClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(UnicodeClassTest, ClassifiesCodePoints) {
    EXPECT_EQ(Unicode::IsDecimalDigit(GetParam().codePoint), GetParam().digit);
    EXPECT_EQ(Unicode::IsWhiteSpace(GetParam().codePoint), GetParam().space);
}

// The rows sit at the borders of ranges: '/' (0x2F) and ':' (0x3A) enclose '0' to '9', so a bound
// that is off by one fails here. Cases are named by their index, so a row put in the middle
// renumbers those after it in the test names.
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

// The two answers are separate because a letter need not be ASCII: 0x00E9 expects letter true and
// ascii false.
struct LetterCase {
    char32_t codePoint;
    bool letter;
    bool ascii;
};

class UnicodeLetterTest : public ::testing::TestWithParam<LetterCase> {};

TEST_P(UnicodeLetterTest, ClassifiesLetters) {
    EXPECT_EQ(Unicode::IsLetter(GetParam().codePoint), GetParam().letter);
    EXPECT_EQ(Unicode::IsAsciiLetter(GetParam().codePoint), GetParam().ascii);
}

// '@' (0x40) comes just before 'A' and '[' (0x5B) just after 'Z', which pins the ASCII bounds. The
// rest take a sample from the letter categories and from neighbours that are not letters, up to
// 0x10FFFF, the highest code point there is.
INSTANTIATE_TEST_SUITE_P(CodePoints, UnicodeLetterTest,
                         ::testing::Values(LetterCase{U'A', true, true}, LetterCase{U'z', true, true},
                                           LetterCase{U'@', false, false}, LetterCase{U'[', false, false},
                                           LetterCase{U'5', false, false}, LetterCase{U'_', false, false},
                                           LetterCase{0x00E9, true, false},    // e with acute: Ll
                                           LetterCase{0x00D7, false, false},   // multiplication sign: Sm
                                           LetterCase{0x01C5, true, false},    // title-case DZ: Lt
                                           LetterCase{0x02B0, true, false},    // modifier small h: Lm
                                           LetterCase{0x05D0, true, false},    // Hebrew alef: Lo
                                           LetterCase{0x0663, false, false},   // Arabic-Indic three: Nd
                                           LetterCase{0x4E00, true, false},    // first unified ideograph
                                           LetterCase{0x3000, false, false},   // ideographic space
                                           LetterCase{0x1D400, true, false},   // mathematical bold A
                                           LetterCase{0x1F600, false, false},  // emoji
                                           LetterCase{0x10FFFF, false, false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(UnicodeTest, TrimsWhiteSpaceOfEveryScriptAtBothEnds) {
    // Only the ends are trimmed; the underscore inside stays.
    EXPECT_EQ(Unicode::Trim("  level_up \t"), "level_up");
    // The literal is split because a hex escape takes in all the hex digits after it: written in
    // one piece, \x80 would swallow the 'a'.
    EXPECT_EQ(Unicode::Trim("\xE3\x80\x80"
                            "a b"
                            "\xC2\xA0"),
              "a b");  // ideographic and no-break spaces
    // The last character is two bytes long, and its final byte 0xA9 must not be cut off or taken
    // for a character of its own.
    EXPECT_EQ(Unicode::Trim("caf\xC3\xA9"), "caf\xC3\xA9");
    // 0xFF never occurs in valid UTF-8. It counts as content, so the spaces around it go and the
    // byte itself comes back unchanged.
    EXPECT_EQ(Unicode::Trim(" \xFF "), "\xFF");
    EXPECT_EQ(Unicode::Trim(""), "");
    EXPECT_TRUE(Unicode::IsEmptyOrWhiteSpace(""));
    // The three bytes at the end encode U+2003, one of the white-space rows in the table above.
    EXPECT_TRUE(Unicode::IsEmptyOrWhiteSpace(" \n\xE2\x80\x83"));
    EXPECT_FALSE(Unicode::IsEmptyOrWhiteSpace(" x "));
}

}  // namespace
