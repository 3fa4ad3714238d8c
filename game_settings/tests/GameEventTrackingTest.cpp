/*
 * Drives the analytics senders through a table and compares each recorded event with the name, key
 * order, value types and texts its row expects. A row holds a callable that invokes one sender,
 * the route the event takes and the sender's own keys; the fixture appends what the route adds and
 * cuts the list at the pipeline's limit. Received() shows what has gone out so far, while Sent()
 * also brings out events that were still waiting. Separate tests below the table cover the
 * connection value, merging of caller parameters, once-only funnel events, the parameter limit and
 * the direct path around the pipeline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game_settings/EventTracking/AnalyticsPlatformHook.h"
#include "game_settings/EventTracking/GameEventTracking.h"
#include "game_settings/tests/RecordingAnalytics.h"
#include "platform/App/Application.h"
#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/LogCapture.h"
#include "services_sdk/Core/KelQTXUserProfile.h"

using namespace GameSettings;

namespace {

using startup_test::Param;
using startup_test::SentEvent;

// Common base of the tests here. It fixes the network state, because the connection parameter
// depends on it and would otherwise vary with whatever ran before.
class GameEventTrackingTest : public startup_test::AnalyticsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first; the reachability is set on top of it.
        AnalyticsTest::SetUp();
        // A local area network is the one state reported as "online", the value that Expected()
        // and several literal lists below count on.
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

using Tracking = GameEventTracking;
using QTX::QTXDictionary;
using Values = std::vector<std::pair<std::string, engine::Payload>>;

// How an event leaves. Accumulated events wait, carry accumulated_count and go out on each call.
// Funnel events wait too, but carry no count and go out once. Immediate events are sent inside the
// call and still carry the count.
enum class Route { Accumulated, Funnel, Immediate };

// One row of the sender table. Several rows may share an event, for instance to show which keys
// disappear when an argument is blank, so the row name and the event name are kept apart.
struct SenderCase {
    // Becomes the last part of the generated test name, so GoogleTest needs it to be unique in the
    // table and made of letters, digits or underscores.
    const char* name;
    // Calls the sender with fixed arguments and hands on the given dictionary as its extra
    // parameters. Taking the dictionary as an argument lets one row serve both the plain test and
    // the one with extra parameters.
    std::function<void(QTXDictionary)> send;
    std::string event;
    Route route;
    // The sender's own keys in the order they must be sent. Keys the pipeline adds, such as
    // connection and accumulated_count, do not belong here, since Expected() appends them; a key
    // that is missing here is asserted to be missing from the event.
    Values params;
};

// Prints a failing row by its name; the callable inside it has no readable form.
std::ostream& operator<<(std::ostream& out, const SenderCase& c) {
    return out << c.name;
}

// Joins two lists and keeps the order of both. Keys are not merged: one that stands in both lists
// would appear twice in the expectation, so the lists being joined must not overlap.
Values operator+(Values head, const Values& rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
}

// The values of every in-match case's common song keys.
const Values kSong{{"dancer_id", "d1"},
                   {"user_current_level", 4},
                   {"bot_1_diff_type", "bot_easy"},
                   {"bot_2_diff_type", "bot_hard"},
                   {"song_id", "s9"},
                   {"song_name", "Song"},
                   {"song_difficulty", "Hard"},
                   {"song_order", 2},
                   {"song_play_type", "specific"},
                   {"song_unique_type", "unique"}};
// The twelve keys shared by the two end-of-song events, which follow the ten of kSong, giving 22.
// The ranking is text while the scores, combo and streak are integers, and the type is compared as
// well as the text.
const Values kSongEnd{{"bot_1_score", 900},
                      {"bot_2_score", 400},
                      {"user_song_score", 1000},
                      {"max_song_score", 2000},
                      {"song_performance_rate", 0.5f},
                      {"perfect_rate", 0.25f},
                      {"great_rate", 0.25f},
                      {"cool_rate", 0.25f},
                      {"miss_rate", 0.25f},
                      {"combo", 7},
                      {"match_ranking", "1"},
                      {"first_streak", -3}};
// The tail that most rewarded-video rows share. It contains reward_amount, so the row in which
// that key is dropped spells out its list instead.
const Values kReward{{"reward", "coin"}, {"reward_amount", 50}, {"song_name", "Song"}};

// Names the type held by a payload by trying text, int, float and double in turn. Without it the
// integer 50 and the text "50" would look alike once converted with ToString. A value of another
// type gives "other" and an empty payload "none".
std::string TypeName(const engine::Payload& value) {
    if (value.TryGetValue<std::string>()) return "text";
    if (value.TryGetValue<int32_t>()) return "int";
    if (value.TryGetValue<float>()) return "float";
    if (value.TryGetValue<double>()) return "double";
    return value.empty() ? "none" : "other";
}

// Each value's key, type and text, in order.
std::vector<std::string> Describe(const Values& values) {
    // Turns a list into lines that can be compared and read in a failure message: {"song_order",
    // 2} becomes "song_order int 2". Since the lines stay in list order, a wrong key order fails
    // the comparison too.
    std::vector<std::string> described;
    for (const auto& [key, value] : values)
        described.push_back(key + " " + TypeName(value) + " " + value.ToString());
    return described;
}

// Runs a test body once for each row of the table and works out the full parameter list that row
// should send.
class GameEventTrackingSenderTest : public GameEventTrackingTest,
                                    public ::testing::WithParamInterface<SenderCase> {
protected:
    // The case's keys, then the extra parameters, then what the route adds; the pipeline refuses what goes
    // beyond its limit.
    Values Expected(const Values& extra = {}) const {
        // The order matters: own keys, then the caller's extras, then connection. What stands last
        // is what the limit cuts off first.
        Values expected = GetParam().params + extra + Values{{"connection", "online"}};
        // The count is appended last and only outside the funnel route, so a funnel event ends
        // with connection.
        if (GetParam().route != Route::Funnel) expected.emplace_back("accumulated_count", 1);
        // Shortens the list to the limit, 25. The song_result row has 24 own keys, so connection
        // is the 25th and accumulated_count falls away. With one extra parameter the extra takes
        // that last place and connection is cut as well. The min keeps shorter lists from being
        // padded with empty entries.
        expected.resize(std::min(expected.size(), QTX::KelQTX::Analytics::kMaxParameters));
        return expected;
    }
};

// Checks the three routes with one body: what is out straight after the call, what is out once
// waiting events are collected, and what a second identical call adds.
TEST_P(GameEventTrackingSenderTest, SendsItsKeysInOrderWithTheirTypesOnItsRoute) {
    const SenderCase& sender = GetParam();
    sender.send({});
    // Only the immediate route sends inside the call.
    EXPECT_EQ(Received().size(), sender.route == Route::Immediate ? 1u : 0u);
    // Collecting comes after the check on Received(), because it brings out the waiting events and
    // the routes could no longer be told apart.
    const auto sent = Sent();
    // An ASSERT, not an EXPECT, as the next lines index the first element and must not run on an
    // empty list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, sender.event);
    EXPECT_EQ(Describe(sent[0].values), Describe(Expected()));

    // Sent again: a funnel event is dropped, the others count on.
    sender.send({});
    // Sent() returns the events so far, not just the new ones. Two calls therefore give 2 for the
    // accumulated and immediate routes, while a funnel event stays at 1.
    EXPECT_EQ(Sent().size(), sender.route == Route::Funnel ? 1u : 2u);
}

// A caller's dictionary may contain keys the sender sets itself. The sender's value must win, and
// a key it does not know must still come through.
TEST_P(GameEventTrackingSenderTest, ItsOwnKeysWinOverExtraParameters) {
    QTXDictionary extra;
    // Puts the text "extra" under each of the sender's keys, in the sender's order. An overwritten
    // key keeps its place in the dictionary, so the same order here lets Expected() describe the
    // result without reordering. If a value were not replaced, its text, and for numbers its type,
    // would differ.
    for (const auto& [key, value] : GetParam().params)
        extra.Set(key, std::string("extra"));
    // Set last, so that it lands after the sender's keys and before connection, the place where
    // Expected() puts extras.
    extra.Set("from_caller", 1);
    GetParam().send(extra);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // For a sender without keys of its own the list is just from_caller and connection, plus the
    // count where the route has one.
    EXPECT_EQ(Describe(sent[0].values), Describe(Expected({{"from_caller", 1}})));
}

// The catalogue of senders. Each row passes fixed arguments and lists the keys they must turn
// into, so a new sender needs a row here, and a renamed key or changed argument order shows up as
// a failing row. The lambda after the table turns the row name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, GameEventTrackingSenderTest,
    ::testing::Values(
        // One match.
        SenderCase{"SongAp",
                   [](QTXDictionary p) {
                       // The ten arguments stand in the order of kSong and carry its values; the
                       // in-match senders below begin with the same ten. A changed value in kSong
                       // therefore has to be changed in those calls too.
                       Tracking::CoregameActionPhase::LogSongAp("d1", 4, "bot_easy", "bot_hard", "s9", "Song",
                                                                "Hard", 2, "specific", "unique", std::move(p));
                   },
                   "song_ap", Route::Accumulated, kSong},
        SenderCase{"SongStart",
                   [](QTXDictionary p) {
                       // Takes the same arguments and sends the same keys as the call above; only
                       // the event name differs.
                       Tracking::CoregameActionPhase::LogSongStart("d1", 4, "bot_easy", "bot_hard", "s9", "Song",
                                                                   "Hard", 2, "specific", "unique", std::move(p));
                   },
                   "song_start", Route::Accumulated, kSong},
        SenderCase{"SongStartWithBlankSongId",
                   [](QTXDictionary p) {
                       // A song id made of one space counts as blank, and its key is left out
                       // instead of being sent empty. The level 0 stays, since a zero integer is a
                       // real value here. That leaves nine of the ten common keys.
                       Tracking::CoregameActionPhase::LogSongStart("d1", 0, "bot_easy", "bot_hard", " ", "Song",
                                                                   "Hard", 2, "specific", "unique", std::move(p));
                   },
                   "song_start", Route::Accumulated,
                   {{"dancer_id", "d1"},
                    {"user_current_level", 0},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"song_name", "Song"},
                    {"song_difficulty", "Hard"},
                    {"song_order", 2},
                    {"song_play_type", "specific"},
                    {"song_unique_type", "unique"}}},
        SenderCase{"MeStart",
                   [](QTXDictionary p) {
                       // The third event with exactly the ten common keys, so this row only has to
                       // pin its name and route.
                       Tracking::CoregameActionPhase::LogMeStart("d1", 4, "bot_easy", "bot_hard", "s9", "Song",
                                                                 "Hard", 2, "specific", "unique", std::move(p));
                   },
                   "me_start", Route::Accumulated, kSong},
        SenderCase{"SongNoteHit",
                   [](QTXDictionary p) {
                       // Adds five keys after the common ten: 50, 61 and 7 as integers, then the
                       // two texts. With connection and the count the event has 17 parameters,
                       // well under the limit.
                       Tracking::CoregameActionPhase::LogSongNoteHit("d1", 4, "bot_easy", "bot_hard", "s9", "Song",
                                                                     "Hard", 2, "specific", "unique", 50, 61, 7,
                                                                     "perfect", "long", std::move(p));
                   },
                   "song_note_hit", Route::Accumulated,
                   kSong + Values{{"song_progress", 50},
                                  {"song_playtime", 61},
                                  {"song_last_note", 7},
                                  {"note_hit_type", "perfect"},
                                  {"note_type", "long"}}},
        SenderCase{"SongNoteHitWithBlankTexts",
                   [](QTXDictionary p) {
                       // Blank texts, including a space and a tab, remove their keys, so the event
                       // shrinks to its five integers. Both 0 and -1 are sent as they are; a
                       // reader of the event can't take a missing number for zero.
                       Tracking::CoregameActionPhase::LogSongNoteHit("", 0, " ", "", "", "", "", -1, "", "", 0, 0,
                                                                     -1, "\t", "", std::move(p));
                   },
                   "song_note_hit", Route::Accumulated,
                   {{"user_current_level", 0},
                    {"song_order", -1},
                    {"song_progress", 0},
                    {"song_playtime", 0},
                    {"song_last_note", -1}}},
        SenderCase{"SongQuit",
                   [](QTXDictionary p) {
                       // The one row on the immediate route: the event must be recorded before the
                       // call returns, without waiting for Sent(). It still receives
                       // accumulated_count like the waiting events. Its five own keys follow the
                       // common ten, the two texts before the numbers.
                       Tracking::CoregameActionPhase::LogSongQuit("d1", 4, "bot_easy", "bot_hard", "s9", "Song",
                                                                  "Hard", 2, "specific", "unique", "app_pause",
                                                                  "showTime", 40, 71, 120, std::move(p));
                   },
                   "song_quit", Route::Immediate,
                   kSong + Values{{"quit_reason", "app_pause"},
                                  {"quit_phase", "showTime"},
                                  {"song_progress", 40},
                                  {"song_playtime", 71},
                                  {"song_last_note", 120}}},
        SenderCase{"SongEnd",
                   [](QTXDictionary p) {
                       // Twelve result arguments follow the common ten in the order of kSongEnd.
                       // The 22 keys leave room for three more parameters before the limit.
                       Tracking::CoregameActionPhase::LogSongEnd("d1", 4, "bot_easy", "bot_hard", "s9", "Song",
                                                                 "Hard", 2, "specific", "unique", 900, 400, 1000,
                                                                 2000, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 7, "1", -3,
                                                                 std::move(p));
                   },
                   "song_end", Route::Accumulated, kSong + kSongEnd},
        SenderCase{"SongResult",
                   [](QTXDictionary p) {
                       // The same 22 keys plus exp_gain 20 and coin_gain 50, which makes 24. Only
                       // one place is left, so of the parameters the pipeline appends just the
                       // first fits. One more key in this sender would push out connection too.
                       Tracking::CoregameActionPhase::LogSongResult(
                           "d1", 4, "bot_easy", "bot_hard", "s9", "Song", "Hard", 2, "specific", "unique", 900, 400,
                           1000, 2000, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 7, "1", -3, 20, 50, std::move(p));
                   },
                   "song_result", Route::Accumulated,
                   kSong + kSongEnd + Values{{"exp_gain", 20}, {"coin_gain", 50}}},

        // Matchmaking.
        SenderCase{"MatchmakingStart",
                   [](QTXDictionary p) {
                       // The level comes last, in the arguments as well as in the event, unlike
                       // the in-match events where it stands second.
                       Tracking::CoreloopMatchMakings::LogMatchmakingStart("s9", "Song", "Hard", "random_diff", 4,
                                                                           std::move(p));
                   },
                   "matchmaking_start", Route::Accumulated,
                   {{"song_id", "s9"},
                    {"song_name", "Song"},
                    {"song_difficulty", "Hard"},
                    {"song_play_type", "random_diff"},
                    {"user_current_level", 4}}},
        SenderCase{"MatchmakingCancel",
                   [](QTXDictionary p) {
                       // Sends the reason, the song id and the level only. The song's name and
                       // difficulty are not part of this event.
                       Tracking::CoreloopMatchMakings::LogMatchmakingCancel("cancel_button_clicked", "s9", 4,
                                                                            std::move(p));
                   },
                   "matchmaking_cancel", Route::Accumulated,
                   {{"cancel_reason", "cancel_button_clicked"}, {"song_id", "s9"}, {"user_current_level", 4}}},
        SenderCase{"MatchmakingFoundAll",
                   [](QTXDictionary p) {
                       // Carries both bot types, with the song given by id and difficulty but
                       // without its name or play type.
                       Tracking::CoreloopMatchMakings::LogMatchmakingFoundAll("bot_easy", "bot_hard", "s9", "Hard",
                                                                              4, std::move(p));
                   },
                   "matchmaking_found_all", Route::Accumulated,
                   {{"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"song_id", "s9"},
                    {"song_difficulty", "Hard"},
                    {"user_current_level", 4}}},
        SenderCase{"MatchmakingEnterGameplay",
                   [](QTXDictionary p) {
                       // Has the keys of the event above plus song_name and song_play_type, each
                       // at its own place in the middle, so the two lists cannot share a common
                       // tail.
                       Tracking::CoreloopMatchMakings::LogMatchmakingEnterGameplay(
                           "bot_easy", "bot_hard", "s9", "Song", "Hard", "specific", 4, std::move(p));
                   },
                   "matchmaking_enter_gameplay", Route::Accumulated,
                   {{"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"song_id", "s9"},
                    {"song_name", "Song"},
                    {"song_difficulty", "Hard"},
                    {"song_play_type", "specific"},
                    {"user_current_level", 4}}},

        // First-time user.
        SenderCase{
            "LoadingStart", [](QTXDictionary p) { Tracking::FTUEEvents::LogLoadingStart(std::move(p)); },
            "fn_loading_start", Route::Funnel, {}},
        SenderCase{"LoadingEnd", [](QTXDictionary p) { Tracking::FTUEEvents::LogLoadingEnd(std::move(p)); },
                   "fn_loading_end", Route::Funnel, {}},
        SenderCase{"ChooseDancerShow",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogChooseDancerShow("d1", "d2", std::move(p)); },
                   "fn_choose_dancer_show", Route::Funnel,
                   {{"dancer_id_first", "d1"}, {"dancer_id_second", "d2"}}},
        SenderCase{"ChooseDancerSwitch",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogChooseDancerSwitch("d2", std::move(p)); },
                   "fn_choose_dancer_switch", Route::Accumulated, {{"target_dancer_id", "d2"}}},
        SenderCase{"ChooseDancerConfirm",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogChooseDancerConfirm("d2", std::move(p)); },
                   "fn_choose_dancer_confirm", Route::Funnel, {{"chosen_dancer_id", "d2"}}},
        SenderCase{"S1SongAp",
                   [](QTXDictionary p) {
                       // The funnel form of song_ap for the first song: five keys, with no bots,
                       // level or song order. As a funnel event it goes out once, however often
                       // the song is entered.
                       Tracking::FTUEEvents::LogS1SongAp("d1", "s1", "First", "Easy", "tutorial", std::move(p));
                   },
                   "fn_s1_song_ap", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"song_id", "s1"},
                    {"song_name", "First"},
                    {"song_difficulty", "Easy"},
                    {"song_play_type", "tutorial"}}},
        SenderCase{"S1DimRoundShow",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogS1DimRoundShow(std::move(p)); },
                   "fn_s1_dim_round_show", Route::Funnel, {}},
        SenderCase{"S1DimRoundStart",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogS1DimRoundStart(std::move(p)); },
                   "fn_s1_dim_round_start", Route::Funnel, {}},
        SenderCase{"S1DimRoundNoteFail",
                   [](QTXDictionary p) {
                       // The fn_ prefix does not decide the route. This event is accumulated, so
                       // repeated failures are all sent and counted, where the round's show, start
                       // and pass events go out once.
                       Tracking::FTUEEvents::LogS1DimRoundNoteFail("swipe", 2, 13, 9, std::move(p));
                   },
                   "fn_s1_dim_round_note_fail", Route::Accumulated,
                   {{"note_fail_type", "swipe"},
                    {"note_fail_order", 2},
                    {"song_progress_fail", 13},
                    {"song_playtime_fail", 9}}},
        SenderCase{"S1DimRoundPass",
                   [](QTXDictionary p) {
                       // The five failure counts use different numbers, 1 to 5, so two counts that
                       // were swapped inside the sender would fail the row. The type and order of
                       // a failure follow them.
                       Tracking::FTUEEvents::LogS1DimRoundPass("pass", 1, 2, 3, 4, 5, "long", 6, std::move(p));
                   },
                   "fn_s1_dim_round_pass", Route::Funnel,
                   {{"round_status", "pass"},
                    {"normal_note_fail", 1},
                    {"long_note_fail", 2},
                    {"swipe_note_fail", 3},
                    {"space_bar_note_fail", 4},
                    {"other_note_fail", 5},
                    {"note_fail_type", "long"},
                    {"note_fail_order", 6}}},
        SenderCase{"S1DimRoundPassWithoutFailOrder",
                   [](QTXDictionary p) {
                       // Passes std::nullopt for the order, which leaves note_fail_order out. An
                       // integer needs this separate way of saying "no value", since the zero
                       // counts in the same call are sent as zeros.
                       Tracking::FTUEEvents::LogS1DimRoundPass("skip", 0, 0, 0, 0, 0, "", std::nullopt,
                                                               std::move(p));
                   },
                   "fn_s1_dim_round_pass", Route::Funnel,
                   {{"round_status", "skip"},
                    {"normal_note_fail", 0},
                    {"long_note_fail", 0},
                    {"swipe_note_fail", 0},
                    {"space_bar_note_fail", 0},
                    {"other_note_fail", 0}}},
        SenderCase{"S1SongRoundStart",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogS1SongRoundStart(std::move(p)); },
                   "fn_s1_song_round_start", Route::Funnel, {}},
        SenderCase{"S1SongRoundNoteFailWithoutType",
                   [](QTXDictionary p) {
                       // Accumulated, like the failure event of the dim round. The expected list
                       // starts at note_fail_order: without a note type the remaining three keys
                       // close up and no placeholder is sent.
                       Tracking::FTUEEvents::LogS1SongRoundNoteFail("", 1, 80, 95, std::move(p));
                   },
                   "fn_s1_song_round_note_fail", Route::Accumulated,
                   {{"note_fail_order", 1}, {"song_progress_fail", 80}, {"song_playtime_fail", 95}}},
        SenderCase{"S1SongQuit",
                   [](QTXDictionary p) {
                       // Unlike song_quit, this quit event takes the funnel route. It is still
                       // waiting when the call returns and goes out only once.
                       Tracking::FTUEEvents::LogS1SongQuit("app_close", "action", 30, 45, 60, std::move(p));
                   },
                   "fn_s1_song_quit", Route::Funnel,
                   {{"quit_reasson", "app_close"},
                    {"quit_phase", "action"},
                    {"song_progress", 30},
                    {"song_playtime", 45},
                    {"song_last_note", 60}}},
        SenderCase{"S1SongEnd",
                   [](QTXDictionary p) {
                       // Eight keys about the player's own result. The bot scores, the ranking and
                       // the streak of song_end are not part of it.
                       Tracking::FTUEEvents::LogS1SongEnd(1000, 2000, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 7,
                                                          std::move(p));
                   },
                   "fn_s1_song_end", Route::Funnel,
                   {{"user_song_score", 1000},
                    {"max_song_score", 2000},
                    {"song_performance_rate", 0.5f},
                    {"perfect_rate", 0.25f},
                    {"great_rate", 0.25f},
                    {"cool_rate", 0.25f},
                    {"miss_rate", 0.25f},
                    {"combo", 7}}},
        SenderCase{"S1SongResult",
                   [](QTXDictionary p) {
                       // The ranking is the last argument and the last key, after the two gains.
                       // In song_result it comes before them, so arguments cannot be copied from
                       // one call to the other.
                       Tracking::FTUEEvents::LogS1SongResult(1000, 2000, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 7, 20, 50,
                                                             "1", std::move(p));
                   },
                   "fn_s1_song_result", Route::Funnel,
                   {{"user_song_score", 1000},
                    {"max_song_score", 2000},
                    {"song_performance_rate", 0.5f},
                    {"perfect_rate", 0.25f},
                    {"great_rate", 0.25f},
                    {"cool_rate", 0.25f},
                    {"miss_rate", 0.25f},
                    {"combo", 7},
                    {"exp_gain", 20},
                    {"coin_gain", 50},
                    {"match_ranking", "1"}}},
        SenderCase{"S1WelcomePopupShow",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogS1WelcomePopupShow(std::move(p)); },
                   "fn_s1_welcome_popup_show", Route::Funnel, {}},
        SenderCase{"S1WelcomePopupClick",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogS1WelcomePopupClick(std::move(p)); },
                   "fn_s1_welcome_popup_click", Route::Funnel, {}},
        SenderCase{"S2MatchmakingStart",
                   [](QTXDictionary p) {
                       // Sends just the song's id, name and difficulty; play type and level, which
                       // matchmaking_start has, are not sent.
                       Tracking::FTUEEvents::LogS2MatchmakingStart("s2", "Second", "Normal", std::move(p));
                   },
                   "fn_s2_matchmaking_start", Route::Funnel,
                   {{"song_id", "s2"}, {"song_name", "Second"}, {"song_difficulty", "Normal"}}},
        SenderCase{"S2MatchmakingFoundAll",
                   [](QTXDictionary p) {
                       // The third text goes to bot_config_id_1, a key of its own. It happens to
                       // equal the first bot's type in this row, but the two are separate
                       // arguments, and the key stands after both types and before the song.
                       Tracking::FTUEEvents::LogS2MatchmakingFoundAll("bot_easy", "bot_hard", "bot_easy", "s2",
                                                                      "Second", "Normal", std::move(p));
                   },
                   "fn_s2_matchmaking_found_all", Route::Funnel,
                   {{"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"bot_config_id_1", "bot_easy"},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"song_difficulty", "Normal"}}},
        SenderCase{"S2IntroShow", [](QTXDictionary p) { Tracking::FTUEEvents::LogS2IntroShow(std::move(p)); },
                   "fn_s2_intro_show", Route::Funnel, {}},
        SenderCase{"S2SongAp",
                   [](QTXDictionary p) {
                       // The bot types come after the song here, while in song_ap they come before
                       // it. Since order is part of the comparison, kSong cannot be reused for the
                       // second song's events.
                       Tracking::FTUEEvents::LogS2SongAp("d1", "s2", "Second", "Normal", "tutorial", "bot_easy",
                                                         "bot_hard", std::move(p));
                   },
                   "fn_s2_song_ap", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"song_difficulty", "Normal"},
                    {"song_play_type", "tutorial"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"}}},
        SenderCase{"S2SongStart",
                   [](QTXDictionary p) {
                       // Same seven arguments and keys as the call above, so the event name is the
                       // only difference between the rows.
                       Tracking::FTUEEvents::LogS2SongStart("d1", "s2", "Second", "Normal", "tutorial", "bot_easy",
                                                            "bot_hard", std::move(p));
                   },
                   "fn_s2_song_start", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"song_difficulty", "Normal"},
                    {"song_play_type", "tutorial"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"}}},
        SenderCase{"S2SongNoteHit",
                   [](QTXDictionary p) {
                       // Takes the funnel route, so a second hit is dropped, whereas song_note_hit
                       // sends each one. The event carries the level but no play type.
                       Tracking::FTUEEvents::LogS2SongNoteHit("d1", 3, "s2", "Second", "Normal", "bot_easy",
                                                              "bot_hard", 10, 12, 4, "great", "swipe", std::move(p));
                   },
                   "fn_s2_song_note_hit", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"user_current_level", 3},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"song_difficulty", "Normal"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"song_progress", 10},
                    {"song_playtime", 12},
                    {"song_last_note", 4},
                    {"note_hit_type", "great"},
                    {"note_type", "swipe"}}},
        SenderCase{"S2MeStart",
                   [](QTXDictionary p) {
                       // Replaces the play type of fn_s2_song_start with the level, which stands
                       // second. The number of keys is the same in both events, so a mix-up shows
                       // in the names and types, not in the count.
                       Tracking::FTUEEvents::LogS2MeStart("d1", 3, "s2", "Second", "Normal", "bot_easy", "bot_hard",
                                                          std::move(p));
                   },
                   "fn_s2_me_start", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"user_current_level", 3},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"song_difficulty", "Normal"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"}}},
        SenderCase{"S2SongQuit",
                   [](QTXDictionary p) {
                       // Has neither difficulty nor level. The last note is -1 and is sent as it
                       // is; a negative index does not remove the key.
                       Tracking::FTUEEvents::LogS2SongQuit("d1", "s2", "Second", "bot_easy", "bot_hard",
                                                           "app_background", "intro", 5, 6, -1, std::move(p));
                   },
                   "fn_s2_song_quit", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"quit_reasson", "app_background"},
                    {"quit_phase", "intro"},
                    {"song_progress", 5},
                    {"song_playtime", 6},
                    {"song_last_note", -1}}},
        SenderCase{"S2SongEnd",
                   [](QTXDictionary p) {
                       // Sends three rates only: perfect, great and miss. Each has a different
                       // value, 0.5, 0.25 and 0.125, so an exchanged pair would be noticed.
                       Tracking::FTUEEvents::LogS2SongEnd("d1", 3, "s2", "Second", "Normal", "bot_easy", "bot_hard",
                                                          1500, 2000, 0.5f, 0.25f, 0.125f, 9, "2", std::move(p));
                   },
                   "fn_s2_song_end", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"user_current_level", 3},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"song_difficulty", "Normal"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"user_song_score", 1500},
                    {"max_song_score", 2000},
                    {"perfect_rate", 0.5f},
                    {"great_rate", 0.25f},
                    {"miss_rate", 0.125f},
                    {"combo", 9},
                    {"match_ranking", "2"}}},
        SenderCase{"S2SongResult",
                   [](QTXDictionary p) {
                       // Repeats the 14 keys of fn_s2_song_end and adds the gains 30 and 80 behind
                       // the ranking. The 16 keys stay far enough below the limit for connection
                       // to fit.
                       Tracking::FTUEEvents::LogS2SongResult("d1", 3, "s2", "Second", "Normal", "bot_easy",
                                                             "bot_hard", 1500, 2000, 0.5f, 0.25f, 0.125f, 9, "2", 30,
                                                             80, std::move(p));
                   },
                   "fn_s2_song_result", Route::Funnel,
                   {{"dancer_id", "d1"},
                    {"user_current_level", 3},
                    {"song_id", "s2"},
                    {"song_name", "Second"},
                    {"song_difficulty", "Normal"},
                    {"bot_1_diff_type", "bot_easy"},
                    {"bot_2_diff_type", "bot_hard"},
                    {"user_song_score", 1500},
                    {"max_song_score", 2000},
                    {"perfect_rate", 0.5f},
                    {"great_rate", 0.25f},
                    {"miss_rate", 0.125f},
                    {"combo", 9},
                    {"match_ranking", "2"},
                    {"exp_gain", 30},
                    {"coin_gain", 80}}},
        SenderCase{"FunnelHomeScreenView",
                   [](QTXDictionary p) {
                       // Here song_name repeats the random mode instead of naming a song: both
                       // arguments are passed through unchanged. The accumulated event
                       // home_screen_view takes the same two arguments.
                       Tracking::FTUEEvents::LogHomeScreenView("random_all", "random_all", std::move(p));
                   },
                   "fn_home_screen_view", Route::Funnel,
                   {{"song_play_type", "random_all"}, {"song_name", "random_all"}}},
        SenderCase{"FunnelHomeClickPlay",
                   [](QTXDictionary p) {
                       // The two texts differ, which also shows that the play type goes into the
                       // first key and the name into the second.
                       Tracking::FTUEEvents::LogHomeClickPlay("random_diff", "random_hard", std::move(p));
                   },
                   "fn_home_click_play", Route::Funnel,
                   {{"song_play_type", "random_diff"}, {"song_name", "random_hard"}}},
        SenderCase{"FunnelLevelpassView",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogLevelpassView("explore", 5, std::move(p)); },
                   "fn_levelpass_view", Route::Funnel, {{"type_open", "explore"}, {"total_song_end", 5}}},
        SenderCase{"FunnelLevelPassClaimReward",
                   [](QTXDictionary p) {
                       // The expected list goes from the tier straight to the amount, since the
                       // reward type is left out in this row. A total of 0 finished songs is kept,
                       // because only texts are dropped for being blank here.
                       Tracking::FTUEEvents::LogLevelPassClaimReward("m1", "free", "", 10, "explore", 0,
                                                                     std::move(p));
                   },
                   "fn_level_pass_claim_reward", Route::Funnel,
                   {{"milestone_id", "m1"},
                    {"reward_tier", "free"},
                    {"reward_amount", 10},
                    {"type_open", "explore"},
                    {"total_song_end", 0}}},
        SenderCase{"FunnelDancerFirstOpen",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogDancerFirstOpen("explore", 2, std::move(p)); },
                   "fn_dancer_first_open", Route::Funnel, {{"type_open", "explore"}, {"total_song_end", 2}}},
        SenderCase{"FunnelDancerScreenView",
                   [](QTXDictionary p) {
                       // The dancer id comes in front of the two keys shared with the first-open
                       // event.
                       Tracking::FTUEEvents::LogDancerScreenView("d3", "explore", 2, std::move(p));
                   },
                   "fn_dancer_screen_view", Route::Funnel,
                   {{"dancer_id", "d3"}, {"type_open", "explore"}, {"total_song_end", 2}}},
        SenderCase{"FunnelHomeClickProfile",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogHomeClickProfile("force", 1, std::move(p)); },
                   "fn_home_click_profile", Route::Funnel, {{"type_open", "force"}, {"total_song_end", 1}}},
        SenderCase{"FunnelProfileChange",
                   [](QTXDictionary p) {
                       // Without an earlier profile that key is left out, and current_profile
                       // becomes the first one. The text "avatar:a2" is passed on whole; the
                       // sender does not split it at the colon.
                       Tracking::FTUEEvents::LogProfileChange("", "avatar:a2", "explore", 6, std::move(p));
                   },
                   "fn_profile_change", Route::Funnel,
                   {{"current_profile", "avatar:a2"}, {"type_open", "explore"}, {"total_song_end", 6}}},
        SenderCase{"FunnelSongList",
                   [](QTXDictionary p) { Tracking::FTUEEvents::LogSongList("explore", 3, "shuffle", std::move(p)); },
                   "fn_song_list", Route::Funnel,
                   {{"type_open", "explore"}, {"total_song_end", 3}, {"tab_name_default", "shuffle"}}},
        SenderCase{"FunnelSongListTabSwitch",
                   [](QTXDictionary p) {
                       // Names the tab first and then how the list was opened. In fn_song_list the
                       // tab comes last and under another key, tab_name_default.
                       Tracking::FTUEEvents::LogSongListTabSwitch("list", "explore", 3, std::move(p));
                   },
                   "fn_song_list_tab_switch", Route::Funnel,
                   {{"tab_name", "list"}, {"type_open", "explore"}, {"total_song_end", 3}}},

        // Home, dancers, shop and career pass.
        SenderCase{"HomeScreenView",
                   [](QTXDictionary p) {
                       // Same keys as the funnel event fn_home_screen_view, but accumulated: the
                       // funnel form records the first view only, this one records each view.
                       Tracking::CoreloopHome::LogHomeScreenView("specific", "Song", std::move(p));
                   },
                   "home_screen_view", Route::Accumulated, {{"song_play_type", "specific"}, {"song_name", "Song"}}},
        SenderCase{"HomeScreenViewWithoutSongName",
                   [](QTXDictionary p) {
                       // The song name is optional, and std::nullopt leaves its key out, so the
                       // event has the play type as its only own key.
                       Tracking::CoreloopHome::LogHomeScreenView("random_all", std::nullopt, std::move(p));
                   },
                   "home_screen_view", Route::Accumulated, {{"song_play_type", "random_all"}}},
        SenderCase{"HomeClickProfile",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogHomeClickProfile(std::move(p)); },
                   "home_click_profile", Route::Accumulated, {}},
        SenderCase{"HomeClickCurrencyZone",
                   [](QTXDictionary p) {
                       // Coins come before gems in the arguments and in the event, whichever
                       // currency was clicked. The distinct values 120, 8 and 3 keep the three
                       // integers apart.
                       Tracking::CoreloopHome::LogHomeClickCurrencyZone("gem", 120, 8, 3, std::move(p));
                   },
                   "home_click_currency_zone", Route::Accumulated,
                   {{"currency_type", "gem"}, {"coin_balance", 120}, {"gem_balance", 8}, {"user_current_level", 3}}},
        SenderCase{"HomeClickPlay",
                   [](QTXDictionary p) {
                       // The accumulated counterpart of fn_home_click_play, with the same two keys
                       // in the same order.
                       Tracking::CoreloopHome::LogHomeClickPlay("random_diff", "random_easy", std::move(p));
                   },
                   "home_click_play", Route::Accumulated,
                   {{"song_play_type", "random_diff"}, {"song_name", "random_easy"}}},
        SenderCase{
            "ProfileChange",
            [](QTXDictionary p) { Tracking::CoreloopHome::LogProfileChange("name:", "name:Kim", 3, std::move(p)); },
            "profile_change", Route::Accumulated,
            {{"lasted_profile", "name:"}, {"current_profile", "name:Kim"}, {"user_current_level", 3}}},
        SenderCase{"SongListOpen", [](QTXDictionary p) { Tracking::CoreloopHome::LogSongListOpen(std::move(p)); },
                   "song_list_open", Route::Accumulated, {}},
        SenderCase{"SongListTabSwitch",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogSongListTabSwitch("shuffle", std::move(p)); },
                   "song_list_tab_switch", Route::Accumulated, {{"tab_name", "shuffle"}}},
        SenderCase{
            "ShuffleOptionSelect",
            [](QTXDictionary p) { Tracking::CoreloopHome::LogShuffleOptionSelect("random_normal", std::move(p)); },
            "shuffle_option_select", Route::Accumulated, {{"shuffle_type", "random_normal"}}},
        SenderCase{"SongSelectFromListWithEmptySongId",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogSongSelectFromList("", "false", std::move(p)); },
                   "song_select_from_list", Route::Accumulated, {{"song_id", ""}, {"owned", "false"}}},
        SenderCase{
            "SongPurchaseConfirm",
            [](QTXDictionary p) { Tracking::CoreloopHome::LogSongPurchaseConfirm("s2", 300, "coin", 5, std::move(p)); },
            "song_purchase_confirm", Route::Accumulated,
            {{"song_id", "s2"}, {"price", 300}, {"currency_type", "coin"}, {"user_current_level", 5}}},
        SenderCase{"DancerScreenView",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogDancerScreenView(std::move(p)); },
                   "dancer_screen_view", Route::Accumulated, {}},
        SenderCase{"DancerSelect",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogDancerSelect("d4", "Epic", std::move(p)); },
                   "dancer_select", Route::Accumulated, {{"dancer_id", "d4"}, {"rarity", "Epic"}}},
        SenderCase{
            "DancerItemView",
            [](QTXDictionary p) { Tracking::CoreloopHome::LogDancerItemView("d4", "true", "Epic", std::move(p)); },
            "dancer_item_view", Route::Accumulated, {{"dancer_id", "d4"}, {"owned", "true"}, {"rarity", "Epic"}}},
        SenderCase{"DancerPurchasePopupOpen",
                   [](QTXDictionary p) {
                       // Whether the player can afford the dancer is sent as the text "true", not
                       // as a boolean, and the type check would reject a boolean. The price stays
                       // an integer.
                       Tracking::CoreloopHome::LogDancerPurchasePopupOpen("d4", 60, "gem", "true", std::move(p));
                   },
                   "dancer_purchase_popup_open", Route::Accumulated,
                   {{"dancer_id", "d4"}, {"price", 60}, {"currency_type", "gem"}, {"afford", "true"}}},
        SenderCase{"DancerPurchaseConfirm",
                   [](QTXDictionary p) {
                       // The same keys as the popup event without afford.
                       Tracking::CoreloopHome::LogDancerPurchaseConfirm("d4", 60, "gem", std::move(p));
                   },
                   "dancer_purchase_confirm", Route::Accumulated,
                   {{"dancer_id", "d4"}, {"price", 60}, {"currency_type", "gem"}}},
        SenderCase{"DancerUnlockSuccess",
                   [](QTXDictionary p) {
                       // The location says how the dancer was obtained and stands between the id
                       // and the price, so this list is not the one of the confirm event with a
                       // key added at its end.
                       Tracking::CoreloopHome::LogDancerUnlockSuccess("d7", "buy_gem", 40, "gem", std::move(p));
                   },
                   "dancer_unlock_success", Route::Accumulated,
                   {{"dancer_id", "d7"}, {"location", "buy_gem"}, {"price", 40}, {"currency_type", "gem"}}},
        SenderCase{"DancerPurchaseCancel",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogDancerPurchaseCancel("d4", std::move(p)); },
                   "dancer_purchase_cancel", Route::Accumulated, {{"dancer_id", "d4"}}},
        SenderCase{"DancerPurchaseFail",
                   [](QTXDictionary p) {
                       // The currency comes before the two amounts, and these are named required
                       // and available: 60 were needed and 12 were there.
                       Tracking::CoreloopHome::LogDancerPurchaseFail("d4", "gem", 60, 12, std::move(p));
                   },
                   "dancer_purchase_fail", Route::Accumulated,
                   {{"dancer_id", "d4"}, {"currency_type", "gem"}, {"required", 60}, {"available", 12}}},
        SenderCase{"ShopView",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogShopView("currency_bar", 2, std::move(p)); },
                   "shop_view", Route::Accumulated, {{"entry_surface", "currency_bar"}, {"user_current_level", 2}}},
        SenderCase{"InstantDailyRewardOmitsTheAdSource",
                   [](QTXDictionary p) {
                       // An instant claim has no ad source, and the key is left out, which leaves
                       // ten own keys. The balances are passed in before and after, here 100 + 50
                       // = 150 coins with 7 gems on both sides.
                       Tracking::CoreloopHome::LogDailyRewardClaim("coin", "instant", "", 50, 100, 150, 7, 7, 2,
                                                                   "available", 3, std::move(p));
                   },
                   "daily_reward_claim", Route::Accumulated,
                   {{"reward_type", "coin"},
                    {"claim_method", "instant"},
                    {"reward_amount", 50},
                    {"coin_balance_before", 100},
                    {"coin_balance_after", 150},
                    {"gem_balance_before", 7},
                    {"gem_balance_after", 7},
                    {"user_current_level", 2},
                    {"cooldown_status", "available"},
                    {"day_streak", 3}}},
        SenderCase{"DailyRewardByAd",
                   [](QTXDictionary p) {
                       // With an ad source the event has eleven keys, ad_source standing between
                       // the method and the amount. The text "unknown" is sent like any other
                       // source. Gems go from 1 to 6 for a reward of 5, and the coin balances of 0
                       // are still sent.
                       Tracking::CoreloopHome::LogDailyRewardClaim("gem", "ad", "unknown", 5, 0, 0, 1, 6, 2,
                                                                   "not_available", 1, std::move(p));
                   },
                   "daily_reward_claim", Route::Accumulated,
                   {{"reward_type", "gem"},
                    {"claim_method", "ad"},
                    {"ad_source", "unknown"},
                    {"reward_amount", 5},
                    {"coin_balance_before", 0},
                    {"coin_balance_after", 0},
                    {"gem_balance_before", 1},
                    {"gem_balance_after", 6},
                    {"user_current_level", 2},
                    {"cooldown_status", "not_available"},
                    {"day_streak", 1}}},
        SenderCase{"CoinExchangeSuccess",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogCoinExchangeSuccess(500, 4, 125.5f, std::move(p)); },
                   "coin_exchange_success", Route::Accumulated,
                   {{"coin_amount", 500}, {"gem_spent", 4}, {"exchange_rate", 125.5f}}},
        SenderCase{"CoinExchangePopup",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogCoinExchangePopup(500, 4, 125.5f, 9, std::move(p)); },
                   "coin_exchange_popup", Route::Accumulated,
                   {{"coin_amount", 500}, {"gem_spent", 4}, {"exchange_rate", 125.5f}, {"current_gem", 9}}},
        SenderCase{
            "CoinExchangeCancel",
            [](QTXDictionary p) { Tracking::CoreloopHome::LogCoinExchangeCancel(500, 4, 125.5f, 9, std::move(p)); },
            "coin_exchange_cancel", Route::Accumulated,
            {{"coin_amount", 500}, {"gem_spent", 4}, {"exchange_rate", 125.5f}, {"current_gem", 9}}},
        SenderCase{"CoinExchangeFail",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogCoinExchangeFail(500, 0, 0.0f, 0, std::move(p)); },
                   "coin_exchange_fail", Route::Accumulated,
                   {{"coin_amount", 500}, {"gem_spent", 0}, {"exchange_rate", 0.0f}, {"current_gem", 0}}},
        SenderCase{"LevelPassView", [](QTXDictionary p) { Tracking::CoreloopHome::LogLevelPassView(std::move(p)); },
                   "level_pass_view", Route::Accumulated, {}},
        SenderCase{"LevelPassProgressUpdate",
                   [](QTXDictionary p) { Tracking::CoreloopHome::LogLevelPassProgressUpdate(2, 3, 120, std::move(p)); },
                   "level_pass_progress_update", Route::Accumulated,
                   {{"user_level_before", 2}, {"user_current_level", 3}, {"exp_gained", 120}}},
        SenderCase{"LevelPassClaimReward",
                   [](QTXDictionary p) {
                       // The reward type is sent in the spelling it is given: "Coin" keeps its
                       // capital letter and is not turned into the "coin" used by the currency
                       // rows.
                       Tracking::CoreloopHome::LogLevelPassClaimReward("m4", "premium", "Coin", 250, std::move(p));
                   },
                   "level_pass_claim_reward", Route::Accumulated,
                   {{"milestone_id", "m4"}, {"reward_tier", "premium"}, {"reward_type", "Coin"}, {"reward_amount", 250}}},

        // User property and balances.
        SenderCase{"UserPropertySet",
                   [](QTXDictionary p) { Tracking::EcoUserProperty::LogUserPropertySet("1.4.2", std::move(p)); },
                   "user_property_set", Route::Accumulated, {{"app_version", "1.4.2"}}},
        SenderCase{"UserPropertySetWithoutVersion",
                   [](QTXDictionary p) { Tracking::EcoUserProperty::LogUserPropertySet(" ", std::move(p)); },
                   "user_property_set", Route::Accumulated, {}},
        SenderCase{"CurrentBalanceWithoutLocation",
                   [](QTXDictionary p) {
                       // The location is a single space and therefore dropped, together with its
                       // detail, so the level follows the balances directly. The amount is given
                       // as a positive 20 while the balance falls from 100 to 80.
                       Tracking::EcoUserProperty::LogCurrentBalance("", 20, 100, 80, " ", "", 1, std::move(p));
                   },
                   "current_balance", Route::Accumulated,
                   {{"currency_type", ""},
                    {"currency_amount", 20},
                    {"balance_before", 100},
                    {"balance_after", 80},
                    {"user_current_level", 1}}},
        SenderCase{"TotalCurrencyIn",
                   [](QTXDictionary p) {
                       // With both location texts present they stand between the balances and the
                       // level. The balance before is 0 and is sent, not dropped.
                       Tracking::EcoUserProperty::LogTotalCurrencyIn("gem", 5, 0, 5, "shop", "offer_1", 4,
                                                                     std::move(p));
                   },
                   "total_currency_in", Route::Accumulated,
                   {{"currency_type", "gem"},
                    {"currency_amount", 5},
                    {"balance_before", 0},
                    {"balance_after", 5},
                    {"location", "shop"},
                    {"location_detail", "offer_1"},
                    {"user_current_level", 4}}},
        SenderCase{"TotalCurrencyOut",
                   [](QTXDictionary p) {
                       // Spending is told from earning by the event name, not by a sign: the
                       // amount is a positive 30, and the balance goes from 30 to 0.
                       Tracking::EcoUserProperty::LogTotalCurrencyOut("coin", 30, 30, 0, "song", "s1", 2,
                                                                      std::move(p));
                   },
                   "total_currency_out", Route::Accumulated,
                   {{"currency_type", "coin"},
                    {"currency_amount", 30},
                    {"balance_before", 30},
                    {"balance_after", 0},
                    {"location", "song"},
                    {"location_detail", "s1"},
                    {"user_current_level", 2}}},

        // Ad monetisation.
        SenderCase{"AdImpression",
                   [](QTXDictionary p) {
                       // The revenue is a double, and the type check keeps it so: passing it on as
                       // a float would turn "double" into "float" and fail the row. The exchange
                       // rates and note rates elsewhere in the table are floats.
                       Tracking::AdsMon::LogAdImpression("interstitial", "unity", "INTERSTITIAL", "USD", 0.0125,
                                                         std::move(p));
                   },
                   "ad_impression", Route::Accumulated,
                   {{"ad_format", "interstitial"},
                    {"ad_source", "unity"},
                    {"ad_unit_name", "INTERSTITIAL"},
                    {"currency", "USD"},
                    {"value", 0.0125}}},
        SenderCase{"FulladsRequest",
                   [](QTXDictionary p) { Tracking::AdsMon::LogFulladsRequest("song_result", std::move(p)); },
                   "fullads_request", Route::Accumulated, {{"location", "song_result"}}},
        SenderCase{"FulladsRequestFailed",
                   [](QTXDictionary p) { Tracking::AdsMon::LogFulladsRequestFailed("song_result", std::move(p)); },
                   "fullads_request_failed", Route::Accumulated, {{"location", "song_result"}}},
        SenderCase{"FulladsRequestSuccess",
                   [](QTXDictionary p) {
                       // The ad source is known once a request has succeeded, so this event has
                       // it, while the request and its failure carry the location alone.
                       Tracking::AdsMon::LogFulladsRequestSuccess("song_result", "unity", std::move(p));
                   },
                   "fullads_request_success", Route::Accumulated,
                   {{"location", "song_result"}, {"ad_source", "unity"}}},
        SenderCase{"FulladsShowCalled",
                   [](QTXDictionary p) { Tracking::AdsMon::LogFulladsShowCalled("song_result", std::move(p)); },
                   "fullads_show_called", Route::Accumulated, {{"location", "song_result"}}},
        SenderCase{"FulladsShowReady",
                   [](QTXDictionary p) { Tracking::AdsMon::LogFulladsShowReady("song_result", "unity", std::move(p)); },
                   "fullads_show_ready", Route::Accumulated, {{"location", "song_result"}, {"ad_source", "unity"}}},
        SenderCase{
            "FulladsShowNotready",
            [](QTXDictionary p) { Tracking::AdsMon::LogFulladsShowNotready("song_result", "no_internet", std::move(p)); },
            "fullads_show_notready", Route::Accumulated, {{"location", "song_result"}, {"reason", "no_internet"}}},
        SenderCase{"FulladsShowWithoutLocation",
                   [](QTXDictionary p) { Tracking::AdsMon::LogFulladsShow("", "unity", std::move(p)); },
                   "fullads_show", Route::Accumulated, {{"ad_source", "unity"}}},
        SenderCase{"FulladsShowFailed",
                   [](QTXDictionary p) { Tracking::AdsMon::LogFulladsShowFailed("song_result", "unity", std::move(p)); },
                   "fullads_show_failed", Route::Accumulated, {{"location", "song_result"}, {"ad_source", "unity"}}},
        SenderCase{"FulladsFinish",
                   [](QTXDictionary p) { Tracking::AdsMon::LogFulladsFinish("song_result", "unity", std::move(p)); },
                   "fullads_finish", Route::Accumulated, {{"location", "song_result"}, {"ad_source", "unity"}}},
        SenderCase{"VideoadsShowCalledWithoutRewardAmount",
                   [](QTXDictionary p) {
                       // An amount of 0 drops reward_amount here, although zeros are sent by other
                       // senders in this table; for this sender 0 means that there is no amount to
                       // report. The count 2 stands second, directly after the location.
                       Tracking::AdsMon::LogVideoadsShowCalled("shop", 2, "coin", 0, "Song", std::move(p));
                   },
                   "videoads_show_called", Route::Accumulated,
                   {{"location", "shop"}, {"count_in_session", 2}, {"reward", "coin"}, {"song_name", "Song"}}},
        SenderCase{"VideoadsShowReady",
                   [](QTXDictionary p) {
                       // The location and the ad source come first, then the shared reward keys,
                       // five in all.
                       Tracking::AdsMon::LogVideoadsShowReady("shop", "unity", "coin", 50, "Song", std::move(p));
                   },
                   "videoads_show_ready", Route::Accumulated,
                   Values{{"location", "shop"}, {"ad_source", "unity"}} + kReward},
        SenderCase{"VideoadsShowNotready",
                   [](QTXDictionary p) {
                       // Puts a reason where the ready event has its ad source, as there is no ad
                       // to name. The reward keys behind it are the same.
                       Tracking::AdsMon::LogVideoadsShowNotready("shop", "timeout", "coin", 50, "Song", std::move(p));
                   },
                   "videoads_show_notready", Route::Accumulated,
                   Values{{"location", "shop"}, {"reason", "timeout"}} + kReward},
        SenderCase{"VideoadsShow",
                   [](QTXDictionary p) {
                       // Sends the same five keys as the ready event, so the two steps of showing
                       // a video can be compared key by key.
                       Tracking::AdsMon::LogVideoadsShow("shop", "unity", "coin", 50, "Song", std::move(p));
                   },
                   "videoads_show", Route::Accumulated, Values{{"location", "shop"}, {"ad_source", "unity"}} + kReward},
        SenderCase{"VideoadsShowFailed",
                   [](QTXDictionary p) {
                       // A failed show still names its ad source and has no reason key, unlike the
                       // not-ready event.
                       Tracking::AdsMon::LogVideoadsShowFailed("shop", "unity", "coin", 50, "Song", std::move(p));
                   },
                   "videoads_show_failed", Route::Accumulated,
                   Values{{"location", "shop"}, {"ad_source", "unity"}} + kReward},
        SenderCase{"VideoadsFinish",
                   [](QTXDictionary p) { Tracking::AdsMon::LogVideoadsFinish("shop", "coin", 50, "Song", std::move(p)); },
                   "videoads_finish", Route::Accumulated, Values{{"location", "shop"}} + kReward},
        SenderCase{"VideoadsClick",
                   [](QTXDictionary p) { Tracking::AdsMon::LogVideoadsClick("shop", "coin", 50, "Song", std::move(p)); },
                   "videoads_click", Route::Accumulated, Values{{"location", "shop"}} + kReward}),
    [](const ::testing::TestParamInfo<SenderCase>& info) { return std::string(info.param.name); });

// A network state and the text that the connection parameter must have for it.
struct ConnectionCase {
    engine::NetworkReachability reachability;
    const char* expected;
};

// Prints the state as its number, since the enumeration is not printed by name here.
std::ostream& operator<<(std::ostream& out, const ConnectionCase& c) {
    return out << "reachability " << static_cast<int>(c.reachability) << " is " << c.expected;
}

// Uses the plain fixture's setup, which starts out online; the test then replaces the state with
// the one of its case.
class GameEventTrackingConnectionTest : public GameEventTrackingTest,
                                        public ::testing::WithParamInterface<ConnectionCase> {};

// Checks the rule on both waiting routes, using the general log calls instead of a named sender,
// so the event has no keys except those the pipeline adds.
TEST_P(GameEventTrackingConnectionTest, IsOnlineOnlyOverALocalNetwork) {
    // Set before either event is logged, so both are logged under the state of this case.
    engine::Application::setInternetReachability(GetParam().reachability);
    GameEventTracking::LogEvent("plain_event");
    GameEventTracking::LogFunnelEvent("fn_event");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // Params holds the values as text, which is why the count is "1" here and an integer 1 in the
    // table above. Connection comes first and the count last.
    EXPECT_EQ(sent[0].params,
              (std::vector<Param>{{"connection", GetParam().expected}, {"accumulated_count", "1"}}));
    // The funnel event has connection alone; a count would mean nothing for an event that goes out
    // once.
    EXPECT_EQ(sent[1].params, (std::vector<Param>{{"connection", GetParam().expected}}));
}

// A mobile data connection is reported as "offline" just like no connection at all, so that value
// does not prove the player had no network.
INSTANTIATE_TEST_SUITE_P(
    Reachability, GameEventTrackingConnectionTest,
    ::testing::Values(ConnectionCase{engine::NetworkReachability::ReachableViaLocalAreaNetwork, "online"},
                      ConnectionCase{engine::NetworkReachability::ReachableViaCarrierDataNetwork, "offline"},
                      ConnectionCase{engine::NetworkReachability::NotReachable, "offline"}));

TEST_F(GameEventTrackingTest, ExtraParametersKeepTheirConnectionButNotTheEventsKeys) {
    // The three extras cover three outcomes: a key the sender also sets, the key the pipeline
    // would add, and one that neither knows.
    GameEventTracking::FTUEEvents::LogS1DimRoundNoteFail(
        "long", 3, 40, 20, {{"note_fail_order", 99}, {"connection", std::string("cable")}, {"extra", 1}});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The caller's keys keep their places at the front. The sender replaces 99 by 3 where
    // note_fail_order already stands and appends its remaining three keys. Connection keeps
    // "cable", because it is filled in only when absent. The count still comes last.
    EXPECT_EQ(sent[0].params, (std::vector<Param>{{"note_fail_order", "3"},
                                                  {"connection", "cable"},
                                                  {"extra", "1"},
                                                  {"note_fail_type", "long"},
                                                  {"song_progress_fail", "40"},
                                                  {"song_playtime_fail", "20"},
                                                  {"accumulated_count", "1"}}));
}

// Plays the same pair of events twice, one from each route, to show that only the funnel one is
// remembered after it has gone out.
TEST_F(GameEventTrackingTest, FunnelEventsGoOutOncePerInstallationAccumulatedOnesEveryTime) {
    for (int i = 0; i < 2; ++i) {
        GameEventTracking::FTUEEvents::LogS1DimRoundStart();
        GameEventTracking::FTUEEvents::LogS1DimRoundNoteFail("normal", i + 1, 10, 5);
        // Collecting inside the loop sends the first pair before the second is logged. The repeat
        // is thus dropped because the event was sent earlier, not merely because two equal events
        // were waiting together.
        Sent();
    }
    std::vector<std::string> names;
    std::vector<std::string> counts;
    for (const auto& event : Sent()) {
        names.push_back(event.name);
        // The count is the last parameter of an accumulated event, so back() finds it without a
        // search. That would stop working if the pipeline added something after it.
        if (event.name == "fn_s1_dim_round_note_fail") counts.push_back(event.params.back().second);
    }
    // Three events from four calls: the second start event is the one that is missing.
    EXPECT_EQ(names, (std::vector<std::string>{"fn_s1_dim_round_start", "fn_s1_dim_round_note_fail",
                                               "fn_s1_dim_round_note_fail"}));
    // The count belongs to the event and goes on across separate sendings, so the second failure
    // reports "2" and does not begin again at "1".
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2"}));
}

// The end-of-song events with the SDK's device id: "song_end" keeps both parameters the pipeline adds, while
// "song_result" has filled the 25-parameter limit by itself and loses them with the limit's warning.
TEST_F(GameEventTrackingTest, SongResultFillsTheParameterLimitSongEndDoesNot) {
    // With a device id set, the pipeline adds kel_device_id between connection and the count. That
    // makes three added parameters, just enough to fill song_end exactly.
    QTX::KelQTX::User().SetKelDeviceId("device42");
    // Created before the events are logged, so that the warnings raised while they are sent are
    // caught.
    engine::testing::LogCapture log;
    // 22 own keys plus connection, device id and count make 25, which reaches the limit without
    // passing it.
    Tracking::CoregameActionPhase::LogSongEnd("d1", 4, "bot_easy", "bot_hard", "s9", "Song", "Hard", 2,
                                              "specific", "unique", 900, 400, 1000, 2000, 0.5f, 0.25f, 0.25f,
                                              0.25f, 0.25f, 7, "1", -3);
    // 24 own keys and the same three additions would make 27, two more than fit.
    Tracking::CoregameActionPhase::LogSongResult("d1", 4, "bot_easy", "bot_hard", "s9", "Song", "Hard", 2,
                                                 "specific", "unique", 900, 400, 1000, 2000, 0.5f, 0.25f,
                                                 0.25f, 0.25f, 0.25f, 7, "1", -3, 20, 50);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].params.size(), 25u);
    // Index 22 is the first place after the sender's 22 keys, so these three checks also fix the
    // order of the added parameters.
    EXPECT_EQ(sent[0].params[22], (Param{"connection", "online"}));
    EXPECT_EQ(sent[0].params[23], (Param{"kel_device_id", "device42"}));
    EXPECT_EQ(sent[0].params[24], (Param{"accumulated_count", "1"}));
    ASSERT_EQ(sent[1].params.size(), 25u);
    // Connection takes the 25th and last place. The device id and the count come after it and are
    // refused, while the keys already in the event stay.
    EXPECT_EQ(sent[1].params.back(), (Param{"connection", "online"}));
    // Each refused key is reported with a message of its own that names the key and the event, so
    // losing two parameters gives two messages.
    EXPECT_TRUE(log.Contains("Exceeded key: kel_device_id. Event name: song_result!"));
    EXPECT_TRUE(log.Contains("Exceeded key: accumulated_count. Event name: song_result!"));
}

// Covers the path that hands an event straight to the platform's analytics. It depends on the
// platform being ready, converts value types itself and leaves no trace in the pipeline.
TEST_F(GameEventTrackingTest, TheDirectPathConvertsTypesAndWaitsForThePlatform) {
    // Clears the outside services, so that the counts below contain only what this test sends.
    engine::OutsideServices::Reset();
    const auto analytics = engine::OutsideServices::Analytics();
    // An enumeration without explicit values: Tap is 0 and Hold is 1. The conversion further down
    // relies on that.
    enum class Kind { Tap, Hold };
    const QTXDictionary params{{"rate", 0.25f}, {"count", 3}, {"flag", true}, {"name", std::string("x")}};

    // Logged before the platform hook is installed. The event is dropped, not kept for later:
    // after the second call the recorder holds one event, not two.
    GameEventTracking::LogEventImmediatelyFirebase("direct", params);
    EXPECT_TRUE(analytics->events().empty()) << "nothing while the platform is not available";

    // Stands in for the platform check and reports the platform as available, which opens the
    // direct path.
    AnalyticsPlatformHook::Install([] { return true; });
    GameEventTracking::LogEventImmediatelyFirebase("direct", params);
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // leave the hook installed for the tests that follow.
    AnalyticsPlatformHook::Uninstall();
    ASSERT_EQ(analytics->events().size(), 1u);
    // The float and the integer stay numbers, while the boolean becomes the text "true".
    // Connection is added on this path too, but accumulated_count is not.
    EXPECT_EQ(analytics->Details("LogEvent"),
              std::vector<std::string>{
                  R"(direct {"rate":0.25,"count":3,"flag":"true","name":"x","connection":"online"})"});
    EXPECT_TRUE(Sent().empty()) << "the pipeline never sees it";

    // Calls the conversion alone, for two types the event above does not contain. The result has
    // exactly two entries, so connection is not added by this step.
    const auto converted =
        GameEventTracking::CreateFirebaseParameterList({{"kind", Kind::Hold}, {"big", int64_t{5}}});
    ASSERT_EQ(converted.size(), 2u);
    EXPECT_EQ(converted[0].kind, engine::AnalyticsParameter::Kind::Text);
    // The enumerator is written as its number in text form, not by name: Hold is the second one,
    // hence "1". Reordering an enumeration that is logged this way would change the meaning of the
    // reported values.
    EXPECT_EQ(converted[0].text, "1");
    // A 64-bit integer keeps a numeric kind and is not turned into text.
    EXPECT_EQ(converted[1].kind, engine::AnalyticsParameter::Kind::Long);
    // Clears the recorded events again so that they don't reach later tests.
    engine::OutsideServices::Reset();
}

}  // namespace
