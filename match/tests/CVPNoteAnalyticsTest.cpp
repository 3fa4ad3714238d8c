/*
 * Plays short charts in a live match scene and reads back the events the match sends, checking
 * when they go out and what parameters they carry. A typical test switches note-hit events on,
 * registers the song record with UseGameData, starts a chart, touches or misses its notes, and
 * looks the results up with SentNamed. Sent events pile up for the whole test, so looped cases
 * compare counts or read the last entry. The remote config switch, the cached bot list and the
 * dim-round hook are global state, which TearDown puts back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "game_settings/tests/RecordingAnalytics.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Hooks/TutorialDimRoundHook.h"
#include "match/Records/CVPGameData.h"
#include "match/tests/support/MatchTestScene.h"
#include "platform/App/Application.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

using Params = std::map<std::string, std::string>;

// The analytics a match sends, caught by a recording adapter behind the services SDK's pipeline.
class CVPNoteAnalyticsTest : public match_test::MatchSceneTestOn<startup_test::AnalyticsTest> {
protected:
    void SetUp() override {
        MatchSceneTestOn::SetUp();
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        config->isAutoRewind = false;
        gameData = std::make_shared<CVPGameData>();
        gameData->SongId = "song_7";
        gameData->SongTitle = "Seven";
        gameData->SongDifficulty = "Hard";
        gameData->SongOrder = 4;
        gameData->SongPlayType = SongPlayType::random_diff;
        gameData->SongUniqueType = SongUniqueType::unique;
        // The hook reads inDimRound each time it is asked, so a test can flip the flag between two
        // tries. It holds a pointer to the fixture and therefore has to be uninstalled before the
        // fixture goes away.
        TutorialDimRoundHook::Install([this] { return inDimRound; });
    }
    // The switch and the cached bots are static and would leak into the next test if they were
    // left as they are.
    void TearDown() override {
        TutorialDimRoundHook::Uninstall();
        RemoteConfigDocument::FirebaseConfig.event_tracking.log_song_note_hit = false;
        BotMatchmakingService::cachedBotConfigs.clear();
        MatchSceneTestOn::TearDown();
    }

    // Separate from SetUp so that a test can also play without a song record. It shares the
    // pointer and does not copy the record; tests call it before Start.
    void UseGameData() { context->gameConfigs().push_back(gameData); }
    // What the tutorial overlay answers.
    bool inDimRound = false;
    static void SwitchNoteHits(bool on) {
        RemoteConfigDocument::FirebaseConfig.event_tracking.log_song_note_hit = on;
    }

    // The parameters of every event of that name sent so far, in order.
    std::vector<Params> SentNamed(const std::string& name) const {
        std::vector<Params> found;
        for (const auto& event : Sent()) {
            if (event.name != name) continue;
            // Copied into a map so that tests can look parameters up by key. A lookup with at()
            // throws when the key was not sent, which fails the test.
            found.emplace_back(event.params.begin(), event.params.end());
        }
        return found;
    }

    // A Great on a short note, then a missed swipe note.
    void PlayGreatThenMiss() {
        // The first note is touched 0.3 s ahead of its time and the second is left alone until the
        // match counts a miss. A failed ASSERT leaves only this helper, not the test that called
        // it.
        Start({MakeNote(3, 1, "short"), MakeNote(4, 2, "swipe")});
        ASSERT_TRUE(TouchAt(0, 0.3f));
        const auto data = matchData();
        ASSERT_TRUE(StepUntil([&] { return data->MissHits() > 0; }));
    }

    // The live tile of the chart's only note, once it has a view.
    std::shared_ptr<TileContext> SpawnedTile() {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. Callers
        // assert the returned pointer themselves.
        EXPECT_TRUE(StepUntil([&] {
            const auto tile = context->GetTileContext(0);
            return tile && tile->hasView();
        }));
        return context->GetTileContext(0);
    }

    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives "2" and 3.5
    // gives "4".
    static std::string Rounded(float value) {
        return std::to_string(static_cast<int>(std::nearbyint(value)));
    }

    std::shared_ptr<CVPGameData> gameData;
};

// Both conditions are needed: with the switch off, or with no song record, the same two notes send
// nothing. With both in place the Great and the miss send one event each.
TEST_F(CVPNoteAnalyticsTest, NoteHitsAreSentOnlyWhenSwitchedOnInAMatch) {
    struct Case {
        const char* name;
        bool switchedOn;
        bool inMatch;
        size_t sent;
    };
    for (const Case& c :
         {Case{"off", false, true, 0}, Case{"no match data", true, false, 0}, Case{"on", true, true, 2}}) {
        SwitchNoteHits(c.switchedOn);
        // The previous case may have left its record behind, and the "no match data" case needs
        // the list empty.
        context->gameConfigs().clear();
        if (c.inMatch) UseGameData();
        // Events of earlier cases stay in the recording, so only the growth during this case
        // counts.
        const size_t before = SentNamed("song_note_hit").size();
        PlayGreatThenMiss();
        EXPECT_EQ(SentNamed("song_note_hit").size() - before, c.sent) << c.name;
        context->StopGame();
        context->ResetGame();
    }
}

TEST_F(CVPNoteAnalyticsTest, HitAndMissCarryTheSongAndTheNote) {
    SwitchNoteHits(true);
    UseGameData();
    PlayGreatThenMiss();
    // Read straight after the miss, before another frame moves the clock, so that both values
    // match those the miss event was built from. Progress is scaled by 100 to compare with the
    // percentage sent.
    const float missTime = context->audioTime();
    const float missProgress = context->gameProgress() * 100;
    const auto hits = SentNamed("song_note_hit");
    ASSERT_EQ(hits.size(), 2u);
    for (const Params& hit : hits) {
        EXPECT_EQ(hit.at("song_id"), "song_7");
        EXPECT_EQ(hit.at("song_name"), "Seven");
        EXPECT_EQ(hit.at("song_difficulty"), "Hard");
        EXPECT_EQ(hit.at("song_order"), "4");
        EXPECT_EQ(hit.at("song_play_type"), "random_diff");
        EXPECT_EQ(hit.at("song_unique_type"), "unique");
        EXPECT_EQ(hit.at("user_current_level"), "1");
        // Fewer than two matchmaking bots: no bot types.
        EXPECT_EQ(hit.count("bot_1_diff_type"), 0u);
    }
    EXPECT_EQ(hits[0].at("note_hit_type"), "great");
    EXPECT_EQ(hits[0].at("note_type"), "short");
    // Touched before its note time: no note has been reached yet.
    EXPECT_EQ(hits[0].at("song_last_note"), "-1");
    EXPECT_EQ(hits[1].at("note_hit_type"), "miss");
    EXPECT_EQ(hits[1].at("note_type"), "swipe");
    // Notes are counted from zero here: by the time the second note is missed, note 1 has been
    // reached.
    EXPECT_EQ(hits[1].at("song_last_note"), "1");
    EXPECT_EQ(hits[1].at("song_playtime"), Rounded(missTime));
    EXPECT_EQ(hits[1].at("song_progress"), Rounded(missProgress));
}

TEST_F(CVPNoteAnalyticsTest, EachGradeIsReportedByName) {
    struct Case {
        float diff;
        const char* hitType;
        int32_t points;
    };
    SwitchNoteHits(true);
    UseGameData();
    // Live windows: a touch beyond the Cool window grades Miss and scores nothing.
    config->perfectOffsetTolerance = {0.2f, 0.4f, 0.6f, 9999};
    config->perfectScore = {3, 2, 1, 0};
    // With windows of 0.2, 0.4 and 0.6 s, a touch 0.3 s off falls in the second window and scores
    // 2, and one 0.5 s off falls in the third and scores 1. The negative offset shows that a touch
    // on the other side of the note time is graded by the same widths.
    for (const Case& c :
         {Case{0, "perfect", 3}, Case{0.3f, "great", 2}, Case{-0.5f, "cool", 1}, Case{0.8f, "miss", 0}}) {
        Start({MakeNote(3)});
        ASSERT_TRUE(TouchAt(0, c.diff)) << c.hitType;
        const auto data = matchData();
        EXPECT_EQ(data->score(), c.points) << c.hitType;
        // A touch beyond the last scoring window still raises the miss count, just as an untouched
        // note does.
        EXPECT_EQ(data->MissHits(), c.points == 0 ? 1 : 0) << c.hitType;
        EXPECT_EQ(SentNamed("song_note_hit").back().at("note_hit_type"), c.hitType);
        context->StopGame();
        context->ResetGame();
    }
}

// The type sent comes from the tile's kind, except that a "perfect" tile is reported as a space
// bar, with a separate name while its view is in show time.
TEST_F(CVPNoteAnalyticsTest, NoteTypeFollowsTheTileKind) {
    struct Case {
        const char* type;
        bool showTime;
        const char* noteType;
    };
    SwitchNoteHits(true);
    UseGameData();
    for (const Case& c :
         {Case{"short", false, "short"}, Case{"long", false, "long"}, Case{"swipe", false, "swipe"},
          Case{"perfect", false, "space_bar"}, Case{"perfect", true, "space_bar_show_time"}}) {
        // Only the long note gets a length, half a second; the other kinds get zero.
        Start({MakeNote(3, 1, c.type, c.type[0] == 'l' ? 0.5f : 0)});
        const auto tile = SpawnedTile();
        ASSERT_TRUE(tile) << c.type;
        ViewOf(*tile)->showTime = c.showTime;
        // Called directly, without a touch, so that only the tile decides the outcome. The grade
        // is whatever text is passed in.
        matchData()->LogSongNoteHitIfEnabled(*tile, "perfect");
        const auto hits = SentNamed("song_note_hit");
        ASSERT_FALSE(hits.empty()) << c.type;
        EXPECT_EQ(hits.back().at("note_type"), c.noteType) << c.type;
        context->StopGame();
        context->ResetGame();
    }
}

TEST_F(CVPNoteAnalyticsTest, BotTypesNeedTwoMatchmakingBots) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<BotConfig>> cached;
        std::string bot1, bot2;
    };
    SwitchNoteHits(true);
    UseGameData();
    Start({MakeNote(3)});
    const auto tile = SpawnedTile();
    ASSERT_TRUE(tile);
    // A bot config left at its defaults is reported as "default_bot".
    const auto bot = std::make_shared<BotConfig>();
    // The number of entries decides first: a single bot reports no type at all. With two entries
    // each slot stands on its own, so a null first bot leaves out its own parameter while the
    // second is still sent.
    for (const Case& c :
         {Case{"one bot", {bot}, "", ""}, Case{"two bots", {bot, bot}, "default_bot", "default_bot"},
          Case{"missing first", {nullptr, bot}, "", "default_bot"}}) {
        BotMatchmakingService::cachedBotConfigs = c.cached;
        matchData()->LogSongNoteHitIfEnabled(*tile, "perfect");
        const Params hit = SentNamed("song_note_hit").back();
        // count() guards at(), which would throw for a parameter that was left out.
        EXPECT_EQ(hit.count("bot_1_diff_type") ? hit.at("bot_1_diff_type") : "", c.bot1) << c.name;
        EXPECT_EQ(hit.count("bot_2_diff_type") ? hit.at("bot_2_diff_type") : "", c.bot2) << c.name;
    }
}

TEST_F(CVPNoteAnalyticsTest, TutorialReportsItsDimRoundAndSongRound) {
    gameData->IsFirstTimeTutorial = true;
    UseGameData();
    inDimRound = true;
    // Two notes are hit and the third is missed, yet the fail order expected below is 1: it counts
    // failures, not the position in the chart.
    Start({MakeNote(3, 1), MakeNote(4, 2), MakeNote(5, 3, "swipe")});
    const auto data = matchData();
    ASSERT_TRUE(TouchAt(0, 0));
    ASSERT_TRUE(TouchAt(1, 0));
    ASSERT_TRUE(StepUntil([&] { return data->MissHits() == 1; }));
    // Taken before the game is stopped, while the clock still stands at the miss.
    const float dimMissTime = context->audioTime();
    // A miss ends the song; the next try comes after the dim round.
    context->StopGame();
    context->ResetGame();
    inDimRound = false;
    Start({MakeNote(3, 1)});
    // Asks for the match data on every step, because the pointer taken above belongs to the first
    // try. That pointer is kept to check the dim-round count at the end.
    ASSERT_TRUE(StepUntil([&] { return matchData()->MissHits() == 1; }));

    // Funnel: one start for the round, however many notes are hit in it.
    EXPECT_EQ(SentNamed("fn_s1_dim_round_start").size(), 1u);
    const auto dimFails = SentNamed("fn_s1_dim_round_note_fail");
    ASSERT_EQ(dimFails.size(), 1u);
    EXPECT_EQ(dimFails[0].at("note_fail_type"), "swipe");
    EXPECT_EQ(dimFails[0].at("note_fail_order"), "1");
    EXPECT_EQ(dimFails[0].at("song_playtime_fail"), Rounded(dimMissTime));
    EXPECT_TRUE(dimFails[0].count("song_progress_fail"));
    const auto songFails = SentNamed("fn_s1_song_round_note_fail");
    ASSERT_EQ(songFails.size(), 1u);
    // A note made without naming a kind is reported as "normal".
    EXPECT_EQ(songFails[0].at("note_fail_type"), "normal");
    EXPECT_EQ(songFails[0].at("note_fail_order"), "1");
    EXPECT_EQ(data->DimRoundSwipeNoteFail(), 1);
}

TEST_F(CVPNoteAnalyticsTest, OutsideTheTutorialMissesSendNoTutorialEvents) {
    UseGameData();
    // The overlay claims a dim round, but the record is not marked as the first tutorial, and that
    // alone keeps the tutorial events back.
    inDimRound = true;
    Start({MakeNote(3, 1), MakeNote(4, 2)});
    ASSERT_TRUE(TouchAt(0, 0));
    const auto data = matchData();
    // Waits for a real miss, since the checks for absent events would otherwise pass without
    // testing anything.
    ASSERT_TRUE(StepUntil([&] { return data->MissHits() == 1; }));
    for (const char* name :
         {"fn_s1_dim_round_start", "fn_s1_dim_round_note_fail", "fn_s1_song_round_note_fail"})
        EXPECT_TRUE(SentNamed(name).empty()) << name;
}

}  // namespace
