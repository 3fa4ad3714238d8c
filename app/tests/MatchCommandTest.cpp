/*
 * Runs the host's match command with autoplay and a fixed seed and checks the JSON report it
 * prints, mostly through helpers that pick out one section. A player's progress lives in the
 * persistent folder, so successive runs on one folder continue the same player while a new folder
 * starts a new one. The first two matches of a new player are tutorial matches, and tests that
 * need a later state play them first. Beyond the match itself, the tests cover downloads, offline
 * play, repeatability and bad command lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "app/tests/StageSection.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/TestFiles.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::RunHost;

class MatchCommandTest : public testing::ScratchFolderTest {
protected:
    // The folder is a parameter because it decides which player is playing: two calls with the
    // same folder are consecutive matches of one player, and two folders are two players. The seed
    // is fixed, so differences between reports come from the folder's state and the extra options.
    testing::HostRun Match(const fs::path& folder, std::vector<std::string> extra = {}) const {
        std::vector<std::string> arguments{"match",         "--data-dir", GAME_DATA_DIR, "--persistent-dir",
                                           folder.string(), "--seed",     "4",           "--autoplay"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunHost(arguments);
    }
    static engine::Json Parse(const testing::HostRun& run) {
        // This has to be EXPECT, since the fatal ASSERT macros work only in functions returning
        // void. After a failed run the parse below is still attempted, with stderr already in the
        // failure message.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return engine::JsonSerializer::Parse(run.out);
    }
    // The events the analytics SDK received, in order.
    static std::vector<engine::Json> Analytics(const engine::Json& report) {
        for (const auto& service : report["analytics"])
            if (service["service"] == "analytics")
                return {service["events"].begin(), service["events"].end()};
        // A report without that service gives an empty list, so a search for an event name fails
        // instead of reading something absent.
        return {};
    }
    static std::vector<std::string> Names(const engine::Json& report) {
        std::vector<std::string> names;
        for (const auto& event : Analytics(report))
            names.push_back(event["name"]);
        return names;
    }
    // The texts one widget of the HUD showed, in order.
    static std::vector<std::string> Hud(const engine::Json& report, const std::string& widget) {
        std::vector<std::string> texts;
        for (const auto& entry : report["hud"])
            if (entry["widget"] == widget) texts.push_back(entry["text"]);
        return texts;
    }
    static engine::Json Changed(const engine::Json& report, const std::string& path) {
        for (const auto& change : report["profile"])
            if (change["path"] == path) return change;
        // A path that is not among the profile's changes gives a JSON null, which equals no
        // number, so the comparison in the test fails.
        return nullptr;
    }
    static bool Shown(const engine::Json& report, const std::string& kind, const std::string& id) {
        return std::any_of(
            report["navigation"].begin(), report["navigation"].end(),
            [&](const engine::Json& entry) { return entry["kind"] == kind && entry["id"] == id; });
    }
};

TEST_F(MatchCommandTest, ANewPlayerPlaysTheSoloTutorialSongThenTheFirstBotsMatch) {
    const engine::Json solo = Parse(Match(_folder, {"--song", "demo_ogg"}));
    // The tutorial wins over --song: demo_ogg is asked for both times, yet this run plays 2001 and
    // the next one 2002.
    EXPECT_EQ(solo["songId"], "2001");
    EXPECT_EQ(solo["outcome"], "firstRunResult");
    EXPECT_FALSE(Shown(solo, "screen", "FindMatchScreen"));
    EXPECT_TRUE(Shown(solo, "screen", "FTUECongratsScreen"));
    // The player is alone in the ranking, and so there are no result rows to show; the second
    // match has three of each.
    EXPECT_EQ(solo["match"]["ranking"].size(), 1u);
    EXPECT_TRUE(solo["resultRows"].empty());
    // The whole sequence is compared, including the empty text that clears the widget at the end.
    EXPECT_EQ(Hud(solo, "countdown"), (std::vector<std::string>{"3", "2", "1", "Dance", ""}));
    const auto names = Names(solo);
    for (const char* name : {"fn_s1_dim_round_show", "fn_s1_dim_round_start", "fn_s1_dim_round_pass",
                             "fn_s1_song_round_start", "fn_s1_welcome_popup_show"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The first-run rewards are saved.
    const engine::Json saved = engine::JsonSerializer::Parse(engine::testing::ReadFile(_folder / "p.dat"));
    const auto& items = saved["inventory"]["items"]["list"];
    const auto coin = std::find_if(items.begin(), items.end(),
                                   [](const engine::Json& item) { return item["id"] == "coin"; });
    // The iterator is dereferenced below, so a missing coin has to end the test here.
    ASSERT_NE(coin, items.end());
    // The saved amount equals this one reward, which relies on a new player holding no coins
    // beforehand.
    EXPECT_EQ((*coin)["amount"], solo["rewards"][0]["amount"]);
    EXPECT_EQ(solo["rewards"][0]["id"], "coin");

    const engine::Json bots = Parse(Match(_folder, {"--song", "demo_ogg"}));
    EXPECT_EQ(bots["songId"], "2002");
    EXPECT_EQ(bots["outcome"], "result");
    for (const char* screen : {"FindMatchScreen", "GameScreen", "HomeScreen"})
        EXPECT_TRUE(Shown(bots, "screen", screen)) << screen;
    EXPECT_TRUE(Shown(bots, "popup", "GameResultPopup"));
    // The claim closed the popup on the way home.
    EXPECT_EQ(bots["navigation"].back()["id"], "");
    ASSERT_EQ(bots["resultRows"].size(), 3u);
    EXPECT_EQ(bots["resultRows"][0]["score"], bots["match"]["ranking"][0]["Score"]);
    const auto titles = Hud(bots, "title");
    ASSERT_FALSE(titles.empty());
    EXPECT_NE(titles.front().find("First Match"), std::string::npos);
    const auto ranking = Hud(bots, "ranking");
    ASSERT_FALSE(ranking.empty());
    // Two separators mean three entries in the line, as in a|b|c: the player and two bots.
    EXPECT_EQ(std::count(ranking.back().begin(), ranking.back().end(), '|'), 2);
    // The solo match already counted as a finished game, so the second one moves the count from 1
    // to 2.
    EXPECT_EQ(Changed(bots, "progression.gameEndCount")["before"], 1);
    EXPECT_EQ(Changed(bots, "progression.gameEndCount")["after"], 2);
    EXPECT_FALSE(bots["rewards"].empty());
}

TEST_F(MatchCommandTest, OnceTheFirstTimeFlowIsDoneARunPlaysTheChosenSong) {
    // These two runs use up the solo tutorial song and the first bots match; before that, --song
    // would not decide what is played.
    for (int i = 0; i < 2; ++i)
        Parse(Match(_folder, {"--random"}));
    const engine::Json report = Parse(Match(_folder, {"--song", "demo_ogg"}));
    EXPECT_EQ(report["songId"], "demo_ogg");
    EXPECT_EQ(report["outcome"], "result");
    // Autoplay hits each note perfectly, so the score has to reach the computed maximum.
    EXPECT_EQ(report["match"]["player"]["score"], report["match"]["maxScore"]["TotalMaxScore"]);
    // Two tutorial matches and this one make 3.
    EXPECT_EQ(Changed(report, "progression.gameEndCount")["after"], 3);

    const auto start = Analytics(report);
    const auto matchmaking = std::find_if(start.begin(), start.end(), [](const engine::Json& event) {
        return event["name"] == "matchmaking_start";
    });
    ASSERT_NE(matchmaking, start.end());
    // The event lists the names of its parameters, and their presence is what is checked, not
    // their values.
    for (const char* key :
         {"song_id", "song_name", "song_difficulty", "song_play_type", "user_current_level"})
        EXPECT_NE(std::find((*matchmaking)["keys"].begin(), (*matchmaking)["keys"].end(), key),
                  (*matchmaking)["keys"].end())
            << key;
    const auto names = Names(report);
    for (const char* name : {"matchmaking_found_all", "matchmaking_enter_gameplay", "song_ap", "song_start",
                             "song_end", "song_result"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The one first-time event left is the home screen's first view: the run before ended as it came home.
    std::vector<std::string> firstTime;
    std::copy_if(names.begin(), names.end(), std::back_inserter(firstTime),
                 [](const std::string& name) { return name.starts_with("fn_"); });
    EXPECT_EQ(firstTime, std::vector<std::string>{"fn_home_screen_view"});
}

TEST_F(MatchCommandTest, TheHudsScoreBlockFollowsThePlayersScore) {
    const engine::Json report = Parse(Match(_folder, {"--song", "demo_ogg"}));
    std::vector<int64_t> scores;
    for (const auto& entry : report["hud"]) {
        if (entry["widget"] != "score") continue;
        std::string digits = entry["text"].get<std::string>();
        // The widget groups digits with commas, so a text such as 1,234 becomes 1234 before it is
        // converted.
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        // std::stoll throws on a text without digits; stopping here reports a plain test failure
        // instead.
        ASSERT_FALSE(digits.empty());
        scores.push_back(std::stoll(digits));
    }
    // A list of one entry is always sorted, so at least two are needed for the order to mean
    // anything.
    ASSERT_GE(scores.size(), 2u);
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    // The last text shown may trail the final score but must not pass it, hence no test for
    // equality.
    EXPECT_LE(scores.back(), report["match"]["player"]["score"].get<int64_t>());
}

TEST_F(MatchCommandTest, OfflineTheCachedSongOfAnEarlierRunPlaysAndAFreshFolderHasNone) {
    // The first bots match plays the chosen song's media, so the third run finds them cached.
    for (int i = 0; i < 2; ++i)
        Parse(Match(_folder, {"--random"}));
    const engine::Json cached = Parse(Match(_folder, {"--song", "demo_ogg", "--offline"}));
    EXPECT_EQ(cached["outcome"], "result");
    EXPECT_FALSE(cached["match"].is_null());
    // The subfolder belongs to another player with an empty cache, so the same offline command has
    // no media to play.
    const engine::Json fresh = Parse(Match(_folder / "fresh", {"--song", "demo_ogg", "--offline"}));
    EXPECT_EQ(fresh["outcome"], "downloadFailed");
}

TEST_F(MatchCommandTest, TheSameCommandsOnFreshFoldersGiveTheSameReports) {
    // The solo tutorial song, then the first bots match, on each of two folders.
    for (int run = 0; run < 2; ++run) {
        const auto first = Match(_folder / "a", {"--song", "demo_mp3"});
        const auto second = Match(_folder / "b", {"--song", "demo_mp3"});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // The raw text is compared, so a change in key order or number formatting fails as well as
        // a change in a value.
        EXPECT_EQ(first.out, second.out) << "run " << run;
    }
}

TEST_F(MatchCommandTest, TheStageDancesRanksAndShowsTheRunwayTheSameWayTwice) {
    // Past the first-time flow, so that both folders play the demo song against two bots.
    for (const char* folder : {"a", "b"})
        for (int i = 0; i < 2; ++i)
            Parse(Match(_folder / folder, {"--random"}));
    const engine::Json first = Parse(Match(_folder / "a", {"--song", "demo_ogg"}));
    const engine::Json second = Parse(Match(_folder / "b", {"--song", "demo_ogg"}));
    EXPECT_EQ(first["match"]["stage"], second["match"]["stage"]);
    // One stage is enough to inspect, as the line above compares it with the other.
    testing::ExpectDemoSongStage(first["match"]["stage"]);
}

// Game seconds from the start of matchmaking to the game screen.
double GameScreenTime(const engine::Json& report) {
    for (const auto& entry : report["navigation"])
        if (entry["kind"] == "screen" && entry["id"] == "GameScreen") return entry["time"];
    // A negative time stands for a game screen that never opened; a real time is above zero.
    return -1;
}

TEST_F(MatchCommandTest, FourDownloadsFromAServerHoldingEachForTwoSecondsTakeTwoSecondsInAll) {
    // Each run gets its own folder so that both are a new player's first match with nothing
    // cached. On a shared folder the second run would move on to the next tutorial match.
    const engine::Json quick = Parse(Match(_folder / "quick", {"--song", "demo_ogg"}));
    const engine::Json held = Parse(Match(_folder / "held", {"--song", "demo_ogg", "--server-delay", "2"}));
    ASSERT_GT(GameScreenTime(quick), 0);
    // Subtracting the quick run removes the time both spend outside the downloads. Four downloads
    // at 2 s each would add 8 s one after another; a difference of 2 s shows they overlap.
    EXPECT_NEAR(GameScreenTime(held) - GameScreenTime(quick), 2.0, 0.1);
    EXPECT_EQ(held["match"]["player"]["score"], quick["match"]["player"]["score"]);
}

TEST_F(MatchCommandTest, AServerThatIsDownEndsInTheDownloadFailedPopupWithoutTheGameScene) {
    const engine::Json report = Parse(Match(_folder, {"--song", "demo_mp3", "--server-down"}));
    EXPECT_EQ(report["outcome"], "downloadFailed");
    EXPECT_TRUE(Shown(report, "popup", "ConfirmPopup"));
    EXPECT_FALSE(Shown(report, "screen", "GameScreen"));
    EXPECT_TRUE(report["match"].is_null());
}

TEST_F(MatchCommandTest, AForcedEndGivesThePlayerTheRank) {
    // The solo tutorial song has no rank to force; the first bots match does.
    Parse(Match(_folder, {"--random"}));
    const engine::Json report = Parse(Match(_folder, {"--random", "--force-end", "3"}));
    EXPECT_EQ(report["outcome"], "result");
    const auto& ranking = report["match"]["ranking"];
    // The third rank is index 2, so the size must be certain before it is read.
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[2]["IsPlayer"], true);
}

TEST_F(MatchCommandTest, ABadCommandLineIsOneLineAndNothingOnStdout) {
    // The first element spells out its type so that the loop can deduce the list's type. The cases
    // are an unknown song, an unknown difficulty, and neither --song nor --random.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--song", "nowhere"}, {"--random", "--difficulty", "Tough"}, {}}) {
        std::vector<std::string> arguments{"match", "--persistent-dir", _folder.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const auto run = RunHost(arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.out.empty());
        // Logs may come first; the error is one line of its own.
        const bool first = run.err.rfind("game: ", 0) == 0;
        EXPECT_TRUE(first || run.err.find("\ngame: ") != std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace app
