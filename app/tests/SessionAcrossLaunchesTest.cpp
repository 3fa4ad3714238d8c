/*
 * Starts the host's session command several times on one persistent folder and checks that each
 * launch picks up where the last one stopped. Launch turns the output, one JSON object per line,
 * into a Trace and adds the first-time events it saw to a tally shared by the launches of a test.
 * ExpectEachFirstTimeEventOnce reads that tally, so it belongs after the last launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The first-time events the analytics pipeline counts instead of sending once.
const std::set<std::string> kAccumulatedFirstTimeEvents = {
    "fn_choose_dancer_switch", "fn_s1_dim_round_note_fail", "fn_s1_song_round_note_fail"};

// Launches of the game one after another on one folder, as a player starts it again and again.
class SessionAcrossLaunchesTest : public testing::ScratchFolderTest {
protected:
    struct Trace {
        std::vector<std::string> screens;
        std::vector<std::string> popups;
        std::vector<std::string> events;
        // Stays empty when the output has no end entry.
        std::string reason;
    };

    // Without a script the option is left out altogether. The player's state lives in a subfolder
    // of its own, apart from the scripts that Write puts directly in the scratch folder.
    Trace Launch(const std::string& script = {}) {
        std::vector<std::string> arguments{
            "session", "--data-dir", GAME_DATA_DIR, "--persistent-dir", (_folder / "player").string(),
            "--seed",  "5"};
        if (!script.empty()) arguments.insert(arguments.end(), {"--script", script});
        const testing::HostRun run = testing::RunHost(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        Trace trace;
        std::istringstream text(run.out);
        for (std::string line; std::getline(text, line);) {
            const engine::Json entry = engine::JsonSerializer::Parse(line);
            const std::string kind = entry["kind"];
            if (kind == "screen") trace.screens.push_back(entry["id"]);
            if (kind == "popup") trace.popups.push_back(entry["id"]);
            // Entries of other services are skipped, so an event that also goes to one of them is
            // not counted twice.
            if (kind == "analytics" && entry["service"] == "analytics")
                trace.events.push_back(entry["event"]);
            if (kind == "end") trace.reason = entry["reason"];
        }
        // Counts occurrences, not launches: an event sent twice within one launch fails just like
        // one repeated by the next.
        for (const auto& event : trace.events)
            if (event.starts_with("fn_") && !kAccumulatedFirstTimeEvents.contains(event))
                ++_firstTimeSent[event];
        return trace;
    }
    static bool Has(const std::vector<std::string>& values, const std::string& value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    }
    // The screens from the first of `from` on, in order.
    static std::vector<std::string> From(const std::vector<std::string>& screens, const std::string& from) {
        // When the screen never came, find gives end() and the result is empty, so the caller's
        // comparison fails cleanly.
        const auto first = std::find(screens.begin(), screens.end(), from);
        return {first, screens.end()};
    }
    // An event that was never sent has no entry and passes, which is why the first test also looks
    // for fn_loading_start and others by name.
    void ExpectEachFirstTimeEventOnce() const {
        for (const auto& [event, count] : _firstTimeSent)
            EXPECT_EQ(count, 1) << event << " is sent once per installation";
    }

    // GoogleTest builds a new fixture for each test, so the tally starts empty and covers that
    // test's launches alone.
    std::map<std::string, int> _firstTimeSent;
};

TEST_F(SessionAcrossLaunchesTest, TheBundledFirstLaunchPlaysTheWholeFirstTimeFlowToTheHomeScreen) {
    const Trace first = Launch(fs::path(GAME_DATA_DIR) / "Scripts" / "FirstLaunch.json");
    EXPECT_EQ(From(first.screens, "FTUESelectCharacterScreen"),
              (std::vector<std::string>{"FTUESelectCharacterScreen", "LoadingScreen", "GameScreen",
                                        "FTUECongratsScreen", "FindMatchScreen", "LoadingScreen",
                                        "GameScreen", "HomeScreen"}));
    EXPECT_TRUE(Has(first.popups, "GameResultPopup"));
    for (const char* event : {"fn_loading_start", "fn_loading_end", "user_property_set", "song_result"})
        EXPECT_TRUE(Has(first.events, event)) << event;
    EXPECT_EQ(first.reason, "quit");

    // The same player folder without a script: the character choice and the first songs must not
    // come back.
    const Trace next = Launch();
    EXPECT_EQ(next.screens, (std::vector<std::string>{"LoadingScreen", "HomeScreen"}));
    ExpectEachFirstTimeEventOnce();
}

// Three launches on one folder: the first stops between the solo song and the bots match, the
// second plays that match, the third finds the whole flow done.
TEST_F(SessionAcrossLaunchesTest, ALaunchAfterOnlyTheSoloSongGoesStraightIntoTheBotsMatchThenHome) {
    const Trace solo = Launch(Write("solo.json", R"([
        {"do": "wait", "screen": "FTUESelectCharacterScreen"},
        {"do": "tap", "path": "KView/Screen/FTUESelectCharacterScreen/PlayButton", "after": 1},
        {"do": "wait", "screen": "FTUECongratsScreen"},
        {"do": "end", "after": 1}
    ])"));
    // These two checks pin where the first launch stopped: past the solo song, before the search
    // for a match.
    EXPECT_TRUE(Has(solo.screens, "FTUECongratsScreen"));
    EXPECT_FALSE(Has(solo.screens, "FindMatchScreen"));

    const Trace bots = Launch(Write("bots.json", R"([
        {"do": "wait", "popup": "GameResultPopup"},
        {"do": "tap", "path": "KView/Popup/GameResultPopup/Panel/ClaimButton", "after": 1},
        {"do": "wait", "screen": "HomeScreen"},
        {"do": "end"}
    ])"));
    // Fatal, because the indexing and back() below need at least two screens.
    ASSERT_GE(bots.screens.size(), 2u);
    EXPECT_EQ(bots.screens[0], "LoadingScreen");
    EXPECT_EQ(bots.screens[1], "FindMatchScreen") << "straight into the first bots match";
    EXPECT_FALSE(Has(bots.events, "fn_loading_end"));
    EXPECT_FALSE(Has(bots.events, "fn_loading_start")) << "once per installation";
    // Only the first two screens and the last are fixed; those in between are left open.
    EXPECT_EQ(bots.screens.back(), "HomeScreen");

    const Trace home = Launch();
    EXPECT_EQ(home.screens, (std::vector<std::string>{"LoadingScreen", "HomeScreen"}));
    ExpectEachFirstTimeEventOnce();
}

}  // namespace
}  // namespace app
