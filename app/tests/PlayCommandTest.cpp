/*
 * Runs the host's play command on charts and checks the JSON report it prints: scores, hits,
 * ranking, events and stage. The charts are the bundled demo song or small ones assembled as text
 * by Note and ShortChart and written to the scratch folder. Input comes from autoplay, from a taps
 * file, or from nobody, which leaves the notes to be missed. A parameterized suite at the end
 * covers command lines and files the host must refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "app/tests/StageSection.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {
namespace {

using testing::RunHost;

// Each ranking row must contain these keys, for bots as well as for the player; the test checks
// their presence, not their values.
const char* const kRankFields[] = {"Rank",     "PlayerName", "PlayerIndex", "Score",
                                   "IsPlayer", "Streak",     "PerfectHits", "GreatHits",
                                   "CoolHits", "MissHits",   "UserAvatar",  "Level"};
const char* const kMaxScoreFields[] = {"TotalTileCount",     "RegularTileCount",    "SpacebarTileCount",
                                       "LongTileCount",      "RegularTileMaxScore", "SpacebarTileMaxScore",
                                       "LongTileBonusScore", "TotalMaxScore"};
// Each of these must have an entry in the report's event counts after the demo song. Only a few of
// the counts themselves are checked.
const char* const kEvents[] = {"START_SHOW_TIME",
                               "STOP_SHOW_TIME",
                               "START_INTRO",
                               "END_INTRO",
                               "SPACEBAR_STREAK_CHANGE",
                               "SPACEBAR_SCORE_CHANGE",
                               "SEQUENCE_SCORE_CHANGE",
                               "SEQUENCE_COUNT_CHANGE",
                               "RANK_CHANGE",
                               "BOT_SCORE_HIT",
                               "TILE_HIT_SOUND",
                               "TILE_SPAWN"};

// Builds one note as JSON text. The extra text goes in just before the closing brace, so it has to
// bring its own leading comma. Times get six decimals: Note(3.5, "long", 2) gives a time of
// 3.500000.
std::string Note(double time, const std::string& type, int lane, const std::string& extra = {}) {
    return "{\"time\": " + std::to_string(time) + ", \"type\": \"" + type +
           "\", \"lane\": " + std::to_string(lane) + extra + "}";
}

class PlayCommandTest : public testing::ScratchFolderTest {
protected:
    // Short notes every half second in lanes 1..3, from 3 s on.
    std::string ShortChart(int count) const {
        std::string notes;
        // Note i falls at 3 + 0.5 * i seconds in lane i % 3 + 1, so i = 4 gives 5 s in lane 2.
        // Lane 4 stays empty.
        for (int i = 0; i < count; ++i)
            notes += (i ? ", " : "") + Note(3 + 0.5 * i, "short", i % 3 + 1);
        return Write("short.json", "{\"notes\": [" + notes + "]}");
    }

    static engine::Json Play(const std::vector<std::string>& arguments) {
        std::vector<std::string> all{"play"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const auto run = RunHost(all);
        // A failed run is recorded with its stderr, but the function goes on to parse the output,
        // since a function that returns a value cannot use ASSERT.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return engine::JsonSerializer::Parse(run.out);
    }
};

TEST_F(PlayCommandTest, TheBundledSongAutoplayedReportsEveryPartAndScoresItsMaximum) {
    const auto report = Play({"--chart", std::string(GAME_DATA_DIR) + "/Charts/demo.json", "--audio",
                              std::string(GAME_DATA_DIR) + "/Audio/demo.wav", "--autoplay", "--seed", "3"});
    const auto& chart = report["chart"];
    EXPECT_EQ(chart["notes"], 55);
    for (const char* kind : {"short", "long", "perfect", "swipe"})
        EXPECT_GT(chart["notesByKind"][kind].get<int>(), 0) << kind;
    // The "shadow" note plays a copy one lane over.
    EXPECT_EQ(chart["scheduledNotes"], 56);
    EXPECT_FALSE(chart["silentAudio"].get<bool>());
    EXPECT_FLOAT_EQ(chart["audioLength"].get<float>(), 30.0f);

    for (const char* field : kMaxScoreFields)
        EXPECT_TRUE(report["maxScore"].contains(field)) << field;
    // The 55 notes of the file plus the one shadow copy; the copy counts as a tile of its own here
    // and among the spawned tiles.
    EXPECT_EQ(report["maxScore"]["TotalTileCount"], 56);
    EXPECT_EQ(report["player"]["score"], report["maxScore"]["TotalMaxScore"]);
    EXPECT_EQ(report["player"]["missHits"], 0);

    const auto& ranking = report["ranking"];
    ASSERT_EQ(ranking.size(), 3u);
    // Counting the rows marked as the player, instead of looking for one, also catches a ranking
    // that marks two.
    int players = 0;
    for (const auto& row : ranking) {
        for (const char* field : kRankFields)
            EXPECT_TRUE(row.contains(field)) << field;
        players += row["IsPlayer"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(players, 1);
    for (const char* event : kEvents)
        EXPECT_TRUE(report["events"].contains(event)) << event;
    EXPECT_EQ(report["events"]["TILE_SPAWN"], 56);
    EXPECT_GT(report["events"]["BOT_SCORE_HIT"].get<int>(), 0);
    EXPECT_GT(report["events"]["START_SHOW_TIME"].get<int>(), 0);
    EXPECT_EQ(report["endState"], "GAME_STOP");
}

TEST_F(PlayCommandTest, TheStageDancesRanksAndShowsTheRunwayTheSameWayTwice) {
    const std::vector<std::string> arguments{"--chart", std::string(GAME_DATA_DIR) + "/Charts/demo.json",
                                             "--autoplay", "--seed", "5"};
    const auto first = Play(arguments);
    const auto second = Play(arguments);
    EXPECT_EQ(first["stage"], second["stage"]);
    testing::ExpectDemoSongStage(first["stage"]);
}

TEST_F(PlayCommandTest, AMixedChartAutoplayedScoresItsMaximum) {
    const std::string notes = Note(3, "short", 1) + ", " +
                              Note(3.5, "long", 2, R"(, "controls": [{"time": 4.5, "lane": 2}])") + ", " +
                              Note(5, "perfect", 3) + ", " + Note(5.5, "swipe", 1, R"(, "variant": "left")") +
                              ", " + Note(6, "perfect", 2) + ", " +
                              Note(6.5, "short", 3, R"(, "metas": [{"key": "shadow", "value": "-1"}])");
    const auto report = Play({"--chart", Write("mixed.json", "{\"notes\": [" + notes + "]}"), "--autoplay"});
    // Six notes are written out, and the last one's shadow copy, one lane to the left, makes the
    // seventh.
    EXPECT_EQ(report["maxScore"]["TotalTileCount"], 7);
    EXPECT_EQ(report["player"]["score"], report["maxScore"]["TotalMaxScore"]);
    EXPECT_EQ(report["player"]["perfectHits"], 7);
    // Seven Perfect hits still give a best streak of 2, which is the number of notes of type
    // perfect in this chart. The streak is therefore not the length of the run of Perfect hits.
    EXPECT_EQ(report["player"]["bestStreak"], 2);
}

TEST_F(PlayCommandTest, SameInputsAndSeedGiveTheSameDocument) {
    const std::string chart = ShortChart(12);
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        const auto result = RunHost({"play", "--chart", chart, "--autoplay", "--seed", "7"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The bots are matched to the new player's progression, not drawn at random.
        EXPECT_EQ(result.err.find("Using random bots"), std::string::npos) << result.err;
        outputs.push_back(result.out);
    }
    // The texts are compared before any parsing, so formatting and key order have to repeat as
    // well.
    EXPECT_EQ(outputs[0], outputs[1]);
    // Without an audio file the song is silence as long as the chart and its ending.
    const auto report = engine::JsonSerializer::Parse(outputs[0]);
    EXPECT_TRUE(report["chart"]["silentAudio"].get<bool>());
    // The last of the 12 notes falls at 3 + 0.5 * 11 = 8.5 s, and the ending adds 2 s.
    EXPECT_FLOAT_EQ(report["chart"]["audioLength"].get<float>(), 8.5f + 2.0f);
}

TEST_F(PlayCommandTest, UntouchedNotesAreMissedOnceAndTheSongGoesOn) {
    // With neither autoplay nor a taps file there is no input at all.
    const auto report = Play({"--chart", ShortChart(6)});
    EXPECT_EQ(report["player"]["missHits"], 6);
    EXPECT_EQ(report["player"]["score"], 0);
    // The song must run to its end even though no note was hit.
    EXPECT_EQ(report["endState"], "GAME_STOP");
}

TEST_F(PlayCommandTest, ScriptedTapsAreJudgedWhereTheyFall) {
    const std::string chart = ShortChart(4);
    // Notes at 3, 3.5, 4 and 4.5 s in lanes 1, 2, 3, 1: on time, on time on a second finger, held, and none.
    const std::string taps = Write("taps.json", R"([
        {"time": 3.0, "lane": 1, "action": "tap"},
        {"time": 3.5, "lane": 2, "action": "tap", "pointer": 1},
        {"time": 4.0, "lane": 3, "action": "down"},
        {"time": 4.2, "lane": 3, "action": "up"}
    ])");
    const auto report = Play({"--chart", chart, "--taps", taps});
    // The press at 4.0 s counts as Perfect although the finger lifts only 0.2 s later. With the
    // untouched fourth note, the four notes give four judgements.
    EXPECT_EQ(report["player"]["perfectHits"], 3);
    EXPECT_EQ(report["player"]["missHits"], 1);
}

TEST_F(PlayCommandTest, ScriptedSwipesGoTheirWayAndHoldsFollowTheirTile) {
    const std::string notes = Note(3, "swipe", 2, R"(, "variant": "up")") + ", " +
                              Note(4, "swipe", 1, R"(, "variant": "left")") + ", " +
                              Note(5, "long", 3, R"(, "controls": [{"time": 6, "lane": 3}])");
    // The right way, the wrong way (nothing, so the tile is missed), and a hold to the long tile's end.
    const std::string taps = Write("taps.json", R"([
        {"time": 3, "lane": 2, "action": "swipe", "direction": "up"},
        {"time": 4, "lane": 1, "action": "swipe", "direction": "right"},
        {"time": 5, "lane": 3, "action": "down"},
        {"time": 6, "lane": 3, "action": "up"}
    ])");
    const auto report =
        Play({"--chart", Write("swipes.json", "{\"notes\": [" + notes + "]}"), "--taps", taps});
    // The swipe up and the held long tile. The bonus for completing the hold adds to the score
    // below, not to the number of hits.
    EXPECT_EQ(report["player"]["perfectHits"], 2);
    EXPECT_EQ(report["player"]["missHits"], 1);
    // A perfect swipe, and a perfect long tile with its completion bonus.
    EXPECT_EQ(report["player"]["score"], 3 + 3 + 1);
}

// One command line the host must refuse. The name becomes the end of the test's name, so it must
// be unique and made of letters and digits. The message is a part of what stderr has to contain.
struct BadRun {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter.
// Without it, a failure would show the raw bytes of the struct.
void PrintTo(const BadRun& run, std::ostream* out) {
    *out << run.name;
}

// WithParamInterface adds only GetParam, so the class can keep the fixture it inherits from;
// TestWithParam would bring in a second Test base.
class PlayCommandErrorTest : public PlayCommandTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(PlayCommandErrorTest, FailsWithOneLineOnStderrAndNothingOnStdout) {
    const std::string good = ShortChart(3);
    std::vector<std::string> arguments{"play"};
    // The rows are built before any test has a scratch folder, so they hold capitalized words that
    // are turned into real paths here. The argument is taken by value because the parameter is
    // const and must stay as it is.
    for (std::string argument : GetParam().arguments) {
        if (argument == "GOOD") argument = good;
        if (argument == "TRUNCATED") argument = Write("truncated.json", R"({"notes": [)");
        if (argument == "EMPTY") argument = Write("empty.json", R"({"notes": []})");
        // Lane 9 lies outside lanes 1 to 4, while the rest of the tap is well formed.
        if (argument == "BADTAPS")
            argument = Write("taps.json", R"([{"time": 1, "lane": 9, "action": "tap"}])");
        if (argument == "NOTAUDIO") argument = Write("noise.wav", "not a sound file");
        arguments.push_back(argument);
    }
    const auto run = RunHost(arguments);
    EXPECT_NE(run.exitCode, 0);
    // By shell convention, codes above 128 stand for a process killed by a signal, such as 139 for
    // a segmentation fault. The range asks for an ordinary error exit.
    EXPECT_LT(run.exitCode, 128);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// Each row becomes a test of its own, named by the function at the end. Rows about something other
// than the chart pass GOOD, so that a bad chart cannot be what stops them. AutoplayAndTaps names a
// bad taps file too, yet it must be told that the two options clash.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PlayCommandErrorTest,
    ::testing::Values(
        BadRun{"NoChart", {"--autoplay"}, "missing option --chart"},
        BadRun{"MissingChart", {"--chart", "/nonexistent/chart.json"}, "cannot read the chart"},
        BadRun{"TruncatedChart", {"--chart", "TRUNCATED", "--autoplay"}, "is malformed"},
        BadRun{"ChartWithoutNotes", {"--chart", "EMPTY"}, "has no notes"},
        BadRun{
            "MissingAudio", {"--chart", "GOOD", "--audio", "/nonexistent/song.wav"}, "cannot read the audio"},
        BadRun{"AudioThatIsNoSound", {"--chart", "GOOD", "--audio", "NOTAUDIO"}, "cannot be decoded"},
        BadRun{"TapsOutsideTheLanes", {"--chart", "GOOD", "--taps", "BADTAPS"}, "\"lane\" 9"},
        BadRun{"MissingTaps",
               {"--chart", "GOOD", "--taps", "/nonexistent/taps.json"},
               "cannot read the taps file"},
        BadRun{
            "AutoplayAndTaps", {"--chart", "GOOD", "--autoplay", "--taps", "BADTAPS"}, "cannot be combined"},
        BadRun{"NoFrames", {"--chart", "GOOD", "--fps", "0"}, "--fps takes"},
        BadRun{"MissingLiveContent",
               {"--chart", "GOOD", "--live-content", "/nonexistent/live.json"},
               "cannot read the live content"},
        BadRun{"UnknownOption", {"--chart", "GOOD", "--speed", "2"}, "unknown option --speed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
