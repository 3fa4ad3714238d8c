#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {
namespace {

using testing::RunHost;

std::string Note(const std::string& time, const std::string& type, int lane, const std::string& extra = {}) {
    return "{\"time\": " + time + ", \"type\": \"" + type + "\", \"lane\": " + std::to_string(lane) + extra +
           "}";
}

std::string EndingAt(const std::string& time) {
    return ", \"controls\": [{\"time\": " + time + ", \"type\": \"long\", \"lane\": 1}]";
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A chart's counts add up: the notes of the file and their "shadow" copies are either scheduled or
// ignored by reason, and every scheduled note is judged once for the player and for each bot.
void ExpectCountsAddUp(const engine::Json& report) {
    const auto& chart = report["chart"];
    int ignored = 0;
    for (const auto& [reason, count] : chart["ignoredNotes"].items())
        ignored += count.get<int>();
    const int scheduled = chart["scheduledNotes"].get<int>();
    EXPECT_EQ(chart["notes"].get<int>() + chart["shadowNotes"].get<int>(), scheduled + ignored);
    EXPECT_EQ(report["maxScore"]["TotalTileCount"], scheduled);
    const auto& player = report["player"];
    EXPECT_EQ(player["judgedNotes"], scheduled);
    EXPECT_EQ(player["perfectHits"].get<int>() + player["greatHits"].get<int>() +
                  player["coolHits"].get<int>() + player["missHits"].get<int>(),
              scheduled);
    for (const auto& row : report["ranking"])
        EXPECT_EQ(row["PerfectHits"].get<int>() + row["GreatHits"].get<int>() + row["CoolHits"].get<int>() +
                      row["MissHits"].get<int>(),
                  scheduled)
            << row["PlayerName"];
}

class PlayCountsTest : public testing::ScratchFolderTest {
protected:
    // Two notes that always play, then the row's own.
    std::string Chart(const std::string& name, const std::string& notes) const {
        const std::string good = Note("3", "short", 1) + ", " + Note("3.5", "long", 2, EndingAt("3.65"));
        return Write(name + ".json", "{\"notes\": [" + good + (notes.empty() ? "" : ", " + notes) + "]}");
    }

    // The bundled live content with one table replaced.
    std::string LiveContent(const std::string& table, const std::string& rows) const {
        engine::Json document = engine::JsonSerializer::Parse(ReadBundled());
        document[table] = engine::JsonSerializer::Parse(rows);
        return Write("live.json", document.dump());
    }

private:
    static std::string ReadBundled() {
        std::ifstream stream(std::string(GAME_DATA_DIR) + "/LiveContent/LiveContent.json");
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
};

struct Hostile {
    const char* name;
    std::string notes;
    // The reason the row's notes are ignored for, and how many; none when every note plays.
    std::optional<std::string> reason;
    int count;
    // What stderr says, once.
    std::string message;
    // A live-content table replaced, and its rows.
    std::string table = {};
    std::string rows = {};
    std::vector<std::string> extra = {};
};

// Each input a match used to report as a clean success while notes went unplayed or uncounted: the notes
// are ignored by reason and named once, or the value is replaced with a warning; autoplay still scores the
// maximum with every scheduled note Perfect, and the counts add up.
TEST_F(PlayCountsTest, HostileInputsAreIgnoredOrReplacedAndNamedOnce) {
    const std::string shadow = R"(, "metas": [{"key": "shadow", "value": "1"}])";
    const std::vector<Hostile> rows{
        {"LaneZero", Note("4", "short", 0) + ", " + Note("4.5", "short", 0), "laneOutOfRange", 2,
         "2 of 4 notes cannot be played and are left out of the match: 2 outside lanes 1 to 4 "
         "(laneOutOfRange)"},
        {"LaneFive", Note("4", "short", 5), "laneOutOfRange", 1, "1 outside lanes 1 to 4 (laneOutOfRange)"},
        {"ShadowOutsideTheLanes", Note("4", "short", 4, shadow), "laneOutOfRange", 1,
         "1 of 4 notes cannot be played"},
        {"NegativeTime", Note("-1", "short", 1) + ", " + Note("-0.2", "perfect", 2), "negativeTime", 2,
         "2 before the song starts (negativeTime)"},
        {"UnknownType", Note("4", "hold", 3), "unknownType", 1,
         "1 of a type no tile plays (\"hold\") (unknownType)"},
        {"LongEndingBeforeItStarts", Note("4", "long", 1, EndingAt("3.5")), "endsBeforeStart", 1,
         "1 ending before starting (endsBeforeStart)"},
        {"TimePastTheIntCast", Note("268436", "short", 1), "timeOutOfRange", 1,
         "1 with a time beyond 3600 s (timeOutOfRange)"},
        {"TimeAtTheFloatLimit", Note("3.4e38", "short", 1), "timeOutOfRange", 1,
         "1 with a time beyond 3600 s (timeOutOfRange)"},
        {"HugeSilence", Note("1e5", "short", 1), "timeOutOfRange", 1, "(timeOutOfRange)"},
        {"DurationBeyondTheFloatRange", Note("-3.4e38", "long", 1, EndingAt("3.4e38")), "timeOutOfRange", 1,
         "1 with a time beyond 3600 s (timeOutOfRange)"},
        {"PastTheSongsAudio",
         Note("31", "short", 1),
         "afterSongEnd",
         1,
         "1 ending after the song's 30.000 s (afterSongEnd)",
         {},
         {},
         {"--audio", std::string(GAME_DATA_DIR) + "/Audio/demo.wav"}},
        {"NegativeTimingWindow", "", std::nullopt, 0,
         "[CVPGameConfig] ScoreConfig score_0: timingWindowRatio -1 is not a usable timing window; 0.25 is "
         "used",
         "ScoreConfig",
         R"([{"uid": "score_0", "timingWindowRatio": -1, "hitAccuracy": 0, "score": 3, "spacebarTiming": 0.25}])"},
        {"ScoreAtTheIntLimit", "", std::nullopt, 0,
         "[CVPGameConfig] ScoreConfig score_0: score 2147483647 lies outside 0 to 100000; 100000 is used",
         "ScoreConfig",
         R"([{"uid": "score_0", "timingWindowRatio": 0.25, "hitAccuracy": 0, "score": 2147483647,
              "spacebarTiming": 0.25}])"},
        {"BonusAtTheIntLimit", "", std::nullopt, 0,
         "[CVPGameConfig] BonusScore bonus_long: score -2147483648 lies outside 0 to 100000; 0 is used",
         "BonusScore", R"([{"uid": "bonus_long", "tile": "tileLong", "score": -2147483648}])"},
    };
    for (const Hostile& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments{"play", "--chart", Chart(row.name, row.notes), "--autoplay"};
        if (!row.table.empty())
            arguments.insert(arguments.end(), {"--live-content", LiveContent(row.table, row.rows)});
        arguments.insert(arguments.end(), row.extra.begin(), row.extra.end());
        const auto run = RunHost(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Occurrences(run.err, row.message), 1) << run.err;
        EXPECT_EQ(Occurrences(run.err, "cannot be played"), row.reason ? 1 : 0) << run.err;
        EXPECT_EQ(Occurrences(run.err, "scheduled notes"), 0) << run.err;
        const auto report = engine::JsonSerializer::Parse(run.out);
        for (const auto& [reason, count] : report["chart"]["ignoredNotes"].items())
            EXPECT_EQ(count.get<int>(), row.reason == reason ? row.count : 0) << reason;
        ExpectCountsAddUp(report);
        EXPECT_EQ(report["chart"]["scheduledNotes"],
                  row.name == std::string("ShadowOutsideTheLanes") ? 3 : 2);
        EXPECT_EQ(report["player"]["perfectHits"], report["chart"]["scheduledNotes"]);
        EXPECT_EQ(report["player"]["score"], report["maxScore"]["TotalMaxScore"]);
        // The song lasts as long as the notes that play, not as the broken ones say.
        EXPECT_LT(report["chart"]["audioLength"].get<float>(), 40.0f);
    }
}

TEST_F(PlayCountsTest, AChartWithNothingToPlayIsRefused) {
    const std::string chart = Write("nothing.json", "{\"notes\": [" + Note("1", "short", 0) + "]}");
    const auto run = RunHost({"play", "--chart", chart, "--autoplay"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(
        run.err.find("game: the chart " + chart +
                     " has no note the match can play: 1 of 1 notes cannot be played and are left out of "
                     "the match: 1 outside lanes 1 to 4 (laneOutOfRange)"),
        std::string::npos)
        << run.err;
}

// With no input at all every scheduled note is missed, once, and nothing scores; the ignored notes are
// missed by nobody.
TEST_F(PlayCountsTest, AnEmptyTapsFileMissesEveryScheduledNote) {
    const std::string notes = Note("4", "perfect", 3) + ", " +
                              Note("4.5", "swipe", 1, R"(, "variant": "up")") + ", " + Note("5", "short", 0) +
                              ", " + Note("-1", "short", 2) + ", " + Note("5.5", "hold", 2);
    const auto report = engine::JsonSerializer::Parse(
        RunHost({"play", "--chart", Chart("mixed", notes), "--taps", Write("taps.json", "[]")}).out);
    EXPECT_EQ(report["chart"]["scheduledNotes"], 4);
    EXPECT_EQ(report["player"]["score"], 0);
    EXPECT_EQ(report["player"]["missHits"], 4);
    ExpectCountsAddUp(report);
}

}  // namespace
}  // namespace app
