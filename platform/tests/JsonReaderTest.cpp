/*
 * Checks JsonReader on its own, over documents already parsed: key lookup, key listing, the path
 * put into errors, and reading a value that is not an object. Find, Has and Read share one lookup
 * rule, an exact key first and then one that differs only in case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Serialization/JsonSerializer.h"

namespace {

using engine::Json;
using engine::JsonError;
using engine::JsonReader;

TEST(JsonReaderTest, FindsKeysLikeReadAndListsThemInDocumentOrder) {
    const Json document = Json::parse(R"({"Zeta":1,"alpha":null,"ALPHA":2,"mid":{"inner":[10,20]}})");
    const JsonReader reader(document);
    EXPECT_EQ(reader.keys(), (std::vector<std::string>{"Zeta", "alpha", "ALPHA", "mid"}));
    EXPECT_TRUE(reader.Has("zeta"));
    EXPECT_TRUE(reader.Has("alpha"));  // present, even though null
    EXPECT_FALSE(reader.Has("beta"));
    ASSERT_NE(reader.Find("Alpha"), nullptr);
    EXPECT_TRUE(reader.Find("Alpha")->is_null());  // the first case-insensitive match
    // The exact key wins although "alpha" stands earlier in the document.
    EXPECT_EQ(*reader.Find("ALPHA"), 2);
    EXPECT_EQ(reader.Find("beta"), nullptr);

    int value = 7;
    // Null counts as nothing to read for an int: Read returns false and the variable keeps its 7.
    EXPECT_FALSE(reader.Read("alpha", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(reader.Read("ALPHA", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(reader.Read("beta", value));
}

TEST(JsonReaderTest, ChildPathsAndKeyedAccessOnNonObjects) {
    const Json document = Json::parse(R"({"mid":{"inner":[10,"x"]}})");
    const JsonReader mid(document["mid"], "root.mid");
    EXPECT_EQ(mid.path(), "root.mid");
    std::vector<int> inner;
    try {
        mid.Read("inner", inner);
        ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.path(), "root.mid.inner[1]");
    }
    // The 10 before the bad element converted, yet nothing partial reaches the target.
    EXPECT_TRUE(inner.empty());

    const JsonReader array(document["mid"]["inner"], "list");
    // Keyed access needs an object and throws on an array, while ReadValue takes the value as a
    // whole.
    EXPECT_THROW(array.Has("x"), JsonError);
    EXPECT_THROW(array.keys(), JsonError);
    std::vector<Json> items;
    EXPECT_TRUE(array.ReadValue(items));
    EXPECT_EQ(items.size(), 2u);
}

}  // namespace
