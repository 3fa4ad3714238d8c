/*
 * Runs the host's session command and checks the trace it prints, one JSON object per line:
 * start-up steps, screens, popups, analytics, profile changes and script actions. Launch builds
 * the command line, Lines parses a successful run, and Of and Count pick out what a test compares.
 * DataWith prepares a data folder with altered service settings for tests that need a different
 * start. Runs that must fail skip Lines, which expects exit code 0, and look at the exit code and
 * the error text directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::RunHost;

class SessionCommandTest : public testing::ScratchFolderTest {
protected:
    // On the bundled data unless extra names another data folder.
    testing::HostRun Launch(const fs::path& folder, std::vector<std::string> extra = {}) const {
        // The fixed seed lets two launches on fresh folders be compared byte for byte.
        std::vector<std::string> arguments{"session", "--persistent-dir", folder.string(), "--seed", "3"};
        // Adds the bundled folder only when extra brings none, so the option is given once.
        if (std::find(extra.begin(), extra.end(), "--data-dir") == extra.end())
            arguments.insert(arguments.end(), {"--data-dir", GAME_DATA_DIR});
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunHost(arguments);
    }
    // Use it for runs meant to succeed, even when the entries are not needed, since it also checks
    // the exit code.
    static std::vector<engine::Json> Lines(const testing::HostRun& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<engine::Json> lines;
        std::istringstream text(run.out);
        for (std::string line; std::getline(text, line);)
            lines.push_back(engine::JsonSerializer::Parse(line));
        return lines;
    }
    // Collects one field from the entries of one kind, keeping order and repeats. The kind is
    // tested first, so the field is looked up only on entries that should have it.
    static std::vector<std::string> Of(const std::vector<engine::Json>& lines, const std::string& kind,
                                       const char* field) {
        std::vector<std::string> values;
        for (const auto& line : lines)
            if (line["kind"] == kind) values.push_back(line[field]);
        return values;
    }
    static long Count(const std::vector<std::string>& values, const std::string& value) {
        return std::count(values.begin(), values.end(), value);
    }
    // A data folder like the bundled one with the outside SDKs' settings changed by edit.
    fs::path DataWith(const std::string& name, const std::function<void(engine::Json&)>& edit) const {
        // The name must be new within the test, as creating a link that already exists throws.
        const fs::path data = _folder / name;
        fs::create_directories(data / "Services");
        // Everything but Services is linked instead of copied. Services has to be a real folder,
        // or the write below would go through the link into the bundled settings. The links store
        // the path as given, so GAME_DATA_DIR must be absolute. The clean-up at the end removes
        // the links without following them.
        for (const auto& entry : fs::directory_iterator(GAME_DATA_DIR))
            if (entry.path().filename() != "Services")
                fs::create_directory_symlink(entry.path(), data / entry.path().filename());
        std::ifstream in(fs::path(GAME_DATA_DIR) / "Services" / "OutsideServices.json");
        engine::Json settings = engine::Json::parse(in);
        edit(settings);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a host reads it. It is the one file the new Services folder holds.
        std::ofstream(data / "Services" / "OutsideServices.json") << settings.dump();
        return data;
    }
};

TEST_F(SessionCommandTest, AFirstLaunchGoesThroughStartUpToTheDancerChoiceTheSameWayEachTime) {
    const testing::HostRun run = Launch(_folder / "a");
    const auto lines = Lines(run);
    // Fatal, because lines.back() is used below.
    ASSERT_FALSE(lines.empty());
    // The steps that report inside their set-up come first; the profile waits for the remote configuration.
    EXPECT_EQ(Of(lines, "startup", "step"),
              (std::vector<std::string>{"BalancyInitializer", "CVPGameConfigInitializer", "MiscInitializer",
                                        "FirebaseRemoteConfigInitializer", "ProfileInitializer"}));
    EXPECT_EQ(Of(lines, "screen", "id"),
              (std::vector<std::string>{"LoadingScreen", "FTUESelectCharacterScreen"}));
    const auto events = Of(lines, "analytics", "event");
    for (const char* once : {"fn_loading_start", "fn_loading_end", "user_property_set", "af_open_session"})
        EXPECT_EQ(Count(events, once), 1) << once;
    // No script was given, and the launch still ends by itself with this reason.
    EXPECT_EQ(lines.back()["kind"], "end");
    EXPECT_EQ(lines.back()["reason"], "script");
    // Compares each entry with the one before it; equal times are allowed.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i - 1]["time"].get<double>(), lines[i]["time"].get<double>()) << "in game-time order";
    EXPECT_TRUE(fs::exists(_folder / "a" / "p.dat"));

    // The folders differ in name, so the comparison also fails if a folder's path or the time of
    // day gets into the trace.
    EXPECT_EQ(Launch(_folder / "b").out, run.out) << "a fresh folder gives the same trace, byte for byte";
}

TEST_F(SessionCommandTest, TheNextLaunchOnTheFolderSendsNoFunnelEventAgain) {
    // Run for the state it leaves in the folder; the entries are dropped, but the exit code is
    // still checked.
    Lines(Launch(_folder));
    const auto second = Lines(Launch(_folder));
    const auto events = Of(second, "analytics", "event");
    EXPECT_EQ(Count(events, "fn_loading_start"), 0);
    EXPECT_EQ(Count(events, "fn_loading_end"), 0);
    EXPECT_EQ(Count(events, "user_property_set"), 1) << "sent at every start";
    EXPECT_EQ(Count(Of(second, "profile", "path"), "progression.user_name"), 0) << "the same player";
}

TEST_F(SessionCommandTest, AStartUpStepThatNeverReportsEndsTheLaunchNamingIt) {
    // The analytics dependency check never answers, which holds up the remote configuration. The
    // profile waits for that in turn, so the error names both steps.
    const fs::path data = DataWith("no-analytics", [](engine::Json& settings) {
        settings["analytics"]["dependencyCheck"] = {{"completion", "never"}};
    });
    const testing::HostRun run = Launch(_folder / "p", {"--data-dir", data.string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("game: start-up did not finish within 60 s, waiting for ProfileInitializer, "
                           "FirebaseRemoteConfigInitializer"),
              std::string::npos)
        << run.err;
}

TEST_F(SessionCommandTest, ScriptActionsRunInOrderAndAQuitEndsTheLaunch) {
    // Of the eight actions seven are expected in the trace: the tap after quit must never run.
    const std::string script = Write("script.json", R"([
        {"do": "reachability", "network": "none"},
        {"do": "pause", "paused": true},
        {"do": "pause", "paused": false, "after": 0.5},
        {"do": "focus", "focused": false},
        {"do": "autoplay", "on": false},
        {"do": "wait", "screen": "FTUESelectCharacterScreen"},
        {"do": "quit"},
        {"do": "tap", "path": "never/reached"}
    ])");
    const auto lines = Lines(Launch(_folder / "p", {"--script", script}));
    EXPECT_EQ(Of(lines, "action", "do"), (std::vector<std::string>{"reachability", "pause", "pause", "focus",
                                                                   "autoplay", "wait", "quit"}));
    // Here 0 means not read yet. The first pause entry fills pause and the second fills resume,
    // which works only while the first has a time above 0.
    double pause = 0;
    double resume = 0;
    for (const auto& line : lines) {
        if (line["kind"] != "action" || line["do"] != "pause") continue;
        (pause == 0 ? pause : resume) = line["time"].get<double>();
    }
    // The resume has "after" 0.5, so a gap of 0.48 to 0.52 s passes.
    EXPECT_NEAR(resume - pause, 0.5, 0.02);
    EXPECT_EQ(lines.back()["reason"], "quit");
}

TEST_F(SessionCommandTest, WithTheTutorialsDoneTheLaunchOpensHomeWhereOfflinePlayWaitsForTheNetwork) {
    // With this remote value a fresh player goes from loading straight to the home screen,
    // skipping the tutorials.
    const fs::path data = DataWith("review", [](engine::Json& settings) {
        settings["remoteConfig"]["values"]["app_review_status"] = "true";
    });
    // The first tap happens offline and brings up the network popup; the retry, once the network
    // is back, starts the match. FORCE_END_GAME then finishes it with a chosen rank, so the test
    // does not depend on how the song is played.
    const std::string script = Write("script.json", R"([
        {"do": "wait", "screen": "HomeScreen"},
        {"do": "reachability", "network": "none"},
        {"do": "tap", "path": "KView/Screen/HomeScreen/Pages/MainPage/FindMatchButton"},
        {"do": "wait", "popup": "NetworkPopup"},
        {"do": "reachability", "network": "carrier", "after": 2},
        {"do": "tap", "path": "KView/Popup/NetworkPopup/Panel/RetryButton"},
        {"do": "FORCE_END_GAME", "rank": 1},
        {"do": "wait", "popup": "GameResultPopup"},
        {"do": "tap", "path": "KView/Popup/GameResultPopup/Panel/ClaimButton"},
        {"do": "wait", "screen": "HomeScreen"},
        {"do": "end"}
    ])");
    const auto lines = Lines(Launch(_folder / "p", {"--data-dir", data.string(), "--script", script}));
    EXPECT_EQ(Of(lines, "screen", "id"),
              (std::vector<std::string>{"LoadingScreen", "HomeScreen", "FindMatchScreen", "LoadingScreen",
                                        "GameScreen", "HomeScreen"}));
    // An entry with an empty id follows each popup.
    EXPECT_EQ(Of(lines, "popup", "id"),
              (std::vector<std::string>{"NetworkPopup", "", "GameResultPopup", ""}));
    const auto events = Of(lines, "analytics", "event");
    EXPECT_EQ(Count(events, "fn_loading_end"), 0) << "sent only on the way to the dancer choice";
    // The button's tap while offline must not count as a play; only the start after the retry
    // does.
    EXPECT_EQ(Count(events, "home_click_play"), 1) << "once the network is back";
    EXPECT_EQ(Count(events, "song_result"), 1);
    EXPECT_EQ(lines.back()["reason"], "end");
}

// The best score the launch left on the demo song, 0 when none changed.
int64_t BestScore(const std::vector<engine::Json>& lines) {
    // Later entries overwrite earlier ones, so the last change to the song list decides the
    // result.
    int64_t best = 0;
    for (const auto& line : lines) {
        if (line["kind"] != "profile" || line["path"] != "progression.unlocked_songs") continue;
        for (const auto& song : line["after"])
            if (song["id"] == "demo") best = song["best_score"];
    }
    return best;
}

TEST_F(SessionCommandTest, MatchesPlayThemselvesUnlessTheScriptTurnsThatOffOrGivesThemTaps) {
    const fs::path data = DataWith("review", [](engine::Json& settings) {
        settings["remoteConfig"]["values"]["app_review_status"] = "true";
    });
    // Lies beside the scripts, which name it without a folder.
    Write("taps.json",
          R"([{"time": 1.0, "lane": 1, "action": "tap"}, {"time": 1.5, "lane": 2, "action": "tap"},
                           {"time": 2.0, "lane": 3, "action": "tap"}])");
    // Plays one match up to its result and gives the demo song's best score. Each name gets its
    // own persistent folder, so no score carries over from another run. The text in before is
    // pasted in front of the first action and must be empty or end with a comma.
    const auto play = [&](const std::string& name, const std::string& before) {
        const std::string script = Write("launch-" + name + ".json", "[" + before + R"(
            {"do": "wait", "screen": "HomeScreen"},
            {"do": "tap", "path": "KView/Screen/HomeScreen/Pages/MainPage/FindMatchButton"},
            {"do": "wait", "popup": "GameResultPopup"},
            {"do": "end"}])");
        return BestScore(Lines(Launch(_folder / name, {"--data-dir", data.string(), "--script", script})));
    };
    const int64_t autoplay = play("autoplay", "");
    const int64_t none = play("none", R"({"do": "autoplay", "on": false},)");
    const int64_t taps = play("taps", R"({"do": "taps", "file": "taps.json"},)");
    // The scores are compared with each other and with 0, so the exact points per note can change
    // without breaking the test.
    EXPECT_GT(autoplay, taps);
    EXPECT_GT(taps, 0) << "three notes taken";
    EXPECT_EQ(none, 0);
}

// A whole script and a part of the error text it must produce.
struct BadScript {
    const char* name;
    const char* text;
    const char* line;
};

class SessionScriptErrorTest : public SessionCommandTest, public ::testing::WithParamInterface<BadScript> {};

// Also covers NothingToTap, a well-formed script that fails only once the game is running: even
// then stdout must stay empty.
TEST_P(SessionScriptErrorTest, GivesOneLineAndNoTrace) {
    const std::string script = Write("script.json", GetParam().text);
    const testing::HostRun run = Launch(_folder / "p", {"--script", script});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(GetParam().line), std::string::npos) << run.err;
}

// The action numbers in the messages count from 0, so the second action of TapWithoutPath is
// reported as action 1. Rank 4 lies just past the allowed 1 to 3. In NothingToTap, "within" sets
// the time limit that the message repeats, and keeps the wait short.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SessionScriptErrorTest,
    ::testing::Values(BadScript{"NotJson", "[{", "cannot read the session script"},
                      BadScript{"NotAnArray", R"({"do": "tap"})", "is not a JSON array of actions"},
                      BadScript{"UnknownAction", R"([{"do": "jump"}])", "action 0: unknown action \"jump\""},
                      BadScript{"TapWithoutPath", R"([{"do": "wait", "seconds": 1}, {"do": "tap"}])",
                                "action 1: has no \"path\""},
                      BadScript{"BadNetwork", R"([{"do": "reachability", "network": "wifi"}])",
                                "\"network\" is none, carrier or local"},
                      BadScript{"RankOutOfRange", R"([{"do": "FORCE_END_GAME", "rank": 4}])",
                                "\"rank\" takes a rank of 1 to 3"},
                      BadScript{"NothingToTap", R"([{"do": "tap", "path": "KView/Nowhere", "within": 1}])",
                                "game: the script's action 0 (tap KView/Nowhere) did not land within 1 s"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
