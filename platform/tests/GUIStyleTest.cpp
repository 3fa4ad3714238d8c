/*
 * Checks how a GUIStyle turns text into line counts and pixel sizes, and that a style copies as a
 * plain value. One table of texts and widths drives both LineCount and CalcHeight, so the two must
 * agree on wrapping. Separate tests cover measured against fixed sizes, the default font size and
 * copies taken from a skin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/GUI/GUISkin.h"
#include "platform/GUI/GUIStyle.h"

namespace engine {
namespace {

struct HeightCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::string text;
    bool wordWrap;
    float width;
    int32_t lines;
};

// Font 10: glyphs 5 px wide, lines 12 px high; padding 2 + 2 leaves width - 4 for text.
class GUIStyleHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(GUIStyleHeightTest, CountsLinesAndAddsPadding) {
    GUIStyle style;
    style.fontSize = 10;
    style.padding = {2, 2, 3, 1};
    style.wordWrap = GetParam().wordWrap;
    EXPECT_EQ(style.LineCount(GetParam().text, GetParam().width), GetParam().lines);
    // The 4 is top and bottom padding, 3 + 1: two lines give 2 * 12 + 4 = 28.
    EXPECT_FLOAT_EQ(style.CalcHeight(GetParam().text, GetParam().width), 12.0f * GetParam().lines + 4.0f);
}

// Empty text still takes one line, and the break that ends HardBreaks opens a third, empty one.
// Width 1 is used up by the padding and NaN gives no limit to wrap at, yet both place one glyph a
// line, so three glyphs take three lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, GUIStyleHeightTest,
    ::testing::Values(HeightCase{"Empty", "", true, 54, 1}, HeightCase{"Fits", "aaaa bbbb", true, 54, 1},
                      HeightCase{"NoWrapStaysOneLine", "aaaa bbbb cccc", false, 54, 1},
                      // 10 glyphs a line: "aaaa bbbb" | "cccc".
                      HeightCase{"WrapsAtSpace", "aaaa bbbb cccc", true, 54, 2},
                      HeightCase{"HardBreaks", "a\nb\n", false, 54, 3},
                      // 25 glyphs without a space: 10 + 10 + 5.
                      HeightCase{"LongWordIsCut", std::string(25, 'x'), true, 54, 3},
                      HeightCase{"WrapsEachHardLine", "aaaa bbbb cccc\nd", true, 54, 3},
                      // Multi-byte code points count once: 10 emoji fill exactly one line.
                      HeightCase{"CodePoints", "😀😀😀😀😀😀😀😀😀😀", true, 54, 1},
                      HeightCase{"NarrowerThanAGlyph", "abc", true, 1, 3},
                      HeightCase{"NaNWidth", "abc", true, std::nanf(""), 3},
                      HeightCase{"UnboundedWidth", "aaaa bbbb cccc", true, 1e30f, 1}),
    [](const auto& info) { return info.param.name; });

TEST(GUIStyleTest, CalcSizeMeasuresWidestLineAndFixedSizesWin) {
    GUIStyle style;
    style.fontSize = 20;
    style.padding = {1, 3, 0, 0};
    // Four glyphs of 10 px plus 1 + 3 padding make 44; two lines of 24 px make 48.
    EXPECT_EQ(style.CalcSize("ab\nabcd"), Vector2(4 * 10.0f + 4.0f, 2 * 24.0f));
    style.fixedWidth = 50.0f;
    style.fixedHeight = 7.0f;
    EXPECT_EQ(style.CalcSize("ab\nabcd"), Vector2(50.0f, 7.0f));
    EXPECT_FLOAT_EQ(style.CalcHeight("ab\nabcd", 10.0f), 7.0f);
}

TEST(GUIStyleTest, DefaultFontSizeAppliesWhenUnset) {
    GUIStyle style;
    EXPECT_EQ(style.effectiveFontSize(), GUIStyle::DefaultFontSize);
    EXPECT_FLOAT_EQ(style.lineHeight(), 17.0f);  // ceil(14 * 1.2)
}

TEST(GUIStyleTest, CopiesAreIndependent) {
    const GUISkin skin = GUISkin::Default();
    GUIStyle header(skin.label);
    header.fontSize = 20;
    header.fontStyle = FontStyle::Bold;
    header.normal.textColor = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    header.alignment = TextAnchor::MiddleLeft;
    EXPECT_EQ(skin.label.fontSize, 0);
    EXPECT_EQ(skin.label.fontStyle, FontStyle::Normal);
    EXPECT_EQ(header.margin, skin.label.margin);
    EXPECT_NE(header, skin.label);
}

}  // namespace
}  // namespace engine
