/*
 * Checks that tap scripts, JSON arrays of timed lane actions, are parsed into time-ordered actions
 * or refused with a PlayError. One test follows a valid script through sorting, defaults and
 * direction codes, and another checks the direction words by themselves. A parameterized test then
 * feeds in one broken script per case and looks for the file name and the specific complaint in
 * the error text. Scripts are passed as strings, so "t.json" is just the label that errors must
 * repeat.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Play/PlayError.h"
#include "app/Play/TapScript.h"

namespace app {
namespace {

// Lanes count from 1, so 0 and 5 in the error cases are the nearest values outside the range.
constexpr int32_t kLanes = 4;

// Entries 0 to 3 have times 2.5, 1, 1 and 1.75, so they must come out as 1, 2, 3, 0. The tap uses
// pointer 2 because pointer 0 is held from 1 to 1.75.
TEST(TapScriptTest, ReadsActionsInTimeOrderKeepingTheFileOrderOfEqualTimes) {
    const auto actions = TapScript::Parse(R"([
        {"time": 2.5, "lane": 3, "action": "swipe", "direction": "Left-Down", "pointer": 1},
        {"time": 1, "lane": 1, "action": "down"},
        {"time": 1, "lane": 2, "action": "tap", "pointer": 2},
        {"time": 1.75, "lane": 1, "action": "up"}
    ])",
                                          "t.json", kLanes);
    // Must stop the test on a mismatch, since the lines below index up to 3.
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].action, TapKind::Down);
    // The entry names no pointer, which means pointer 0.
    EXPECT_EQ(actions[0].pointer, 0);
    EXPECT_EQ(actions[1].action, TapKind::Tap);
    EXPECT_EQ(actions[1].lane, 2);
    // A tap carries 8, the code that unknown direction words also get.
    EXPECT_EQ(actions[1].direction, 8);
    EXPECT_EQ(actions[2].action, TapKind::Up);
    EXPECT_DOUBLE_EQ(actions[3].time, 2.5);
    EXPECT_EQ(actions[3].action, TapKind::Swipe);
    // "Left-Down" gives the same 6 as "downleft" in the table below.
    EXPECT_EQ(actions[3].direction, 6);
    EXPECT_EQ(actions[3].pointer, 1);
}

TEST(TapScriptTest, NamesTheDirectionsAsChartsDo) {
    const struct {
        const char* word;
        uint8_t code;
    } cases[] = {{"right", 0},      {"UP", 1},       {"left", 2},    {"down", 3},     {"upright", 4},
                 {"right-up", 4},   {"upleft", 5},   {"left-up", 5}, {"downleft", 6}, {"downright", 7},
                 {"right-down", 7}, {"sideways", 8}, {"", 8}};
    for (const auto& [word, code] : cases)
        EXPECT_EQ(TapScript::DirectionOf(word), code) << word;
}

struct BadTaps {
    const char* name;
    const char* text;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadTaps; otherwise failures print the struct's raw bytes.
void PrintTo(const BadTaps& taps, std::ostream* out) {
    *out << taps.name;
}

class TapScriptErrorTest : public ::testing::TestWithParam<BadTaps> {};

TEST_P(TapScriptErrorTest, RefusesWithTheOffendingEntry) {
    try {
        TapScript::Parse(GetParam().text, "t.json", kLanes);
        FAIL() << "accepted " << GetParam().text;
    } catch (const PlayError& error) {
        EXPECT_NE(std::string(error.what()).find("the taps file t.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Action numbers in messages are file positions, not sorted ones: in UpBeforeDown the release
// sorts first yet is reported as action 1. TapOnAHeldPointer uses two lanes but one default
// pointer, so holding is tracked by pointer. Each name becomes a test name suffix and must be
// unique, with only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, TapScriptErrorTest,
    ::testing::Values(
        BadTaps{"Truncated", R"([{"time": 1,)", "is malformed"},
        BadTaps{"NotAnArray", R"({"time": 1})", "is not a JSON array"},
        BadTaps{"NotAnObject", R"([3])", "action 0: is not an object"},
        BadTaps{"NoTime", R"([{"lane": 1, "action": "tap"}])", "has no \"time\""},
        BadTaps{"TextTime", R"([{"time": "1", "lane": 1, "action": "tap"}])", "\"time\" is not a number"},
        BadTaps{"NegativeTime", R"([{"time": -0.5, "lane": 1, "action": "tap"}])", "must be 0 or more"},
        BadTaps{"LaneZero", R"([{"time": 1, "lane": 0, "action": "tap"}])", "\"lane\" 0 is not one of 1..4"},
        BadTaps{"LanePastTheLast", R"([{"time": 1, "lane": 5, "action": "tap"}])", "\"lane\" 5"},
        BadTaps{"FractionalLane", R"([{"time": 1, "lane": 1.5, "action": "tap"}])", "not a whole number"},
        BadTaps{"UnknownAction", R"([{"time": 1, "lane": 1, "action": "poke"}])", "\"poke\", not tap"},
        BadTaps{"SwipeWithoutDirection", R"([{"time": 1, "lane": 1, "action": "swipe"}])",
                "has no \"direction\""},
        BadTaps{"SwipeNowhere", R"([{"time": 1, "lane": 1, "action": "swipe", "direction": "none"}])",
                "names no direction"},
        BadTaps{"TapWithDirection", R"([{"time": 1, "lane": 1, "action": "tap", "direction": "up"}])",
                "only a swipe"},
        BadTaps{"NegativePointer", R"([{"time": 1, "lane": 1, "action": "tap", "pointer": -1}])",
                "cannot be negative"},
        BadTaps{"UpWithoutDown", R"([{"time": 1, "lane": 1, "action": "up"}])", "not down"},
        BadTaps{"DownTwice",
                R"([{"time": 1, "lane": 1, "action": "down"}, {"time": 2, "lane": 1, "action": "down"}])",
                "action 1 (pointer 0) presses a pointer that is already down"},
        // Sorted by time, the release comes before its press.
        BadTaps{"UpBeforeDown",
                R"([{"time": 2, "lane": 1, "action": "down"}, {"time": 1, "lane": 1, "action": "up"}])",
                "action 1 (pointer 0) releases"},
        BadTaps{"TapOnAHeldPointer",
                R"([{"time": 1, "lane": 1, "action": "down"}, {"time": 2, "lane": 2, "action": "tap"}])",
                "held down"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TapScriptTest, AMissingFileIsAnError) {
    EXPECT_THROW(TapScript::Load("/nonexistent/taps.json", kLanes), PlayError);
}

}  // namespace
}  // namespace app
