/*
 * Runs sample texts through four case conversions in a table, then checks splitting and plain
 * casing separately, so a changed word break shows up both in the joined names and in the tokens.
 */
#include <gtest/gtest.h>

#include "services_sdk/Brisnel/BrisnelEventUtils.h"

namespace QTX {
namespace {

struct CaseRow {
    const char* text;
    const char* snake;
    const char* kebab;
    const char* camel;
    const char* pascal;
};

TEST(BrisnelEventUtilsTest, ConvertsBetweenCases) {
    // A capital opens a new word, so "XMLParser" becomes x, m, l and parser in snake case. Text
    // made of separators alone gives the same empty result as empty text.
    const CaseRow rows[] = {
        {"PlayerLevelUp", "player_level_up", "player-level-up", "playerLevelUp", "PlayerLevelUp"},
        {"XMLParser", "x_m_l_parser", "x-m-l-parser", "xMLParser", "XMLParser"},
        {"my-field_name", "my_field_name", "my-field-name", "myFieldName", "MyFieldName"},
        {"  spaced  out__", "spaced_out", "spaced-out", "spacedOut", "SpacedOut"},
        {"SHOUT", "s_h_o_u_t", "s-h-o-u-t", "sHOUT", "SHOUT"},
        {"", "", "", "", ""},
        {"_-_ ", "", "", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(BrisnelEventUtils::ToSnakeCase(row.text), row.snake);
        EXPECT_EQ(BrisnelEventUtils::ToKebabCase(row.text), row.kebab);
        EXPECT_EQ(BrisnelEventUtils::ToCamelCase(row.text), row.camel);
        EXPECT_EQ(BrisnelEventUtils::ToPascalCase(row.text), row.pascal);
    }
}

TEST(BrisnelEventUtilsTest, SplitsAtCapitalsAndSeparators) {
    EXPECT_EQ(BrisnelEventUtils::ToTokens("XMLParser"), (std::vector<std::string>{"X", "M", "L", "Parser"}));
    // Runs of separators leave no empty tokens, and the tokens keep their letter case, as "D"
    // shows.
    EXPECT_EQ(BrisnelEventUtils::ToTokens("a--b  c_D"), (std::vector<std::string>{"a", "b", "c", "D"}));
    EXPECT_EQ(BrisnelEventUtils::ToLowerCase("MiXed 1"), "mixed 1");
    EXPECT_EQ(BrisnelEventUtils::ToUpperCase("MiXed 1"), "MIXED 1");
}

}  // namespace
}  // namespace QTX
