#include <gtest/gtest.h>

#include "platform/Text/AsciiCase.h"

namespace {

using engine::AsciiCase;

TEST(AsciiCaseTest, LowersOnlyAsciiLetters) {
    EXPECT_EQ(AsciiCase::Lower("HTTPS://Example.COM/Path_9"), "https://example.com/path_9");
    // Bytes of UTF-8 text outside A to Z are kept as they are, whatever the locale would say.
    EXPECT_EQ(AsciiCase::Lower("\xC3\x84pfel [@]"), "\xC3\x84pfel [@]");
}

TEST(AsciiCaseTest, ComparesIgnoringCase) {
    EXPECT_TRUE(AsciiCase::Equals("Content-Type", "content-TYPE"));
    EXPECT_FALSE(AsciiCase::Equals("Content-Type", "Content-Typ"));
    EXPECT_FALSE(AsciiCase::Equals("@", "`"));  // one apart from 'A' and 'a', but not letters
    EXPECT_TRUE(AsciiCase::StartsWith("HTTP://host", "http://"));
    EXPECT_FALSE(AsciiCase::StartsWith("http", "http://"));
    EXPECT_TRUE(AsciiCase::Less("accept", "Content-Length"));
    EXPECT_FALSE(AsciiCase::Less("ETag", "etag"));
    EXPECT_FALSE(AsciiCase::Less("etag", "ETag"));
    EXPECT_TRUE(AsciiCase::Less("Range", "range-x"));
}

}  // namespace
