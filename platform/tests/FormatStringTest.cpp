/*
 * Checks Format::String, which replaces numbered items in a text with its arguments, formatted and
 * aligned to a width. The tests go from plain substitution to item formats, alignment and brace
 * escapes, and end with the malformed strings and missing arguments that must throw
 * FormatException.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Util/Format.h"
#include "platform/Util/FormatException.h"

namespace {

using engine::Format;

// A class type whose text Format::String gets from its ToString() member.
struct NamedValue {
    std::string name;
    std::string ToString() const { return "Named(" + name + ")"; }
};

TEST(FormatStringTest, SubstitutesArgumentsByIndex) {
    EXPECT_EQ(Format::String("{1} then {0}, {1} again", "a", 2), "2 then a, 2 again");
    EXPECT_EQ(Format::String("no items"), "no items");
    EXPECT_EQ(Format::String("{0}|{1}|{2}|{3}", 1.5f, 0.1 + 0.2, true, std::string("s")),
              "1.5|0.30000000000000004|True|s");
    EXPECT_EQ(Format::String("{0}{1}", 'x', NamedValue{"n"}), "xNamed(n)");
}

TEST(FormatStringTest, AppliesItemFormats) {
    EXPECT_EQ(Format::String("Max Score: {0:N0}", 1234567), "Max Score: 1,234,567");
    EXPECT_EQ(Format::String("{0:F1}s {1:F3} {2:D2}", 1.25f, 0.0005, 7), "1.3s 0.001 07");
    EXPECT_EQ(Format::String("{0:0.#}K", 123.45), "123.5K");
    EXPECT_EQ(Format::String("(~ {0:#0.00}s)", 0.456), "(~ 0.46s)");
    EXPECT_EQ(Format::String("\\u{0:X4}", 31), "\\u001F");
    EXPECT_EQ(Format::String("{0:}", 2.5), "2.5");
    EXPECT_EQ(Format::String("{0:N0}", "text"), "text") << "text ignores the format";
}

TEST(FormatStringTest, AlignsToTheWidth) {
    EXPECT_EQ(Format::String("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format::String("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format::String("[{0,6:F1}]", 3.14159), "[   3.1]");
    // Spaces are allowed around the width, whereas { 0}, with one before the index, is malformed.
    EXPECT_EQ(Format::String("[{0 , -4 :D2}]", 3), "[03  ]");
    EXPECT_EQ(Format::String("[{0,2}]", "long"), "[long]");
    // The two bytes are one UTF-8 character, so two spaces are added instead of one.
    EXPECT_EQ(Format::String("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]") << "width counts characters";
}

TEST(FormatStringTest, EscapesBraces) {
    EXPECT_EQ(Format::String("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Format::String("}}{{"), "}{");
    // Inside the item }} stands for one brace, so the pattern is 0'}' and prints the digit and a
    // quoted brace.
    EXPECT_EQ(Format::String("{0:0'}}'}", 5), "5}");
}

TEST(FormatStringTest, MalformedStringsThrow) {
    for (const char* bad : {"{0", "{", "}", "{a}", "{0,}", "{0:N0", "{ 0}", "{0:{}", "x}y"}) {
        EXPECT_THROW(Format::String(bad, 1), engine::FormatException) << bad;
    }
}

TEST(FormatStringTest, MissingArgumentThrowsWithTheIndex) {
    try {
        // Two arguments cover the indices 0 and 1, so {2} is out of range and the message has to
        // name it.
        Format::String("{0} {2}", 1, 2);
        FAIL() << "expected an exception";
    } catch (const engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("2"), std::string::npos);
    }
}

}  // namespace
