/*
 * Runs the host's play command as a separate process and checks how often each visual effect was
 * counted in the JSON report it prints. One test plays the bundled demo song and ties the counts
 * to the number of tiles spawned. The parameterised test writes a tiny chart into the scratch
 * folder, plays it and compares the counts with a table. Both measure against kKinds, so a change
 * to the report's kinds has to be made there too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {
namespace {

using testing::RunHost;

// Every kind the report carries, in its order.
const std::vector<std::string> kKinds{
    "laneFlash.perfect",  "laneFlash.great",
    "laneFlash.cool",     "laneFlash.miss",
    "judgement.perfect",  "judgement.great",
    "judgement.cool",     "judgement.miss",
    "judgement.streak",   "judgement.streakBadge",
    "judgement.missText", "judgement.showTime",
    "stage.fireworks",    "swipeBurst.up",
    "swipeBurst.down",    "swipeBurst.left",
    "swipeBurst.right",   "stage.flash",
    "stage.palm",         "lightSweep.down",
    "lightSweep.up",      "lightSweep.leftToRight",
    "tileEffect.attach",  "tileEffect.touch",
    "tileEffect.end",     "tileEffect.miss",
    "tileEffect.reset",   "tileBurst.touch",
    "tileBurst.miss",     "tileBurst.end",
};

class PlayEffectsTest : public testing::ScratchFolderTest {
protected:
    // Puts "play" before the given arguments, runs the host and hands back just the effects
    // object. Returning by value copies that object out of the parsed report, which is a temporary
    // gone by the end of the statement.
    static engine::Json Effects(const std::vector<std::string>& arguments) {
        std::vector<std::string> all{"play"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const auto run = RunHost(all);
        // An ASSERT_ macro can only leave a function that returns void, so a failed run is
        // recorded here and parsing still goes ahead.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return engine::JsonSerializer::Parse(run.out)["effects"];
    }
};

TEST_F(PlayEffectsTest, AWholeSongShowsEveryKindInOrderAndItsStageEffects) {
    const auto report = engine::JsonSerializer::Parse(
        RunHost({"play", "--chart", std::string(GAME_DATA_DIR) + "/Charts/demo.json", "--autoplay"}).out);
    // A reference into report, which therefore has to stay a named variable for the rest of the
    // test.
    const auto& effects = report["effects"];
    std::vector<std::string> kinds;
    for (const auto& [kind, count] : effects.items())
        kinds.push_back(kind);
    // Comparing the two lists checks order as well as presence: a kind added, dropped or moved in
    // the report fails here. It relies on the parsed object keeping the report's key order, which
    // is not alphabetical.
    EXPECT_EQ(kinds, kKinds);

    // Each tile takes an effect, which is touched, ended and reset once; nothing is missed.
    const int tiles = report["events"]["TILE_SPAWN"].get<int>();
    for (const char* kind : {"tileEffect.attach", "tileEffect.touch", "tileEffect.end", "tileEffect.reset",
                             "judgement.perfect", "tileBurst.touch"})
        EXPECT_EQ(effects[kind], tiles) << kind;
    for (const char* kind : {"laneFlash.miss", "tileEffect.miss", "judgement.missText", "tileBurst.miss"})
        EXPECT_EQ(effects[kind], 0) << kind;
    // Long tiles flash as they are taken and again as they end; spacebar tiles flash every lane.
    EXPECT_GT(effects["laneFlash.perfect"].get<int>(), tiles);
    // The song's show-time stage brings its title and the fireworks; its spacebar streak the badge.
    for (const char* kind : {"judgement.showTime", "stage.fireworks", "judgement.streakBadge", "stage.palm"})
        EXPECT_GT(effects[kind].get<int>(), 0) << kind;
}

// One row of the table. The notes are JSON objects separated by commas, without the enclosing
// brackets, which the test adds.
struct ChartCase {
    const char* name;
    const char* notes;
    bool autoplay;
    // Every other kind stays 0 (the random light sweeps and flash are not looked at).
    std::map<std::string, int> counts;
};

// The leading :: is needed because inside app a plain testing finds app::testing, not GoogleTest's
// namespace.
class PlayEffectsChartTest : public PlayEffectsTest, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(PlayEffectsChartTest, CountsEachEffectItsTilesPlay) {
    const ChartCase& c = GetParam();
    std::vector<std::string> arguments{"--chart",
                                       Write("chart.json", std::string("{\"notes\": [") + c.notes + "]}")};
    if (c.autoplay) arguments.push_back("--autoplay");
    const auto effects = Effects(arguments);
    // Walks the full list of kinds instead of the row's own counts, so an effect that plays
    // unexpectedly fails too.
    for (const std::string& kind : kKinds) {
        if (kind.starts_with("lightSweep.") || kind == "stage.flash") continue;
        // A kind absent from the row means 0: for TapsHit, tileEffect.attach must be 3 and
        // laneFlash.miss must be 0.
        const auto expected = c.counts.find(kind);
        EXPECT_EQ(effects[kind], expected == c.counts.end() ? 0 : expected->second) << kind;
    }
}

// Counts follow from the number of tiles. Two swipes give 2 of each tile effect but 1 each of
// swipeBurst.up and swipeBurst.left, as the burst depends on the variant. One hold gives 2 lane
// flashes yet 1 judgement. Names become part of the test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Charts, PlayEffectsChartTest,
    ::testing::Values(
        ChartCase{"TapsHit",
                  R"({"time": 3, "type": "short", "lane": 1}, {"time": 3.5, "type": "short", "lane": 2},
                     {"time": 4, "type": "short", "lane": 3})",
                  true,
                  {{"laneFlash.perfect", 3},
                   {"judgement.perfect", 3},
                   {"tileEffect.attach", 3},
                   {"tileEffect.touch", 3},
                   {"tileEffect.end", 3},
                   {"tileEffect.reset", 3},
                   {"tileBurst.touch", 3},
                   {"tileBurst.end", 3}}},
        ChartCase{"TapsUntouched",
                  R"({"time": 3, "type": "short", "lane": 1}, {"time": 3.5, "type": "short", "lane": 2})",
                  false,
                  // The missed-note check announces each miss twice: the flash and the text start again.
                  {{"laneFlash.miss", 4},
                   {"judgement.missText", 4},
                   {"tileEffect.attach", 2},
                   {"tileEffect.miss", 2},
                   {"tileEffect.reset", 2},
                   {"tileBurst.miss", 2}}},
        // A hold flashes its lane when taken and when it ends; its effect has a touch burst only.
        ChartCase{"LongHeld",
                  R"({"time": 3, "type": "long", "lane": 2, "controls": [{"time": 4, "lane": 2}]})",
                  true,
                  {{"laneFlash.perfect", 2},
                   {"judgement.perfect", 1},
                   {"tileEffect.attach", 1},
                   {"tileEffect.touch", 1},
                   {"tileEffect.end", 1},
                   {"tileEffect.reset", 1},
                   {"tileBurst.touch", 1}}},
        ChartCase{"SwipesHit",
                  R"({"time": 3, "type": "swipe", "lane": 1, "variant": "up"},
                     {"time": 3.6, "type": "swipe", "lane": 2, "variant": "left"})",
                  true,
                  {{"laneFlash.perfect", 2},
                   {"judgement.perfect", 2},
                   {"swipeBurst.up", 1},
                   {"swipeBurst.left", 1},
                   {"tileEffect.attach", 2},
                   {"tileEffect.touch", 2},
                   {"tileEffect.end", 2},
                   {"tileEffect.reset", 2},
                   {"tileBurst.touch", 2},
                   {"tileBurst.end", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
