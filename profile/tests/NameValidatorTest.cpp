#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "profile/Profile/Progression/NameValidator.h"

namespace {

using Result = NameValidator::ValidationResult;

struct NameCase {
    const char* name;
    std::string text;
    Result result;
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.name;
}

class NameValidatorTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameValidatorTest, FirstFailingRuleWins) {
    EXPECT_EQ(NameValidator::Validate(GetParam().text), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameValidatorTest,
    ::testing::Values(NameCase{"Empty", "", Result::TooShort},
                      NameCase{"FiveLetters", "abcde", Result::TooShort},
                      NameCase{"SixLetters", "abcdef", Result::Valid},
                      NameCase{"TwelveLetters", "abcdefghijkl", Result::Valid},
                      NameCase{"ThirteenLetters", "abcdefghijklm", Result::TooLong},
                      NameCase{"SevenWithSpace", "abc defg", Result::InvalidCharacters},
                      NameCase{"MixedTen", "Ab_3-x9_Z0", Result::Valid},
                      NameCase{"TrailingLineBreak", "abcdefg\n", Result::InvalidCharacters},
                      // Length counts characters, not bytes: five accented letters are too short, six are
                      // long enough to fail on their characters instead.
                      NameCase{"FiveAccented", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", Result::TooShort},
                      NameCase{"SixAccented", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                               Result::InvalidCharacters},
                      // A character beyond the basic plane counts twice: four letters and one reach six.
                      NameCase{"EmojiCountsTwice", "abcd\xF0\x9F\x98\x80", Result::InvalidCharacters},
                      NameCase{"ShortWithSpace", "a b", Result::TooShort}),
    [](const auto& info) { return info.param.name; });

TEST(NameValidatorMessageTest, EachResultHasItsMessage) {
    EXPECT_EQ(NameValidator::GetErrorMessage(Result::TooShort), "Name must be at least 6 characters");
    EXPECT_EQ(NameValidator::GetErrorMessage(Result::TooLong), "Name must be at most 12 characters");
    EXPECT_EQ(NameValidator::GetErrorMessage(Result::InvalidCharacters),
              "Name can only contain letters, numbers, _ and -");
    EXPECT_EQ(NameValidator::GetErrorMessage(Result::Valid), "");
}

}  // namespace
