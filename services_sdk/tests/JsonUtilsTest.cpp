/*
 * Checks the exact text JsonUtils writes, first for single values inside a one-key dictionary and
 * then for whole dictionaries, key-value pairs and tuples. Strings are compared character by
 * character, so escapes, line breaks and key order all count.
 */
#include <gtest/gtest.h>

#include "services_sdk/Utils/JsonUtils.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::Payload;

// The expected text is only the value's part; the test puts {"k": and } around it. With
// checkJsonInString, a string that looks like JSON is written unquoted.
struct ValueCase {
    const char* name;
    Payload value;
    bool checkJsonInString;
    const char* expected;
};

class JsonUtilsValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(JsonUtilsValueTest, WritesTheValue) {
    const ValueCase& c = GetParam();
    QTXDictionary map;
    map.Set("k", c.value);
    EXPECT_EQ(JsonUtils::DictionaryToJson(map, false, c.checkJsonInString),
              std::string("{\"k\":") + c.expected + "}");
}

// A string needs both its opening and closing bracket to pass as JSON, so "{a" stays quoted.
// Inside a list "[x]" is quoted even with the check on. A 64-bit integer comes out as an empty
// object. Characters beyond the 16-bit range become a surrogate pair of escapes, while an accented
// letter and a slash stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonUtilsValueTest,
    ::testing::Values(
        ValueCase{"none", Payload(), true, "null"}, ValueCase{"int", Payload(int32_t{-7}), true, "-7"},
        ValueCase{"float", Payload(2.5f), true, "2.5"}, ValueCase{"double", Payload(0.1), true, "0.1"},
        ValueCase{"flag", Payload(true), true, "true"}, ValueCase{"long", Payload(int64_t{5}), true, "{}"},
        ValueCase{"rawJson", Payload(std::string("[1,2]")), true, "[1,2]"},
        ValueCase{"quotedJson", Payload(std::string("[1,2]")), false, "\"[1,2]\""},
        ValueCase{"halfJson", Payload(std::string("{a")), true, "\"{a\""},
        ValueCase{"tab", Payload(std::string("a\tb")), true, "\"a\\tb\""},
        ValueCase{"control", Payload(std::string("\x01")), true, "\"\\u0001\""},
        ValueCase{"emoji", Payload(std::string("\xF0\x9F\x98\x80")), true, "\"\\uD83D\\uDE00\""},
        ValueCase{"accent", Payload(std::string("\xC3\xA9/")), true, "\"\xC3\xA9/\""},
        ValueCase{"list",
                  Payload(std::make_shared<std::vector<Payload>>(std::vector<Payload>{
                      Payload(int32_t{1}), Payload(std::string("[x]"))})),
                  true, "[1,\"[x]\"]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonUtilsTest, WritesObjectsCompactAndPretty) {
    // A null dictionary gives "{}" even when pretty is asked for; an empty one gets its line
    // break.
    EXPECT_EQ(JsonUtils::DictionaryToJson(nullptr, true, true), "{}");
    EXPECT_EQ(JsonUtils::DictionaryToJson(QTXDictionary{}, false, true), "{}");
    EXPECT_EQ(JsonUtils::DictionaryToJson(QTXDictionary{}, true, true), "{\n}");

    auto nested = std::make_shared<QTXDictionary>(QTXDictionary{{"raw", Payload(std::string("{}"))}});
    // The entry with the empty key is left out of the output. The nested "{}" string is written
    // raw although the check is off for the outer call.
    QTXDictionary map{{"a\"b", Payload(int32_t{1})}, {"", Payload(int32_t{2})}, {"n", Payload(nested)}};
    EXPECT_EQ(JsonUtils::DictionaryToJson(map, false, false), R"({"a\"b":1,"n":{"raw":{}}})");
    EXPECT_EQ(JsonUtils::DictionaryToJson(map, true, false), "{\n\"a\\\"b\":1,\n\"n\":{\n\"raw\":{}\n}\n}");
}

TEST(JsonUtilsTest, PairsAndSingleEntries) {
    EXPECT_EQ(JsonUtils::KeyValueToJson("k", Payload(std::string("{\"x\":1}"))), R"({"k":{"x":1}})");
    EXPECT_EQ(JsonUtils::TupleToJson({{"a", Payload(int32_t{1})}, {"b", Payload(false)}}),
              R"({"a":1,"b":false})");
    // A repeated key throws, so no object with two equal names is written.
    EXPECT_THROW(JsonUtils::TupleToJson({{"a", Payload(int32_t{1})}, {"a", Payload(int32_t{2})}}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace QTX
