/*
 * Checks JsonSerializer from text to records and back. Records supply FromJson and ToJson members
 * that name their fields one by one; the serializer parses the text, hands each record a
 * JsonReader or JsonWriter, and recurses through vectors, maps, pointers and nested records. The
 * small records declared here are the test data, and their default values matter, since missing
 * keys leave them in place. The tests cover key matching, null, conversion limits, error paths and
 * positions, nesting depth, overwriting and the exact text written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math/Vector.h"
#include "platform/Memory/PoolAllocator.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Serialization/JsonWriter.h"
#include "platform/tests/support/LogCapture.h"

namespace {

using engine::JsonError;
using engine::JsonReader;
using engine::JsonSerializer;
using engine::JsonWriter;
using ::testing::HasSubstr;

// Travels as its number, not its name: Tap is written as 0, and "Hold" in quotes is refused.
enum class NoteKind : int32_t { Tap = 0, Hold = 2, Swipe = 7 };

struct Meta {
    std::string key;
    std::string value;

    // Read leaves a field as it was when its key is missing, so its return value can be ignored
    // here.
    void FromJson(const JsonReader& reader) {
        reader.Read("key", key);
        reader.Read("value", value);
    }
    void ToJson(JsonWriter& writer) const {
        writer.Write("key", key);
        writer.Write("value", value);
    }
    bool operator==(const Meta&) const = default;
};

struct Note {
    float time = 0.0f;
    std::string type;
    int32_t lane = 0;
    std::vector<Meta> metas;

    void FromJson(const JsonReader& reader) {
        reader.Read("time", time);
        reader.Read("type", type);
        reader.Read("lane", lane);
        reader.Read("metas", metas);
    }
    // The order of these calls is the order of keys in the text, which a test compares character
    // by character.
    void ToJson(JsonWriter& writer) const {
        writer.Write("time", time);
        writer.Write("type", type);
        writer.Write("lane", lane);
        writer.Write("metas", metas);
    }
    bool operator==(const Note&) const = default;
};

struct SongMeta {
    std::string songName;
    int32_t bpm = 0;
    // Not zero, so a field that kept its default can be told from one that was cleared.
    float visualSpeed = 4.0f;

    void FromJson(const JsonReader& reader) {
        reader.Read("songName", songName);
        reader.Read("bpm", bpm);
        reader.Read("visualSpeed", visualSpeed);
    }
    void ToJson(JsonWriter& writer) const {
        writer.Write("songName", songName);
        writer.Write("bpm", bpm);
        writer.Write("visualSpeed", visualSpeed);
    }
    bool operator==(const SongMeta&) const = default;
};

// Read-only, like a chart: it never writes itself.
struct Chart {
    std::string version = "1.0";
    // Stays null unless the document holds an object under this key.
    std::shared_ptr<SongMeta> songMeta;
    std::vector<Note> notes;
    bool autoPlay = false;
    uint32_t plays = 0;
    std::map<std::string, int32_t> counts;
    engine::Vector3 offset{0.0f};

    void FromJson(const JsonReader& reader) {
        reader.Read("version", version);
        reader.Read("songMeta", songMeta);
        reader.Read("notes", notes);
        reader.Read("autoPlay", autoPlay);
        reader.Read("plays", plays);
        reader.Read("counts", counts);
        reader.Read("offset", offset);
    }
};

// One field of every supported kind, with defaults that differ from the values the tests write.
struct Everything {
    bool flag = false;
    int32_t int32 = 0;
    int64_t int64 = 0;
    uint32_t uint32 = 0;
    uint64_t uint64 = 0;
    float single = 0.0f;
    double real = 0.0;
    std::string text;
    NoteKind kind = NoteKind::Tap;
    std::vector<int32_t> list;
    std::optional<std::string> maybe;
    std::map<std::string, int32_t> ordered;
    std::unordered_map<std::string, float> hashed;
    Note note;
    std::shared_ptr<SongMeta> meta;
    // Takes any JSON value as it stands, null included.
    engine::Json raw;
    engine::Vector2 v2{0.0f};
    engine::Vector3 v3{0.0f};
    engine::Vector4 v4{0.0f};
    // The constructor takes w first, so this is the identity rotation, though the text lists x, y,
    // z and then w.
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector2Int cell{0};

    void FromJson(const JsonReader& reader) {
        reader.Read("flag", flag);
        reader.Read("int32", int32);
        reader.Read("int64", int64);
        reader.Read("uint32", uint32);
        reader.Read("uint64", uint64);
        reader.Read("single", single);
        reader.Read("real", real);
        reader.Read("text", text);
        reader.Read("kind", kind);
        reader.Read("list", list);
        reader.Read("maybe", maybe);
        reader.Read("ordered", ordered);
        reader.Read("hashed", hashed);
        reader.Read("note", note);
        reader.Read("meta", meta);
        reader.Read("raw", raw);
        reader.Read("v2", v2);
        reader.Read("v3", v3);
        reader.Read("v4", v4);
        reader.Read("rotation", rotation);
        reader.Read("cell", cell);
    }
    void ToJson(JsonWriter& writer) const {
        writer.Write("flag", flag);
        writer.Write("int32", int32);
        writer.Write("int64", int64);
        writer.Write("uint32", uint32);
        writer.Write("uint64", uint64);
        writer.Write("single", single);
        writer.Write("real", real);
        writer.Write("text", text);
        writer.Write("kind", kind);
        writer.Write("list", list);
        writer.Write("maybe", maybe);
        writer.Write("ordered", ordered);
        writer.Write("hashed", hashed);
        writer.Write("note", note);
        writer.Write("meta", meta);
        writer.Write("raw", raw);
        writer.Write("v2", v2);
        writer.Write("v3", v3);
        writer.Write("v4", v4);
        writer.Write("rotation", rotation);
        writer.Write("cell", cell);
    }
};

bool SameContents(const Everything& a, const Everything& b) {
    // Comparing the shared pointers themselves would compare addresses, and a record read back is
    // a new object. So both must be null or both set, and then the records are compared; once
    // a.meta is known to be set, b.meta is too.
    const bool sameMeta = (a.meta == nullptr) == (b.meta == nullptr) && (!a.meta || *a.meta == *b.meta);
    // Floats are compared exactly, so the written text must bring back the very same value, not a
    // close one.
    return a.flag == b.flag && a.int32 == b.int32 && a.int64 == b.int64 && a.uint32 == b.uint32 &&
           a.uint64 == b.uint64 && a.single == b.single && a.real == b.real && a.text == b.text &&
           a.kind == b.kind && a.list == b.list && a.maybe == b.maybe && a.ordered == b.ordered &&
           a.hashed == b.hashed && a.note == b.note && sameMeta && a.raw == b.raw && a.v2 == b.v2 &&
           a.v3 == b.v3 && a.v4 == b.v4 && a.rotation == b.rotation && a.cell == b.cell;
}

// Each call builds a new, equal value with its own SongMeta. The integers sit at the ends of their
// ranges, and 0.1f and 1.0 / 3.0 have no exact binary form, so rounding or narrowing on the way
// through text would show.
Everything FilledEverything() {
    Everything value;
    value.flag = true;
    value.int32 = std::numeric_limits<int32_t>::min();
    value.int64 = std::numeric_limits<int64_t>::max();
    value.uint32 = std::numeric_limits<uint32_t>::max();
    value.uint64 = std::numeric_limits<uint64_t>::max();
    value.single = 0.1f;
    value.real = 1.0 / 3.0;
    // Holds characters that JSON must escape and a two-byte UTF-8 letter.
    value.text = "quote \" slash \\ newline \n unicode \xC3\xA9";
    value.kind = NoteKind::Swipe;
    value.list = {3, -1, 4};
    value.maybe = "present";
    value.ordered = {{"b", 2}, {"a", 1}};
    value.hashed = {{"zeta", 1.5f}, {"alpha", -2.25f}, {"mid", 3.0f}};
    // Filled by position: time, type, lane, metas. Reordering the fields of Note changes what
    // these values mean.
    value.note = {1.25f, "long", 3, {{"speed", "1.5"}, {"stage", "intro"}}};
    value.meta = std::make_shared<SongMeta>(SongMeta{"Song", 128, 6.5f});
    value.raw = engine::Json::parse(R"({"any":[1,"two",null]})");
    value.v2 = {1.5f, -2.0f};
    value.v3 = {1.0f, 2.0f, 3.0f};
    value.v4 = {0.25f, 0.5f, 0.75f, 1.0f};
    value.rotation = engine::Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
    value.cell = {-3, 7};
    return value;
}

TEST(JsonSerializerTest, KeysMatchExactlyFirstThenIgnoringCase) {
    struct Case {
        const char* json;
        int32_t lane;
    };
    // The last case shows that whole names are compared: neither a longer nor a shorter key
    // matches, and lane keeps its 0.
    const Case cases[] = {
        {R"({"lane":2})", 2},
        {R"({"LANE":3})", 3},
        {R"({"Lane":4,"lane":5})", 5},  // the exact key wins wherever it stands
        {R"({"lane":5,"Lane":4})", 5},
        {R"({"lAne":6,"LANE":7})", 6},  // without an exact key, the first case-insensitive one
        {R"({"lanes":8,"lan":9})", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonSerializer::FromJson<Note>(c.json).lane, c.lane) << c.json;
    }
}

TEST(JsonSerializerTest, MissingAndNullKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // Three ways for a field to get no value: an empty object, explicit nulls, and only keys the
    // record does not know.
    for (const char* json :
         {R"({})", R"({"version":null,"songMeta":null,"notes":null,"plays":null,"offset":null})",
          R"({"index":5,"position":1.5,"extra":{"deep":[1,{"x":"y"}]},"Unknown":null})"}) {
        const Chart chart = JsonSerializer::FromJson<Chart>(json);
        EXPECT_EQ(chart.version, "1.0") << json;
        EXPECT_EQ(chart.songMeta, nullptr) << json;
        EXPECT_TRUE(chart.notes.empty()) << json;
        EXPECT_EQ(chart.plays, 0u) << json;
        EXPECT_EQ(chart.offset, engine::Vector3(0.0f)) << json;
    }
    const SongMeta meta = JsonSerializer::FromJson<SongMeta>(R"({"songName":"A","bpm":null})");
    EXPECT_EQ(meta, (SongMeta{"A", 0, 4.0f}));
}

TEST(JsonSerializerTest, NullableFieldsTakeNull) {
    // Starts from filled fields, so a null that clears can be told from one that is ignored. The
    // optional, the pointer and the raw value become empty, while the string and the vector keep
    // what they had.
    Everything value = FilledEverything();
    JsonSerializer::FromJsonOverwrite(R"({"maybe":null,"meta":null,"raw":null,"text":null,"list":null})",
                                      value);
    EXPECT_EQ(value.maybe, std::nullopt);
    EXPECT_EQ(value.meta, nullptr);
    EXPECT_TRUE(value.raw.is_null());
    EXPECT_EQ(value.text, FilledEverything().text);
    EXPECT_EQ(value.list, FilledEverything().list);
}

TEST(JsonSerializerTest, WrongTypesNameTheFullPathAndWhatWasExpected) {
    struct Case {
        const char* json;
        const char* path;
        const char* reason;
    };
    // Paths join keys with dots and add indices in brackets, counted from 0. A key appears as the
    // document spells it, "Metas" here, not as the record asks for it. 2147483648 is one more than
    // a 32-bit integer can hold.
    const Case cases[] = {
        {R"({"notes":[{},{},{},{"time":"x"}]})", "notes[3].time", R"(expected a number, found string "x")"},
        {R"({"notes":[{"lane":3.5}]})", "notes[0].lane", "expected a 32-bit integer, found 3.5"},
        {R"({"notes":[{"lane":2147483648}]})", "notes[0].lane",
         "expected a 32-bit integer, found 2147483648"},
        {R"({"notes":[{"lane":"3"}]})", "notes[0].lane", "expected a 32-bit integer"},
        {R"({"notes":[{"metas":[{"key":1}]}]})", "notes[0].metas[0].key", "expected a string, found 1"},
        {R"({"notes":[{"Metas":[{"key":"a"},[]]}]})", "notes[0].Metas[1]",
         "expected an object, found an array"},
        {R"({"notes":{}})", "notes", "expected an array, found an object"},
        {R"({"songMeta":{"bpm":true}})", "songMeta.bpm", "expected a 32-bit integer, found true"},
        {R"({"songMeta":[1]})", "songMeta", "expected an object, found an array"},
        {R"({"autoPlay":1})", "autoPlay", "expected a boolean, found 1"},
        {R"({"plays":-1})", "plays", "expected an unsigned 32-bit integer, found -1"},
        {R"({"counts":{"a":1,"b":"2"}})", "counts.b", "expected a 32-bit integer"},
        {R"({"offset":{"x":1,"y":"2"}})", "offset.y", "expected a number"},
        {R"({"version":false})", "version", "expected a string, found false"},
        {R"([])", "", "expected an object, found an array"},
    };
    for (const Case& c : cases) {
        try {
            JsonSerializer::FromJson<Chart>(c.json);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const JsonError& error) {
            // An error at the root has a path too, only an empty one; hasPath tells it from a
            // syntax error, which has none.
            EXPECT_TRUE(error.hasPath()) << c.json;
            EXPECT_EQ(error.path(), c.path) << c.json;
            EXPECT_THAT(error.reason(), HasSubstr(c.reason)) << c.json;
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.json;
            // For the root there is no quoted path in the message to look for.
            if (*c.path != '\0') {
                EXPECT_THAT(error.what(), HasSubstr(std::string("'") + c.path + "'")) << c.json;
            }
        }
    }
}

TEST(JsonSerializerTest, NumbersConvertOnlyWhenTheFieldCanHoldThem) {
    struct Case {
        const char* json;
        bool accepted;
    };
    // The value decides, not the spelling: 3.0 and 1e2 are whole numbers and fit, 3.5 is not.
    // Strings, booleans and arrays are not converted, even when their content looks like a number.
    const Case int32Cases[] = {{"3.0", true},         {"-2147483648", true}, {"2147483647", true},
                               {"1e2", true},         {"-0", true},          {"3.5", false},
                               {"2147483648", false}, {"\"3\"", false},      {"true", false},
                               {"[3]", false},        {"-2147483649", false}};
    for (const Case& c : int32Cases) {
        int32_t value = 0;
        EXPECT_EQ(JsonSerializer::TryFromJson(c.json, value), c.accepted) << c.json;
    }
    // 9223372036854775808 is 2^63, one past the largest value, and 9.3e18 lies beyond it as well;
    // -9.2e18 is whole and still in range.
    const Case int64Cases[] = {{"9223372036854775807", true},
                               {"-9223372036854775808", true},
                               {"9223372036854775808", false},
                               {"9.3e18", false},
                               {"-9.2e18", true}};
    for (const Case& c : int64Cases) {
        int64_t value = 0;
        EXPECT_EQ(JsonSerializer::TryFromJson(c.json, value), c.accepted) << c.json;
    }
    // 1e20 is above the 64-bit maximum of about 1.8e19.
    const Case uint64Cases[] = {
        {"18446744073709551615", true}, {"0.0", true}, {"-1", false}, {"1e20", false}};
    for (const Case& c : uint64Cases) {
        uint64_t value = 0;
        EXPECT_EQ(JsonSerializer::TryFromJson(c.json, value), c.accepted) << c.json;
    }
    // Enums follow the integer rules, so 7.0 passes and 2.5 fails.
    const Case kindCases[] = {{"2", true}, {"7.0", true}, {"2.5", false}, {"\"Hold\"", false}};
    for (const Case& c : kindCases) {
        NoteKind value = NoteKind::Tap;
        EXPECT_EQ(JsonSerializer::TryFromJson(c.json, value), c.accepted) << c.json;
    }

    EXPECT_EQ(JsonSerializer::FromJson<int32_t>("3.0"), 3);
    EXPECT_EQ(JsonSerializer::FromJson<NoteKind>("2"), NoteKind::Hold);
    EXPECT_EQ(JsonSerializer::FromJson<uint64_t>("18446744073709551615"),
              std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(JsonSerializer::FromJson<float>("2"), 2.0f);
    // Both numbers lie above the largest float. The first is still below the midpoint to the next
    // step, about 3.40282356780e38, and rounds down to the maximum; the second is past it and
    // becomes infinity.
    EXPECT_EQ(JsonSerializer::FromJson<float>("3.4028235677e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(JsonSerializer::FromJson<float>("3.4028235678e38"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(JsonSerializer::FromJson<float>("1e300"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(JsonSerializer::FromJson<float>("-1e300"), -std::numeric_limits<float>::infinity());
    // A double cannot hold this integer exactly; the text and the literal both round to 2^64.
    EXPECT_EQ(JsonSerializer::FromJson<double>("18446744073709551615"), 18446744073709551615.0);
    float single = 0.0f;
    EXPECT_FALSE(JsonSerializer::TryFromJson("\"1.5\"", single));
}

// Rejects bad content by throwing, once with a standard exception and once with a JsonError that
// carries no path. Its own default lane of 1 passes the check.
struct Strict {
    int32_t lane = 1;

    void FromJson(const JsonReader& reader) {
        reader.Read("lane", lane);
        // Has to come after Read: it tests the value the document gave, or the default if it gave
        // none.
        if (lane < 1) throw std::invalid_argument("lane must be positive");
        if (reader.Has("forbidden")) throw JsonError("forbidden key");
    }
};

// Puts the throwing record in a vector and behind pointers in a map, so its errors must pick up
// both an index and a key on the way out.
struct StrictHolder {
    std::vector<Strict> items;
    std::map<std::string, std::shared_ptr<Strict>> named;

    void FromJson(const JsonReader& reader) {
        reader.Read("items", items);
        reader.Read("named", named);
    }
};

TEST(JsonSerializerTest, ExceptionsFromARecordNameTheRecordsPath) {
    struct Case {
        const char* json;
        const char* path;
        const char* reason;
    };
    // The first two errors come from the record itself and get the record's path. The third
    // already names the field lane, and that longer path is kept rather than replaced by
    // "named.a".
    const Case cases[] = {
        {R"({"items":[{"lane":1},{"lane":0}]})", "items[1]", "lane must be positive"},
        {R"({"named":{"a":{"lane":2},"b":{"forbidden":1}}})", "named.b", "forbidden key"},
        {R"({"named":{"a":{"lane":"x"}}})", "named.a.lane", "expected a 32-bit integer"},
    };
    for (const Case& c : cases) {
        try {
            JsonSerializer::FromJson<StrictHolder>(c.json);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.path(), c.path) << c.json;
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.json;
            EXPECT_THAT(error.what(), HasSubstr(c.path)) << c.json;
        }
    }
    try {
        // With no key or index to name, the message says "document root" while the path stays
        // empty.
        JsonSerializer::FromJson<Strict>(R"({"lane":-4})");
        ADD_FAILURE() << "no error for a root record";
    } catch (const JsonError& error) {
        EXPECT_TRUE(error.hasPath());
        EXPECT_EQ(error.path(), "");
        EXPECT_THAT(error.what(), HasSubstr("document root: lane must be positive"));
    }
}

TEST(JsonSerializerTest, InvalidJsonReportsLineColumnAndOffset) {
    struct Case {
        const char* text;
        std::size_t line;
        std::size_t column;
        std::size_t offset;
    };
    // Lines and columns count from 1, offsets from 0. In the first case the closing brace after
    // the comma is the eighth character, so column 8 and offset 7. Text that ends too early is
    // reported just past its last character: "[1,2" gives offset 4.
    const Case cases[] = {
        {R"({"a":1,})", 1, 8, 7},
        {"{\n  \"a\": tru\n}", 2, 11, 12},
        {"[1,2", 1, 5, 4},
        {"{\"notes\": [\n  {\"time\": 1},\n  {\"time\": 2,,}\n]}", 3, 14, 40},
        {"{\"a\":\"\xFF\"}", 1, 7, 6},
        {"1 2", 1, 3, 2},
    };
    for (const Case& c : cases) {
        try {
            JsonSerializer::Parse(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text;
            EXPECT_EQ(error.column(), c.column) << c.text;
            EXPECT_EQ(error.offset(), c.offset) << c.text;
            EXPECT_FALSE(error.hasPath()) << c.text;
            EXPECT_THAT(error.what(),
                        HasSubstr("line " + std::to_string(c.line) + ", column " + std::to_string(c.column)))
                << c.text;
        }
    }
    // A syntax error comes out of FromJson as the same exception type as a wrong field.
    EXPECT_THROW(JsonSerializer::FromJson<Chart>("{\"notes\": [}"), JsonError);
    // Too large even for a double, which is an error; 1e300 fits a double and turns into infinity
    // only when narrowed to float.
    EXPECT_THROW(JsonSerializer::FromJson<double>("1e400"), JsonError);
}

// Repeats open, adds inner, then repeats close: depth 2 with brackets around "1" gives [[1]]. An
// empty close leaves the text unfinished.
std::string Nested(std::size_t depth, const std::string& open, const std::string& close,
                   const std::string& inner) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(JsonSerializerTest, NestingPastTheLimitIsAnErrorAtTheBracketThatGoesTooDeep) {
    constexpr std::size_t kLimit = JsonSerializer::kMaxDepth;
    // At the limit a document reads and writes whole.
    const std::string deepest = Nested(kLimit, "[", "]", "1");
    EXPECT_EQ(JsonSerializer::Dump(JsonSerializer::Parse(deepest)), deepest);

    struct Case {
        std::string text;
        std::size_t offset;
    };
    // The offset is that of the first bracket past the limit. In the second case six characters
    // come first and two levels are already open, so it is bracket kLimit - 2 of the run: 6 + 512
    // - 2 = 516. In the third each level takes five characters after one line break: 1 + 5 * 512 =
    // 2561.
    const Case cases[] = {
        {Nested(kLimit + 1, "[", "]", "1"), kLimit},
        // A deep value followed by another key: growing the object once copied the whole value, recursively.
        {R"([{"x":)" + Nested(100000, "[", "]", "") + R"(,"time":1,"lane":1,"action":"tap"}])",
         6 + kLimit - 2},
        {"\n" + Nested(kLimit + 5, R"({"a":)", "}", "null"), 1 + 5 * kLimit},
        // Unclosed, so the text is not even JSON: the depth is found first.
        {Nested(1000000, "[", "", ""), kLimit},
    };
    for (const Case& c : cases) {
        try {
            JsonSerializer::Parse(c.text);
            ADD_FAILURE() << "no error for " << c.text.substr(0, 40);
        } catch (const JsonError& error) {
            // The number is spelled out here, while the offsets follow kMaxDepth; a new limit
            // needs this text changed too.
            EXPECT_EQ(error.reason(), "arrays and objects are nested deeper than 512 levels");
            // Only the start of the text is printed, as a case can be a million characters long.
            EXPECT_EQ(error.offset(), c.offset) << c.text.substr(0, 40);
            EXPECT_EQ(error.line(), c.text[0] == '\n' ? 2u : 1u);
        }
    }
    // The outer object takes one level itself, so kLimit arrays inside it are one too many.
    EXPECT_THROW(JsonSerializer::FromJson<Chart>(R"({"notes":)" + Nested(kLimit, "[", "]", "") + "}"),
                 JsonError);
}

TEST(JsonSerializerTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    EXPECT_EQ(JsonSerializer::Dump(JsonSerializer::Parse(R"({"a":1,"b":{"c":2},"a":3})")),
              R"({"a":3,"b":{"c":2}})");
    // Forty keys, k0 to k39, and then k7 again. The expected text has 99 in the eighth place and
    // nothing added at the end.
    std::string many = "{";
    std::string expected = "{";
    for (int i = 0; i < 40; ++i) {
        many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        expected +=
            "\"k" + std::to_string(i) + "\":" + std::to_string(i == 7 ? 99 : i) + (i < 39 ? "," : "}");
    }
    many += R"("k7":99})";
    EXPECT_EQ(JsonSerializer::Dump(JsonSerializer::Parse(many)), expected);
}

TEST(JsonSerializerTest, BlankTextAndNullDocumentsAreNoObject) {
    // Blank text is read as null, not as a syntax error: pointers and optionals come back empty,
    // and a plain record keeps its defaults.
    for (const char* text : {"", "  \n\t", "null"}) {
        EXPECT_EQ(JsonSerializer::FromJson<std::shared_ptr<Chart>>(text), nullptr) << '"' << text << '"';
        EXPECT_EQ(JsonSerializer::FromJson<std::optional<int32_t>>(text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(JsonSerializer::FromJson<Chart>(text).version, "1.0") << '"' << text << '"';
    }
    const auto chart = JsonSerializer::FromJson<std::shared_ptr<Chart>>(R"({"version":"2"})");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->version, "2");
}

TEST(JsonSerializerTest, RoundTripKeepsEveryValueAndTheTextIsStable) {
    const Everything original = FilledEverything();
    const std::string text = JsonSerializer::ToJson(original);
    const Everything read = JsonSerializer::FromJson<Everything>(text);
    EXPECT_TRUE(SameContents(read, original)) << text;
    // Writing the value read back must give the same text, which also needs a fixed order for the
    // unordered map; the next check repeats this with a map built separately.
    EXPECT_EQ(JsonSerializer::ToJson(read), text);
    EXPECT_EQ(JsonSerializer::ToJson(FilledEverything()), text);

    const std::string pretty = JsonSerializer::ToJson(original, true);
    EXPECT_NE(pretty, text);
    EXPECT_TRUE(SameContents(JsonSerializer::FromJson<Everything>(pretty), original));
}

TEST(JsonSerializerTest, WritesKeysInFieldOrderWithShortestFloats) {
    const Note note{0.1f, "short", 2, {{"stage", "intro"}}};
    EXPECT_EQ(JsonSerializer::ToJson(note),
              R"({"time":0.1,"type":"short","lane":2,"metas":[{"key":"stage","value":"intro"}]})");
    // The second argument asks for indented text, two spaces a level.
    EXPECT_EQ(JsonSerializer::ToJson(SongMeta{"S", 1, 4.0f}, true),
              "{\n  \"songName\": \"S\",\n  \"bpm\": 1,\n  \"visualSpeed\": 4.0\n}");

    Everything value;
    // Inserted out of order; the text lists hashed keys sorted, since the map's own order is
    // unspecified.
    value.hashed = {{"b", 1.0f}, {"c", 2.0f}, {"a", 3.0f}};
    value.v2 = {1.0f, 2.0f};
    // Four different numbers, w first, so a mix-up between constructor order and the named keys
    // would show.
    value.rotation = engine::Quaternion(4.0f, 1.0f, 2.0f, 3.0f);
    const engine::Json written = engine::Json::parse(JsonSerializer::ToJson(value));
    EXPECT_EQ(written["hashed"].dump(), R"({"a":3.0,"b":1.0,"c":2.0})");
    EXPECT_EQ(written["v2"].dump(), R"({"x":1.0,"y":2.0})");
    EXPECT_EQ(written["rotation"].dump(), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    EXPECT_EQ(written["kind"].dump(), "0");
    // Empty optionals and null pointers still write their key, with null as the value.
    EXPECT_EQ(written["maybe"].dump(), "null");
    EXPECT_EQ(written["meta"].dump(), "null");
}

TEST(JsonSerializerTest, FloatsWriteAsTheirShortestTextAndNonFiniteAsNull) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that lead back to the same float, so a third is 0.33333334 and not
    // the longer text of a double. Whole numbers keep ".0", and negative zero keeps its sign.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216.0"},
        {-0.0f, "-0.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        const std::string text = JsonSerializer::ToJson(c.value);
        EXPECT_EQ(text, c.text);
        // Infinity and NaN are left out, because null holds no number to compare with.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(JsonSerializer::FromJson<float>(text), c.value) << text;
        }
    }
    EXPECT_EQ(JsonSerializer::ToJson(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(JsonSerializer::ToJson(std::numeric_limits<double>::infinity()), "null");

    // Written as null, a non-finite float reads back as the field's default.
    Note note;
    // NaN is written as null, and Read then treats null as a missing value, so a new Note keeps
    // its 0.
    note.time = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(JsonSerializer::FromJson<Note>(JsonSerializer::ToJson(note)).time, 0.0f);
}

TEST(JsonSerializerTest, InvalidUtf8IsWrittenAsReplacementCharacter) {
    // The byte FF cannot occur in UTF-8. When writing, it becomes U+FFFD, the three bytes EF BF
    // BD; in text to be parsed, it is a syntax error. The literal is split because a hex escape
    // would otherwise take the following b as one more digit.
    EXPECT_EQ(JsonSerializer::ToJson(std::string("a\xFF"
                                                 "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

struct Profile {
    int32_t coins = 10;
    std::string name = "guest";
    std::vector<int32_t> songs = {1, 2};
    // Differs from SongMeta's own defaults in all three fields, which shows whose defaults a
    // replaced record ends up with.
    SongMeta last{"first", 90, 5.0f};

    void FromJson(const JsonReader& reader) {
        reader.Read("coins", coins);
        reader.Read("name", name);
        reader.Read("songs", songs);
        reader.Read("last", last);
    }
};

TEST(JsonSerializerTest, OverwriteKeepsFieldsTheTextLacksAndReplacesTheOnesItHas) {
    Profile profile;
    profile.coins = 99;
    profile.name = "player";
    profile.last.songName = "changed";
    JsonSerializer::FromJsonOverwrite(R"({"songs":[7],"last":{"bpm":120}})", profile);
    EXPECT_EQ(profile.coins, 99);
    EXPECT_EQ(profile.name, "player");
    EXPECT_EQ(profile.songs, (std::vector<int32_t>{7}));  // replaced, not appended to
    // A nested record from the text replaces the old one whole: its missing keys take the record's defaults.
    EXPECT_EQ(profile.last, (SongMeta{"", 120, 4.0f}));

    // Blank text leaves the target as it is.
    JsonSerializer::FromJsonOverwrite("", profile);
    EXPECT_EQ(profile.coins, 99);
    // A value of the wrong type throws, and the field it was meant for keeps its old number.
    EXPECT_THROW(JsonSerializer::FromJsonOverwrite(R"({"coins":"many"})", profile), JsonError);
    EXPECT_EQ(profile.coins, 99);
}

TEST(JsonSerializerTest, TryFromJsonReportsWithoutThrowingOrLogging) {
    const engine::testing::LogCapture log;
    Profile profile;
    profile.coins = 5;
    std::string error;
    // coins is read before name fails, yet the profile still has 5 afterwards: a failed call
    // leaves the target alone.
    EXPECT_FALSE(JsonSerializer::TryFromJson(R"({"coins":1,"name":2})", profile, &error));
    EXPECT_THAT(error, HasSubstr("'name'"));
    EXPECT_EQ(profile.coins, 5);
    EXPECT_FALSE(JsonSerializer::TryFromJson("{", profile, &error));
    EXPECT_THAT(error, HasSubstr("line 1, column 2"));
    // The error text is optional and may be left out.
    EXPECT_FALSE(JsonSerializer::TryFromJson("{", profile));

    EXPECT_TRUE(JsonSerializer::TryFromJson(R"({"coins":1})", profile, &error));
    EXPECT_EQ(profile.coins, 1);
    EXPECT_EQ(profile.name, "guest");
    // Failures reach the caller through the result and the string only; the capture, in place
    // since the start of the test, has seen no log line.
    EXPECT_TRUE(log.lines().empty());
}

// Written as [min, max] rather than as an object.
struct Range {
    float min = 0.0f;
    float max = 1.0f;

    void FromJson(const JsonReader& reader) {
        // ReadValue takes the reader's own value instead of looking up a key, which is how a
        // record can be an array.
        std::vector<float> bounds;
        reader.ReadValue(bounds);
        // Must come before the indexing below, since a shorter array would be read past its end.
        // The error names no path; the caller adds the one of the record.
        if (bounds.size() != 2) throw JsonError("a range needs two numbers");
        min = bounds[0];
        max = bounds[1];
    }
    void ToJson(JsonWriter& writer) const { writer.WriteValue(std::vector<float>{min, max}); }
};

TEST(JsonSerializerTest, RecordsCanBeWrittenAsArraysOrPlainValues) {
    const std::map<std::string, Range> ranges{{"hit", {0.5f, 2.0f}}};
    const std::string text = JsonSerializer::ToJson(ranges);
    EXPECT_EQ(text, R"({"hit":[0.5,2.0]})");
    const auto read = JsonSerializer::FromJson<std::map<std::string, Range>>(text);
    ASSERT_EQ(read.count("hit"), 1u);
    EXPECT_EQ(read.at("hit").min, 0.5f);
    EXPECT_EQ(read.at("hit").max, 2.0f);
    try {
        // One number instead of two: the record throws without a path, and the map supplies its
        // key, "hit".
        JsonSerializer::FromJson<std::map<std::string, Range>>(R"({"hit":[1]})");
        ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.path(), "hit");
        EXPECT_EQ(error.reason(), "a range needs two numbers");
    }
}

TEST(JsonSerializerTest, DequesAndPooledTextAreWrittenAsArraysAndStrings) {
    // Both the deque and its strings use custom allocators, so they are different types from the
    // standard ones and the writer must accept them by shape.
    std::deque<engine::PooledString, engine::PoolAllocator<engine::PooledString>> names;
    names.emplace_back("first");
    names.emplace_back("second");
    // ToValue yields a Json value rather than text, hence the dump.
    EXPECT_EQ(engine::JsonWriter::ToValue(names).dump(), R"(["first","second"])");
}

}  // namespace
