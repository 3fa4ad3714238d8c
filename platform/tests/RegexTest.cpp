/*
 * Checks the regular expression wrapper through matching, replacing, splitting and compile errors.
 * A table of patterns runs through one parameterised test, while the other tests cover captured
 * groups, options and the static helpers. Constructing a Regex compiles its pattern, so a bad
 * pattern throws there and not at the first match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text/Regex.h"

namespace {

using engine::Regex;

// One row of the table; matches says whether the pattern should be found anywhere in the input, so
// a pattern that must cover it all needs its own anchors.
struct MatchCase {
    const char* pattern;
    const char* input;
    bool matches;
};

class RegexMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RegexMatchTest, FindsAMatchAnywhereInTheInput) {
    EXPECT_EQ(Regex(GetParam().pattern).IsMatch(GetParam().input), GetParam().matches)
        << GetParam().pattern << " on " << GetParam().input;
}

// Patterns the services use: an e-mail address, a 24-character object id with lookahead, a leading capital.
constexpr const char* kEmail = R"(^[\w.-]+@([\w-]+\.)+[\w-]{2,4}$)";
// The lookahead fixes the length at 24 lowercase hex digits without consuming them. The rest then
// asks for a digit next to a letter at the start, which is why 24 plain digits are refused.
constexpr const char* kObjectId = R"(^(?=[a-f\d]{24}$)(\d+[a-f]|[a-f]+\d))";

// The rejected inputs each break one rule: no at sign, a last label of 7 characters where 4 is the
// limit, no letters, 23 characters, and capitals. Cases are named by their index, since patterns
// hold characters that test names can't.
INSTANTIATE_TEST_SUITE_P(Cases, RegexMatchTest,
                         ::testing::Values(MatchCase{kEmail, "first.last-1@mail.example.com", true},
                                           MatchCase{kEmail, "no-at-sign.example.com", false},
                                           MatchCase{kEmail, "a@b.toolong", false},
                                           MatchCase{kObjectId, "5f1d7c2ab3e4f5a6b7c8d9e0", true},
                                           MatchCase{kObjectId, "123456789012345678901234", false},
                                           MatchCase{kObjectId, "5f1d7c2ab3e4f5a6b7c8d9e", false},
                                           MatchCase{kObjectId, "5F1D7C2AB3E4F5A6B7C8D9E0", false},
                                           MatchCase{"[0-9]", "abc7", true},
                                           MatchCase{"^[0-9]$", "abc7", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(RegexTest, ReplacesWithGroupsAndMatchesCaseBlindWhenAsked) {
    // The first capital matches too, hence the leading space. In the next check \B rules out a
    // match at a word's edge.
    EXPECT_EQ(Regex::Replace("PlayerLevelUp", "([A-Z])", " $1"), " Player Level Up");
    EXPECT_EQ(Regex(R"(\B([A-Z]))").Replace("isShowFPS", " $1"), "is Show F P S");
    EXPECT_TRUE(Regex("^abc$", Regex::Options::IgnoreCase).IsMatch("ABC"));
    // The static form takes the input first and the pattern second, and is case-sensitive by
    // default.
    EXPECT_FALSE(Regex::IsMatch("ABC", "^abc$"));
}

TEST(RegexTest, GivesTheFirstMatchWithItsGroups) {
    const auto match = Regex(R"((\d+)\.(\d+)(?:\.(\d+))?)").Match("v1.20 and 3.4.5");
    ASSERT_TRUE(match.success);
    EXPECT_EQ(match.index, 1u);
    EXPECT_EQ(match.value, "1.20");
    // Group 0 is the whole match. The optional third number takes no part here but keeps its place
    // as an empty string, so group positions stay fixed.
    EXPECT_EQ(match.groups, (std::vector<std::string>{"1.20", "1", "20", ""}));
    EXPECT_FALSE(Regex("x").Match("abc").success);
}

TEST(RegexTest, SplitsBetweenMatchesKeepingEmptyPieces) {
    // Nothing lies between the two underscores, which yields the empty third piece. Splitting an
    // empty input still gives one piece.
    EXPECT_EQ(Regex("[-_ ]").Split("my-field__name"), (std::vector<std::string>{"my", "field", "", "name"}));
    EXPECT_EQ(Regex(",").Split(""), (std::vector<std::string>{""}));
}

TEST(RegexTest, APatternThatDoesNotCompileNamesItself) {
    // A range starting at a class is refused by this grammar; the error says which pattern.
    try {
        Regex bad(R"([\w-\.]+)");
        FAIL() << "compiled";
    } catch (const engine::RegexPatternError& error) {
        EXPECT_NE(std::string(error.what()).find(R"(Invalid pattern '[\w-\.]+')"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(Regex("(unclosed"), engine::RegexPatternError);
}

}  // namespace
