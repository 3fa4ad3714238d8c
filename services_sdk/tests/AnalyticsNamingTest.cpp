/*
 * Checks how event names and parameter keys are rewritten or warned about. Some tests call the
 * normalizers directly on a string and compare the text left in it with the warnings gathered in a
 * pooled buffer. Others send events through LogEvent, call Pump to empty the queue, and compare
 * what a recording adapter received with the lines in the fixture's log. The adapter has to be
 * added before the events are pumped, or nothing records them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/tests/AnalyticsTest.h"

namespace QTX::testing {
namespace {

using Analytics = KelQTX::Analytics;

struct NameCase {
    std::string input;
    std::string expected;
};

class NormalizeEventNameTest : public AnalyticsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NormalizeEventNameTest, RewritesTheName) {
    // The normalizer edits its argument in place, so each call works on its own copy of the const
    // test parameter.
    std::string name = GetParam().input;
    Analytics::NormalizeEventName(name, false);
    EXPECT_EQ(name, GetParam().expected);
    // A dry run never changes the text.
    std::string dry = GetParam().input;
    Analytics::NormalizeEventName(dry, true);
    EXPECT_EQ(dry, GetParam().input);
}

// 26 + 19 = 45 letters, five over the limit of 40. With the nine characters of "firebase_" in
// front it also gives the 54 in the key test's warning.
const std::string k45 = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrs";

// A dash turns into an underscore before the first character is judged, so "-" ends as "E_".
// Reserved prefixes match by case: "firebase_login" changes, "Firebase_login" does not. A trailing
// space on its own leads to no rewrite, yet it disappears when other characters force one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeEventNameTest,
    ::testing::Values(NameCase{" Level Up! ", "Level_Up"}, NameCase{"level_start ", "level_start "},
                      NameCase{"3x_combo", "E3x_combo"}, NameCase{"_private", "E_private"},
                      NameCase{"-", "E_"}, NameCase{"firebase_login", "frb_login"},
                      NameCase{"google_play", "ggl_play"}, NameCase{"ga_event", "gga_event"},
                      NameCase{"Firebase_login", "Firebase_login"}, NameCase{"caf\xC3\xA9", "caf"},
                      NameCase{"!!!", ""},
                      // An Arabic-Indic three is a digit and stays.
                      NameCase{"level\xD9\xA3", "level\xD9\xA3"}, NameCase{k45, k45.substr(0, 40)},
                      // 41 characters with two dropped ones: 39, not lengthened.
                      NameCase{"ab!cdefghijklmnopqrstuvwxyz#abcdefghijklm",
                               "abcdefghijklmnopqrstuvwxyzabcdefghijklm"},
                      // 40 characters starting with a digit: the limit looks at the input, so 41.
                      NameCase{"1" + k45.substr(0, 39), "E1" + k45.substr(0, 39)}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(AnalyticsTest, KeyWarningsAreCollectedInADryRunWithTheirTexts) {
    auto buffer = QTXPool::GetStringBuilder();
    std::string key = "3 firebase-x";
    Analytics::NormalizeKeyString(key, buffer.get(), true);
    EXPECT_EQ(key, "3 firebase-x");
    EXPECT_EQ(buffer->ToString(),
              " - Name may only contain alphanumeric characters and underscores"
              " - Name must start with a letter: <3 firebase-x>");
    // The same buffer serves the second key, and without clearing it the first key's warnings
    // would stand in front of the expected text.
    buffer->Clear();
    std::string prefixed = "firebase_" + k45;
    Analytics::NormalizeKeyString(prefixed, buffer.get(), true);
    EXPECT_EQ(buffer->ToString(), " - <" + prefixed + "> starts with reserved prefix <[firebase_, frb_]>\n" +
                                      " - Name is too long (54 > 40): <" + prefixed + "> \n");
    std::string blank = "  ";
    // This call is not a dry run, and its warning is looked for in the log rather than in the
    // buffer.
    Analytics::NormalizeKeyString(blank, buffer.get(), false);
    EXPECT_TRUE(Logged(engine::LogType::Warning, " - Name should not be empty"));
}

TEST_F(AnalyticsTest, AtLogLevelNoneNothingWarnsButTheRewriteWorks) {
    QTXDebug::setLogLevel(LogLevel::None);
    auto buffer = QTXPool::GetStringBuilder();
    std::string key = "3x";
    // The dry run leaves "3x" as it is, so the next call still has something to rewrite. That call
    // also shows that a null buffer is accepted.
    Analytics::NormalizeKeyString(key, buffer.get(), true);
    EXPECT_EQ(buffer->ToString(), "");
    Analytics::NormalizeKeyString(key, nullptr, false);
    EXPECT_EQ(key, "E3x");
}

TEST_F(AnalyticsTest, AReservedNameWarnsOnceAndIsSentUnderThatName) {
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("first_open", QTXDictionary{});
    Analytics::LogEvent("first_open", QTXDictionary{});
    Pump();
    int warnings = 0;
    // The lines are counted because a plain search would not notice a second warning for the
    // second call.
    for (const auto& line : Lines(engine::LogType::Warning)) {
        if (line.find(" - EventName <first_open> is reserved and should not be used") != std::string::npos)
            ++warnings;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(adapter->names(), (std::vector<std::string>{"first_open", "first_open"}));
}

TEST_F(AnalyticsTest, TheNameSentIsRewrittenOnlyWhileNormalizingIsOn) {
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("Level Up!", QTXDictionary{{"my-key", 1}, {"other key", 2}});
    // Pumping before the flag changes means the first event is both queued and sent with
    // normalizing on.
    Pump();
    _config->analytics.normalizeEventName = false;
    Analytics::LogEvent("Level Up!", QTXDictionary{{"my-key", 1}});
    Pump();
    const auto events = adapter->events();
    ASSERT_EQ(events.size(), 2u);
    // Names and keys follow opposite modes.
    EXPECT_EQ(events[0].name, "Level_Up");
    EXPECT_TRUE(events[0].parameters.ContainsKey("my-key"));
    EXPECT_EQ(events[1].name, "Level Up!");
    EXPECT_TRUE(events[1].parameters.ContainsKey("my_key"));
    EXPECT_TRUE(
        Logged(engine::LogType::Warning,
               "[Analytics] normalized KeyValue applied for Event <Level Up!> { my-key : 1, ... }\n"));
    // One such warning per event name, whatever the key.
    EXPECT_EQ(std::ranges::count_if(Lines(engine::LogType::Warning),
                                    [](const std::string& line) {
                                        return line.find("normalized KeyValue applied") != std::string::npos;
                                    }),
              1);
}

TEST_F(AnalyticsTest, TheFiveHundredAndFirstNameWarnsOnEveryCallAndIsStillSent) {
    auto adapter = AddAdapter("A");
    std::vector<std::pair<std::string, int32_t>> counts;
    for (int i = 0; i < Analytics::kMaxEventTypes; ++i)
        counts.emplace_back("event_" + std::to_string(i), 1);
    // Stores event_0 to event_499 with a count of 1 each, which fills the table and makes
    // event_new the 501st name.
    Analytics::MergeData(nullptr, &counts, false);
    const std::string warning =
        " - You have reported 500 types of events. New event <event_new> will be ignored.";
    Analytics::LogEvent("event_new");
    Analytics::LogEvent("event_new");
    Analytics::LogEvent("event_0");
    // Whole lines are compared here, so the "KelQTX " prefix is spelled out. The check stands
    // before Pump, which shows that the warning comes from LogEvent itself and not from sending.
    EXPECT_EQ(std::ranges::count(Lines(engine::LogType::Warning), "KelQTX " + warning), 2);
    EXPECT_FALSE(Logged(engine::LogType::Warning, "New event <event_0>"));
    Pump();
    EXPECT_EQ(adapter->names(), (std::vector<std::string>{"event_new", "event_new", "event_0"}));
}

// An empty prefix matches, one longer than the buffer does not, case matters, and null on either
// side gives false.
TEST_F(AnalyticsTest, StringStartsWithComparesTheBufferStart) {
    StringBuilder buffer;
    buffer.Append("firebase_x");
    const std::string prefix = "firebase_", empty, longer = "firebase_x_y", other = "Firebase";
    EXPECT_TRUE(Analytics::StringStartsWith(&buffer, &prefix));
    EXPECT_TRUE(Analytics::StringStartsWith(&buffer, &empty));
    EXPECT_FALSE(Analytics::StringStartsWith(&buffer, &longer));
    EXPECT_FALSE(Analytics::StringStartsWith(&buffer, &other));
    EXPECT_FALSE(Analytics::StringStartsWith(nullptr, &prefix));
    EXPECT_FALSE(Analytics::StringStartsWith(&buffer, nullptr));
}

}  // namespace
}  // namespace QTX::testing
