/*
 * Turns typed calls from the game's screens into analytics events: a sender takes plain values,
 * they are paired with key texts in a QTXDictionary, the connection state joins them, and the
 * result leaves by the accumulated, immediate or funnel route. A separate pair of functions serves
 * the outside SDK directly. The nested classes hold nothing but constants and static functions, so
 * no values are remembered from one call to the next and each call must bring its full set. Text
 * parameters follow two rules: a const std::string& is left out when blank, while a NullableText
 * is sent even when empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services/AnalyticsParameter.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace GameSettings {

// The game's analytics catalogue: one sending operation per event, grouped as the game's screens and systems
// use them. Every event leaves through the services SDK's analytics pipeline; nothing is reported back to
// the sender. customParams carries extra parameters; the event's own keys are written over entries of the
// same key, and "connection" is added last unless customParams already has it.
class GameEventTracking final {
public:
    // A text that may be missing: a missing one is handed on as none, which the pipeline drops.
    using NullableText = std::optional<std::string>;

    // Precedence is the reverse of the event's own keys: those replace a customParams entry of the
    // same name, whereas an entry under this key is kept. With customParams holding song_id "a"
    // and connection "x", a call for song "b" sends song_id "b" and connection "x".
    static constexpr const char* PARAM_CONNECTION = "connection";

    // Accumulated route: sent with the pipeline's next drain, carrying how often this installation sent it.
    static void LogEvent(const std::string& eventName, QTX::QTXDictionary customParams = {});
    // Immediate route: counted and sent inside the call.
    static void LogEventImmediately(const std::string& eventName, QTX::QTXDictionary customParams = {});
    // Funnel route: the event name is its signature, so it is sent once per installation.
    static void LogFunnelEvent(const std::string& eventName, QTX::QTXDictionary customParams = {});
    // Straight to the outside analytics SDK, past the pipeline; nothing while its platform is not available.
    static void LogEventImmediatelyFirebase(const std::string& eventName,
                                            QTX::QTXDictionary customParams = {});
    // One outside-SDK parameter per entry, in order.
    static std::vector<engine::AnalyticsParameter> CreateFirebaseParameterList(
        const QTX::QTXDictionary& dictParams);

    // Null, empty or only white space.
    static bool IsBlank(std::string_view text);
    // Adds "connection" unless present: "online" only over a local network (Wi-Fi or cable); mobile data
    // reports "offline".
    static void AddConnection(QTX::QTXDictionary& customParams);

    // Events of one match. Each begins with the ten common song keys; text keys are sent only when they
    // say something.
    class CoregameActionPhase final {
    public:
        // The text, not the constant's name, identifies the event to whoever receives it. Renaming
        // the constant is free; changing its text starts a new event and splits the recorded
        // series in two. As static constexpr members these are implicitly inline since C++17,
        // which std::optional needs anyway, so they want no definition in a source file.
        static constexpr const char* SONG_AP = "song_ap";
        static constexpr const char* SONG_START = "song_start";
        static constexpr const char* ME_START = "me_start";
        static constexpr const char* SONG_NOTE_HIT = "song_note_hit";
        static constexpr const char* SONG_QUIT = "song_quit";
        static constexpr const char* SONG_END = "song_end";
        static constexpr const char* SONG_RESULT = "song_result";

        // The same key texts are declared again in other nested classes; "song_id", for example,
        // also stands in CoreloopMatchMakings, FTUEEvents and CoreloopHome. The copies are
        // independent, so changing one text here leaves the others as they were, and events could
        // no longer be joined on that key. Compare such constants by content, not by pointer,
        // since equal literals need not share an address.
        static constexpr const char* PARAM_DANCER_ID = "dancer_id";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";
        static constexpr const char* PARAM_BOT_1_DIFF_TYPE = "bot_1_diff_type";
        static constexpr const char* PARAM_BOT_2_DIFF_TYPE = "bot_2_diff_type";
        static constexpr const char* PARAM_SONG_ID = "song_id";
        static constexpr const char* PARAM_SONG_NAME = "song_name";
        static constexpr const char* PARAM_SONG_DIFFICULTY = "song_difficulty";
        static constexpr const char* PARAM_SONG_ORDER = "song_order";
        static constexpr const char* PARAM_SONG_PLAY_TYPE = "song_play_type";
        static constexpr const char* PARAM_SONG_UNIQUE_TYPE = "song_unique_type";
        // Progress, play time and last note form one position in the song. The note-hit and quit
        // events take all three, while the song-end and result events take none of them.
        static constexpr const char* PARAM_SONG_PROGRESS = "song_progress";
        static constexpr const char* PARAM_SONG_PLAYTIME = "song_playtime";
        static constexpr const char* PARAM_SONG_LAST_NOTE = "song_last_note";
        static constexpr const char* PARAM_NOTE_HIT_TYPE = "note_hit_type";
        static constexpr const char* PARAM_NOTE_TYPE = "note_type";
        // The first-time-user group uses a differently spelled key for its quit reason, so a query
        // across both groups has to read two keys. The phase key on the next line has the same
        // text in both.
        static constexpr const char* PARAM_QUIT_REASON = "quit_reason";
        static constexpr const char* PARAM_QUIT_PHASE = "quit_phase";
        static constexpr const char* PARAM_BOT_1_SCORE = "bot_1_score";
        static constexpr const char* PARAM_BOT_2_SCORE = "bot_2_score";
        static constexpr const char* PARAM_USER_SONG_SCORE = "user_song_score";
        static constexpr const char* PARAM_MAX_SONG_SCORE = "max_song_score";
        // The five rate keys are filled from float parameters. A float holds about seven
        // significant digits, and widening it shows the rounding: 0.9f becomes 0.89999997615814 as
        // a double. Compare the received rates with a tolerance rather than for equality.
        static constexpr const char* PARAM_SONG_PERFORMANCE_RATE = "song_performance_rate";
        static constexpr const char* PARAM_PERFECT_RATE = "perfect_rate";
        static constexpr const char* PARAM_GREAT_RATE = "great_rate";
        static constexpr const char* PARAM_COOL_RATE = "cool_rate";
        static constexpr const char* PARAM_MISS_RATE = "miss_rate";
        static constexpr const char* PARAM_COMBO = "combo";
        // Filled from a text, unlike the scores and the streak around it, so a blank ranking
        // leaves the key out, whereas a score of 0 is still a value that is sent.
        static constexpr const char* PARAM_MATCH_RANKING = "match_ranking";
        static constexpr const char* PARAM_FIRST_STREAK = "first_streak";
        static constexpr const char* PARAM_EXP_GAIN = "exp_gain";
        static constexpr const char* PARAM_COIN_GAIN = "coin_gain";

        // The ten song keys every in-match event begins with.
        static void AddCommonSongParams(QTX::QTXDictionary& customParams, const std::string& dancerId,
                                        int32_t userCurrentLevel, const std::string& bot1DiffType,
                                        const std::string& bot2DiffType, const std::string& songId,
                                        const std::string& songName, const std::string& songDifficulty,
                                        int32_t songOrder, const std::string& songPlayType,
                                        const std::string& songUniqueType);

        // Eight of the ten song values are strings, so two of them in the wrong order still
        // compile and end up under each other's keys. Check every call against this order: dancer,
        // level, both bots, then song id, name, difficulty, order, play type and unique type.
        static void LogSongAp(const std::string& dancerId, int32_t userCurrentLevel,
                              const std::string& bot1DiffType, const std::string& bot2DiffType,
                              const std::string& songId, const std::string& songName,
                              const std::string& songDifficulty, int32_t songOrder,
                              const std::string& songPlayType, const std::string& songUniqueType,
                              QTX::QTXDictionary customParams = {});
        // Takes exactly the values of LogSongAp and LogMeStart, so the event name is what tells
        // the three apart. To let the events of one match be lined up afterwards, the caller has
        // to pass the same ten values each time.
        static void LogSongStart(const std::string& dancerId, int32_t userCurrentLevel,
                                 const std::string& bot1DiffType, const std::string& bot2DiffType,
                                 const std::string& songId, const std::string& songName,
                                 const std::string& songDifficulty, int32_t songOrder,
                                 const std::string& songPlayType, const std::string& songUniqueType,
                                 QTX::QTXDictionary customParams = {});
        // Nothing in the signature ties this call to an earlier LogSongStart. The sequence of
        // events within a match is therefore whatever sequence the caller produces.
        static void LogMeStart(const std::string& dancerId, int32_t userCurrentLevel,
                               const std::string& bot1DiffType, const std::string& bot2DiffType,
                               const std::string& songId, const std::string& songName,
                               const std::string& songDifficulty, int32_t songOrder,
                               const std::string& songPlayType, const std::string& songUniqueType,
                               QTX::QTXDictionary customParams = {});
        // Adds five values to the common ten: the position in the song first, then two texts on
        // the hit. The two texts are adjacent and of the same type, so the hit type must come
        // before the note type. A blank one drops its key and the event still goes out.
        static void LogSongNoteHit(const std::string& dancerId, int32_t userCurrentLevel,
                                   const std::string& bot1DiffType, const std::string& bot2DiffType,
                                   const std::string& songId, const std::string& songName,
                                   const std::string& songDifficulty, int32_t songOrder,
                                   const std::string& songPlayType, const std::string& songUniqueType,
                                   int32_t songProgress, int32_t songPlaytime, int32_t songLastNote,
                                   const std::string& noteHitType, const std::string& noteType,
                                   QTX::QTXDictionary customParams = {});
        // The two quit texts come before the position here, while in LogSongNoteHit the texts
        // follow it. An argument list copied from one call to the other does not fit, and the
        // compiler will reject it because texts and integers change places.
        static void LogSongQuit(const std::string& dancerId, int32_t userCurrentLevel,
                                const std::string& bot1DiffType, const std::string& bot2DiffType,
                                const std::string& songId, const std::string& songName,
                                const std::string& songDifficulty, int32_t songOrder,
                                const std::string& songPlayType, const std::string& songUniqueType,
                                const std::string& quitReason, const std::string& quitPhase,
                                int32_t songProgress, int32_t songPlaytime, int32_t songLastNote,
                                QTX::QTXDictionary customParams = {});
        // Twelve values follow the common ten, and they match AddSongEndParams one for one. Four
        // integers come first in the order bot 1, bot 2, player, maximum; then five floats with
        // the overall rate leading. Within either run a swap goes unnoticed by the compiler, so
        // keep to the order of the key constants.
        static void LogSongEnd(const std::string& dancerId, int32_t userCurrentLevel,
                               const std::string& bot1DiffType, const std::string& bot2DiffType,
                               const std::string& songId, const std::string& songName,
                               const std::string& songDifficulty, int32_t songOrder,
                               const std::string& songPlayType, const std::string& songUniqueType,
                               int32_t bot1Score, int32_t bot2Score, int32_t userSongScore,
                               int32_t maxSongScore, float songPerformanceRate, float perfectRate,
                               float greatRate, float coolRate, float missRate, int32_t combo,
                               const std::string& matchRanking, int32_t firstStreak,
                               QTX::QTXDictionary customParams = {});
        // The list of LogSongEnd plus two gains, inserted after the streak. That makes 10 + 12 + 2
        // = 24 keys when no text is blank, and "connection" brings it to 25. Firebase Analytics
        // accepts at most 25 parameters per event, so if this event is forwarded there, another
        // key, including one from customParams, would go over that limit.
        static void LogSongResult(const std::string& dancerId, int32_t userCurrentLevel,
                                  const std::string& bot1DiffType, const std::string& bot2DiffType,
                                  const std::string& songId, const std::string& songName,
                                  const std::string& songDifficulty, int32_t songOrder,
                                  const std::string& songPlayType, const std::string& songUniqueType,
                                  int32_t bot1Score, int32_t bot2Score, int32_t userSongScore,
                                  int32_t maxSongScore, float songPerformanceRate, float perfectRate,
                                  float greatRate, float coolRate, float missRate, int32_t combo,
                                  const std::string& matchRanking, int32_t firstStreak, int32_t expGain,
                                  int32_t coinGain, QTX::QTXDictionary customParams = {});

    private:
        // The end-of-song keys "song_end" and "song_result" share, after the common song keys.
        static void AddSongEndParams(QTX::QTXDictionary& customParams, int32_t bot1Score, int32_t bot2Score,
                                     int32_t userSongScore, int32_t maxSongScore, float songPerformanceRate,
                                     float perfectRate, float greatRate, float coolRate, float missRate,
                                     int32_t combo, const std::string& matchRanking, int32_t firstStreak);
    };

    // The search for a match against bots. Text keys are sent only when they say something.
    class CoreloopMatchMakings final {
    public:
        // Each step of the search is an event of its own with its own set of values. The start
        // event asks for no bot types; these first appear with the event for the bots being found,
        // and a cancelled search reports none.
        static constexpr const char* MATCHMAKING_START = "matchmaking_start";
        static constexpr const char* MATCHMAKING_CANCEL = "matchmaking_cancel";
        static constexpr const char* MATCHMAKING_FOUND_ALL = "matchmaking_found_all";
        static constexpr const char* MATCHMAKING_ENTER_GAMEPLAY = "matchmaking_enter_gameplay";

        // Apart from the cancel reason, these keys have the same texts as those of
        // CoregameActionPhase. That is what lets a search be matched with the song events that
        // follow it, so a text changed here has to change there as well.
        static constexpr const char* PARAM_SONG_ID = "song_id";
        static constexpr const char* PARAM_SONG_NAME = "song_name";
        static constexpr const char* PARAM_SONG_DIFFICULTY = "song_difficulty";
        static constexpr const char* PARAM_SONG_PLAY_TYPE = "song_play_type";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";
        // A key separate from the "quit_reason" of a running match: leaving the search and leaving
        // the song are recorded under different names and cannot be mistaken for each other.
        static constexpr const char* PARAM_CANCEL_REASON = "cancel_reason";
        static constexpr const char* PARAM_BOT_1_DIFF_TYPE = "bot_1_diff_type";
        static constexpr const char* PARAM_BOT_2_DIFF_TYPE = "bot_2_diff_type";

        // The player's level stands last before customParams, while the in-match events take it
        // second. The four strings before it run id, name, difficulty, play type.
        static void LogMatchmakingStart(const std::string& songId, const std::string& songName,
                                        const std::string& songDifficulty, const std::string& songPlayType,
                                        int32_t userCurrentLevel, QTX::QTXDictionary customParams = {});
        // The reason goes before the song id, and since both are strings a call with the two
        // reversed compiles. Song name, difficulty and play type are not parameters here, so they
        // have to be looked up by song id or supplied through customParams.
        static void LogMatchmakingCancel(const std::string& cancelReason, const std::string& songId,
                                         int32_t userCurrentLevel, QTX::QTXDictionary customParams = {});
        // Carries the difficulty but neither the song's name nor its play type. With four strings
        // in a row, the two bot types must come first, bot 1 before bot 2, because the number is
        // part of the key.
        static void LogMatchmakingFoundAll(const std::string& bot1DiffType, const std::string& bot2DiffType,
                                           const std::string& songId, const std::string& songDifficulty,
                                           int32_t userCurrentLevel, QTX::QTXDictionary customParams = {});
        // The fullest event of the group: it takes every value the others use except the cancel
        // reason. The bot types lead again, followed by the song values in the order
        // LogMatchmakingStart uses.
        static void LogMatchmakingEnterGameplay(const std::string& bot1DiffType,
                                                const std::string& bot2DiffType, const std::string& songId,
                                                const std::string& songName,
                                                const std::string& songDifficulty,
                                                const std::string& songPlayType, int32_t userCurrentLevel,
                                                QTX::QTXDictionary customParams = {});
    };

    // First-time-user events: funnel events, sent once per installation, but for the accumulated dancer
    // switch and note failures. Text keys are sent only when they say something. S1 is the first solo
    // tutorial song, S2 the first match against bots.
    class FTUEEvents final {
    public:
        // For the funnel events the name doubles as the once-only signature. Changing such a text
        // therefore has a second effect besides a new name: installations that already sent the
        // old event would count as not having sent the new one, and would send it again.
        static constexpr const char* FN_LOADING_START = "fn_loading_start";
        static constexpr const char* FN_LOADING_END = "fn_loading_end";
        static constexpr const char* FN_CHOOSE_DANCER_SHOW = "fn_choose_dancer_show";
        // One of the exceptions to once per installation: a player who switches dancer three times
        // before confirming produces three of these, but a single show and a single confirm event.
        static constexpr const char* FN_CHOOSE_DANCER_SWITCH = "fn_choose_dancer_switch";
        static constexpr const char* FN_CHOOSE_DANCER_CONFIRM = "fn_choose_dancer_confirm";
        static constexpr const char* FN_S1_SONG_AP = "fn_s1_song_ap";
        static constexpr const char* FN_S1_DIM_ROUND_SHOW = "fn_s1_dim_round_show";
        static constexpr const char* FN_S1_DIM_ROUND_START = "fn_s1_dim_round_start";
        // Accumulated like its song-round counterpart, so repeated failures are all counted. The
        // pass event of the same round goes by the funnel route and is recorded once.
        static constexpr const char* FN_S1_DIM_ROUND_NOTE_FAIL = "fn_s1_dim_round_note_fail";
        static constexpr const char* FN_S1_DIM_ROUND_PASS = "fn_s1_dim_round_pass";
        static constexpr const char* FN_S1_SONG_ROUND_START = "fn_s1_song_round_start";
        static constexpr const char* FN_S1_SONG_ROUND_NOTE_FAIL = "fn_s1_song_round_note_fail";
        static constexpr const char* FN_S1_SONG_QUIT = "fn_s1_song_quit";
        static constexpr const char* FN_S1_SONG_END = "fn_s1_song_end";
        static constexpr const char* FN_S1_SONG_RESULT = "fn_s1_song_result";
        static constexpr const char* FN_S1_WELCOME_POPUP_SHOW = "fn_s1_welcome_popup_show";
        static constexpr const char* FN_S1_WELCOME_POPUP_CLICK = "fn_s1_welcome_popup_click";
        static constexpr const char* FN_S2_MATCHMAKING_START = "fn_s2_matchmaking_start";
        static constexpr const char* FN_S2_MATCHMAKING_FOUND_ALL = "fn_s2_matchmaking_found_all";
        static constexpr const char* FN_S2_INTRO_SHOW = "fn_s2_intro_show";
        static constexpr const char* FN_S2_SONG_AP = "fn_s2_song_ap";
        static constexpr const char* FN_S2_SONG_START = "fn_s2_song_start";
        // A funnel event in spite of being about notes: the accumulated exception covers note
        // failures, not hits. However many notes are reported during S2, one event per
        // installation is sent, with the values of the first call.
        static constexpr const char* FN_S2_SONG_NOTE_HIT = "fn_s2_song_note_hit";
        static constexpr const char* FN_S2_ME_START = "fn_s2_me_start";
        static constexpr const char* FN_S2_SONG_QUIT = "fn_s2_song_quit";
        static constexpr const char* FN_S2_SONG_END = "fn_s2_song_end";
        static constexpr const char* FN_S2_SONG_RESULT = "fn_s2_song_result";
        static constexpr const char* FN_HOME_SCREEN_VIEW = "fn_home_screen_view";
        static constexpr const char* FN_HOME_CLICK_PLAY = "fn_home_click_play";
        // Written "levelpass" as one word, while the claim event below and CoreloopHome use
        // "level_pass". Removing the "fn_" prefix therefore does not give the regular event's name
        // here, and a report that pairs the two groups needs an explicit mapping.
        static constexpr const char* FN_LEVELPASS_VIEW = "fn_levelpass_view";
        static constexpr const char* FN_LEVEL_PASS_CLAIM_REWARD = "fn_level_pass_claim_reward";
        // Has no counterpart among the CoreloopHome events; the nearest, "dancer_screen_view",
        // pairs with the next constant instead.
        static constexpr const char* FN_DANCER_FIRST_OPEN = "fn_dancer_first_open";
        static constexpr const char* FN_DANCER_SCREEN_VIEW = "fn_dancer_screen_view";
        static constexpr const char* FN_HOME_CLICK_PROFILE = "fn_home_click_profile";
        static constexpr const char* FN_PROFILE_CHANGE = "fn_profile_change";
        // Pairs with "song_list_open" in CoreloopHome, another case where the two names differ by
        // more than the prefix.
        static constexpr const char* FN_SONG_LIST = "fn_song_list";
        static constexpr const char* FN_SONG_LIST_TAB_SWITCH = "fn_song_list_tab_switch";

        // The same dancer can appear under several keys, depending on the step. If "a" and "b" are
        // offered and "b" is confirmed, the show event has "b" under dancer_id_second and the
        // confirm event has it under chosen_dancer_id. A query on dancer_id alone misses the
        // choosing steps.
        static constexpr const char* PARAM_DANCER_ID_FIRST = "dancer_id_first";
        static constexpr const char* PARAM_DANCER_ID_SECOND = "dancer_id_second";
        static constexpr const char* PARAM_TARGET_DANCER_ID = "target_dancer_id";
        static constexpr const char* PARAM_CHOSEN_DANCER_ID = "chosen_dancer_id";
        static constexpr const char* PARAM_DANCER_ID = "dancer_id";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";
        static constexpr const char* PARAM_SONG_ID = "song_id";
        static constexpr const char* PARAM_SONG_NAME = "song_name";
        static constexpr const char* PARAM_SONG_DIFFICULTY = "song_difficulty";
        static constexpr const char* PARAM_SONG_PLAY_TYPE = "song_play_type";
        static constexpr const char* PARAM_BOT_1_DIFF_TYPE = "bot_1_diff_type";
        static constexpr const char* PARAM_BOT_2_DIFF_TYPE = "bot_2_diff_type";
        // The one bot-configuration key; there is no second one to go with the second bot, so only
        // a configuration for bot 1 can be reported by parameter.
        static constexpr const char* PARAM_BOT_CONFIG_ID_1 = "bot_config_id_1";
        static constexpr const char* PARAM_NOTE_FAIL_TYPE = "note_fail_type";
        static constexpr const char* PARAM_NOTE_FAIL_ORDER = "note_fail_order";
        // The failure events use "_fail" versions of the progress and play-time keys, while the
        // quit and note-hit events use the plain ones. The position of a failed note and of a quit
        // therefore lie in different columns.
        static constexpr const char* PARAM_SONG_PROGRESS_FAIL = "song_progress_fail";
        static constexpr const char* PARAM_SONG_PLAYTIME_FAIL = "song_playtime_fail";
        static constexpr const char* PARAM_ROUND_STATUS = "round_status";
        // Five separate counters, one per kind of note, reported together when the round is
        // passed. They are plain integers, so 0 means none failed and is distinct from an absent
        // key.
        static constexpr const char* PARAM_NORMAL_NOTE_FAIL = "normal_note_fail";
        static constexpr const char* PARAM_LONG_NOTE_FAIL = "long_note_fail";
        static constexpr const char* PARAM_SWIPE_NOTE_FAIL = "swipe_note_fail";
        static constexpr const char* PARAM_SPACE_BAR_NOTE_FAIL = "space_bar_note_fail";
        static constexpr const char* PARAM_OTHER_NOTE_FAIL = "other_note_fail";
        // Spelled so in this group's events.
        static constexpr const char* PARAM_QUIT_REASSON = "quit_reasson";
        // Same text as in CoregameActionPhase, unlike the reason key just above. Both texts are
        // what the recorded events contain, so correcting a spelling would break the link to
        // earlier data.
        static constexpr const char* PARAM_QUIT_PHASE = "quit_phase";
        static constexpr const char* PARAM_SONG_PROGRESS = "song_progress";
        static constexpr const char* PARAM_SONG_PLAYTIME = "song_playtime";
        static constexpr const char* PARAM_SONG_LAST_NOTE = "song_last_note";
        static constexpr const char* PARAM_NOTE_HIT_TYPE = "note_hit_type";
        static constexpr const char* PARAM_NOTE_TYPE = "note_type";
        static constexpr const char* PARAM_USER_SONG_SCORE = "user_song_score";
        static constexpr const char* PARAM_MAX_SONG_SCORE = "max_song_score";
        static constexpr const char* PARAM_SONG_PERFORMANCE_RATE = "song_performance_rate";
        static constexpr const char* PARAM_PERFECT_RATE = "perfect_rate";
        static constexpr const char* PARAM_GREAT_RATE = "great_rate";
        static constexpr const char* PARAM_COOL_RATE = "cool_rate";
        static constexpr const char* PARAM_MISS_RATE = "miss_rate";
        static constexpr const char* PARAM_COMBO = "combo";
        static constexpr const char* PARAM_EXP_GAIN = "exp_gain";
        static constexpr const char* PARAM_COIN_GAIN = "coin_gain";
        static constexpr const char* PARAM_MATCH_RANKING = "match_ranking";
        static constexpr const char* PARAM_LASTED_PROFILE = "lasted_profile";
        static constexpr const char* PARAM_CURRENT_PROFILE = "current_profile";
        // This key and the next describe how a screen was opened and the number of finished songs
        // handed in by the caller. The events from the level pass onwards take both, while the two
        // home events before them take neither.
        static constexpr const char* PARAM_TYPE_OPEN = "type_open";
        static constexpr const char* PARAM_TOTAL_SONG_END = "total_song_end";
        static constexpr const char* PARAM_MILESTONE_ID = "milestone_id";
        static constexpr const char* PARAM_REWARD_TIER = "reward_tier";
        static constexpr const char* PARAM_REWARD_TYPE = "reward_type";
        static constexpr const char* PARAM_REWARD_AMOUNT = "reward_amount";
        // The default tab is reported on opening the list, the plain "tab_name" on switching.
        // Keeping them apart stops an opening from being counted as a switch to that tab.
        static constexpr const char* PARAM_TAB_NAME_DEFAULT = "tab_name_default";
        static constexpr const char* PARAM_TAB_NAME = "tab_name";

        // Has no values of its own, so the event consists of whatever is in customParams plus the
        // connection.
        static void LogLoadingStart(QTX::QTXDictionary customParams = {});
        // Start and end are each sent once, but not necessarily in the same run. If the first
        // launch is closed while loading, the start comes from launch 1 and the end from launch 2,
        // so the time between them is not always a loading time.
        static void LogLoadingEnd(QTX::QTXDictionary customParams = {});
        // The order of the two ids matters because the position is part of the key. Either one may
        // be blank, in which case the event goes out with the other alone.
        static void LogChooseDancerShow(const std::string& dancerIdFirst, const std::string& dancerIdSecond,
                                        QTX::QTXDictionary customParams = {});
        // Call this for each change of selection. Since it travels on the accumulated route, it
        // waits for the pipeline's next drain and can arrive later than the moment of the switch.
        static void LogChooseDancerSwitch(const std::string& targetDancerId,
                                          QTX::QTXDictionary customParams = {});
        // Only the first confirmation of an installation is recorded; confirming another dancer
        // later through this call would send nothing, even though the id differs, because the
        // signature is the name alone.
        static void LogChooseDancerConfirm(const std::string& chosenDancerId,
                                           QTX::QTXDictionary customParams = {});

        // Takes five texts and no level, song order, unique type or bots, so it is not a drop-in
        // replacement for CoregameActionPhase::LogSongAp. Note that the dancer comes first and the
        // play type last.
        static void LogS1SongAp(const std::string& dancerId, const std::string& songId,
                                const std::string& songName, const std::string& songDifficulty,
                                const std::string& songPlayType, QTX::QTXDictionary customParams = {});
        // Show and start are separate funnel steps without values. An installation with the first
        // and not the second got as far as seeing the round but did not report starting it.
        static void LogS1DimRoundShow(QTX::QTXDictionary customParams = {});
        static void LogS1DimRoundStart(QTX::QTXDictionary customParams = {});
        // The order number, progress and play time are three adjacent integers, so their sequence
        // has to be checked by eye. All three are sent as given; there is no way here to mark one
        // as unknown.
        static void LogS1DimRoundNoteFail(const std::string& noteFailType, int32_t noteFailOrder,
                                          int32_t songProgressFail, int32_t songPlaytimeFail,
                                          QTX::QTXDictionary customParams = {});
        // noteFailOrder is sent only when it has a value.
        static void LogS1DimRoundPass(const std::string& roundStatus, int32_t normalNoteFail,
                                      int32_t longNoteFail, int32_t swipeNoteFail, int32_t spaceBarNoteFail,
                                      int32_t otherNoteFail, const std::string& noteFailType,
                                      std::optional<int32_t> noteFailOrder,
                                      QTX::QTXDictionary customParams = {});
        // Begins the second tutorial round, whose failures go through LogS1SongRoundNoteFail. The
        // two rounds have separate event names, so a failure must be reported through the function
        // of the round it happened in.
        static void LogS1SongRoundStart(QTX::QTXDictionary customParams = {});
        // Same parameters as LogS1DimRoundNoteFail, and AddNoteFail takes that same set. A new
        // value for failures belongs in both senders, or the two rounds can no longer be compared.
        static void LogS1SongRoundNoteFail(const std::string& noteFailType, int32_t noteFailOrder,
                                           int32_t songProgressFail, int32_t songPlaytimeFail,
                                           QTX::QTXDictionary customParams = {});
        // Carries no song or dancer, since S1 identifies the song by the event name. The reason
        // and phase are both strings, reason first, and the reason is stored under this group's
        // own spelling of the key.
        static void LogS1SongQuit(const std::string& quitReasson, const std::string& quitPhase,
                                  int32_t songProgress, int32_t songPlaytime, int32_t songLastNote,
                                  QTX::QTXDictionary customParams = {});
        // Unlike LogSongEnd it has no bot scores, ranking or streak. The eight remaining values
        // match AddS1SongEnd exactly: player score before maximum score, then the overall rate
        // before the four hit rates, then the combo.
        static void LogS1SongEnd(int32_t userSongScore, int32_t maxSongScore, float songPerformanceRate,
                                 float perfectRate, float greatRate, float coolRate, float missRate,
                                 int32_t combo, QTX::QTXDictionary customParams = {});
        // Extends the end event with the two gains and a ranking. The ranking comes last here,
        // after the gains, whereas LogS2SongResult puts it before them.
        static void LogS1SongResult(int32_t userSongScore, int32_t maxSongScore, float songPerformanceRate,
                                    float perfectRate, float greatRate, float coolRate, float missRate,
                                    int32_t combo, int32_t expGain, int32_t coinGain,
                                    const std::string& matchRanking, QTX::QTXDictionary customParams = {});
        // Shown and clicked are recorded separately and once each, so the difference between the
        // two totals is the number of installations that saw the popup without a recorded click.
        static void LogS1WelcomePopupShow(QTX::QTXDictionary customParams = {});
        static void LogS1WelcomePopupClick(QTX::QTXDictionary customParams = {});

        // Takes neither level nor play type, in contrast to
        // CoreloopMatchMakings::LogMatchmakingStart. If the same search is to appear in both
        // groups, both senders have to be called; one does not stand in for the other.
        static void LogS2MatchmakingStart(const std::string& songId, const std::string& songName,
                                          const std::string& songDifficulty,
                                          QTX::QTXDictionary customParams = {});
        // Six strings in a row, with the bot configuration between the bot types and the song
        // values. Shifting them by one still compiles and puts every following text under the
        // wrong key.
        static void LogS2MatchmakingFoundAll(const std::string& bot1DiffType, const std::string& bot2DiffType,
                                             const std::string& botConfigId1, const std::string& songId,
                                             const std::string& songName, const std::string& songDifficulty,
                                             QTX::QTXDictionary customParams = {});
        static void LogS2IntroShow(QTX::QTXDictionary customParams = {});
        // Has the same seven texts as LogS2SongStart, which AddS2SongOpening collects. Unlike the
        // other in-song events of S2 it takes no player level, and it puts the bots after the play
        // type.
        static void LogS2SongAp(const std::string& dancerId, const std::string& songId,
                                const std::string& songName, const std::string& songDifficulty,
                                const std::string& songPlayType, const std::string& bot1DiffType,
                                const std::string& bot2DiffType, QTX::QTXDictionary customParams = {});
        static void LogS2SongStart(const std::string& dancerId, const std::string& songId,
                                   const std::string& songName, const std::string& songDifficulty,
                                   const std::string& songPlayType, const std::string& bot1DiffType,
                                   const std::string& bot2DiffType, QTX::QTXDictionary customParams = {});
        // Begins with the seven values of AddS2Player, then the position, then the two texts on
        // the hit. The bots come after the song here, while CoregameActionPhase wants them before
        // it; all are strings, so a list copied from there would compile in part and mix up keys.
        static void LogS2SongNoteHit(const std::string& dancerId, int32_t userCurrentLevel,
                                     const std::string& songId, const std::string& songName,
                                     const std::string& songDifficulty, const std::string& bot1DiffType,
                                     const std::string& bot2DiffType, int32_t songProgress,
                                     int32_t songPlaytime, int32_t songLastNote,
                                     const std::string& noteHitType, const std::string& noteType,
                                     QTX::QTXDictionary customParams = {});
        // Consists of precisely the values AddS2Player takes. Adding one to that helper would
        // therefore change this event along with the others that begin with the player, song and
        // bots.
        static void LogS2MeStart(const std::string& dancerId, int32_t userCurrentLevel,
                                 const std::string& songId, const std::string& songName,
                                 const std::string& songDifficulty, const std::string& bot1DiffType,
                                 const std::string& bot2DiffType, QTX::QTXDictionary customParams = {});
        // Leaves out the level and the song difficulty, so AddS2Player cannot supply its opening
        // without inventing both. Since it is a funnel event, a second quit by the same
        // installation is not recorded, whatever its reason.
        static void LogS2SongQuit(const std::string& dancerId, const std::string& songId,
                                  const std::string& songName, const std::string& bot1DiffType,
                                  const std::string& bot2DiffType, const std::string& quitReasson,
                                  const std::string& quitPhase, int32_t songProgress, int32_t songPlaytime,
                                  int32_t songLastNote, QTX::QTXDictionary customParams = {});
        // Compared with LogS1SongEnd, the overall rate and the cool rate are missing. Three floats
        // follow the scores in the order perfect, great, miss; an S1 list with its five rates does
        // not fit, and the key for the cool rate stays absent from this event.
        static void LogS2SongEnd(const std::string& dancerId, int32_t userCurrentLevel,
                                 const std::string& songId, const std::string& songName,
                                 const std::string& songDifficulty, const std::string& bot1DiffType,
                                 const std::string& bot2DiffType, int32_t userSongScore, int32_t maxSongScore,
                                 float perfectRate, float greatRate, float missRate, int32_t combo,
                                 const std::string& matchRanking, QTX::QTXDictionary customParams = {});
        // The whole of LogS2SongEnd followed by experience and coins. End and result are separate
        // events, so the shared figures should be passed identically to both or the two records of
        // one song will disagree.
        static void LogS2SongResult(const std::string& dancerId, int32_t userCurrentLevel,
                                    const std::string& songId, const std::string& songName,
                                    const std::string& songDifficulty, const std::string& bot1DiffType,
                                    const std::string& bot2DiffType, int32_t userSongScore,
                                    int32_t maxSongScore, float perfectRate, float greatRate, float missRate,
                                    int32_t combo, const std::string& matchRanking, int32_t expGain,
                                    int32_t coinGain, QTX::QTXDictionary customParams = {});

        // Play type comes before the name, the reverse of the song events. As a funnel event it
        // keeps the first visit: if home is opened with song "a" and later with "b", "a" is the
        // one recorded.
        static void LogHomeScreenView(const std::string& songPlayType, const std::string& songName,
                                      QTX::QTXDictionary customParams = {});
        static void LogHomeClickPlay(const std::string& songPlayType, const std::string& songName,
                                     QTX::QTXDictionary customParams = {});
        // Opens with the pair that AddOpening takes. The count is an integer the caller supplies,
        // so it must already be up to date when the screen is reported.
        static void LogLevelpassView(const std::string& typeOpen, int32_t totalSongEnd,
                                     QTX::QTXDictionary customParams = {});
        // The amount sits between two groups of texts: milestone, tier and type before it, the way
        // of opening after it. Just the first claim of an installation is recorded, so this event
        // cannot serve to add up rewards.
        static void LogLevelPassClaimReward(const std::string& milestoneId, const std::string& rewardTier,
                                            const std::string& rewardType, int32_t rewardAmount,
                                            const std::string& typeOpen, int32_t totalSongEnd,
                                            QTX::QTXDictionary customParams = {});
        // Takes the opening pair and no dancer id. The id belongs to LogDancerScreenView, which is
        // a step of its own and is also sent once.
        static void LogDancerFirstOpen(const std::string& typeOpen, int32_t totalSongEnd,
                                       QTX::QTXDictionary customParams = {});
        static void LogDancerScreenView(const std::string& dancerId, const std::string& typeOpen,
                                        int32_t totalSongEnd, QTX::QTXDictionary customParams = {});
        static void LogHomeClickProfile(const std::string& typeOpen, int32_t totalSongEnd,
                                        QTX::QTXDictionary customParams = {});
        // The earlier profile comes first and the new one second. Both are strings, as is the way
        // of opening that follows, so an exchange would silently turn the change around.
        static void LogProfileChange(const std::string& lastedProfile, const std::string& currentProfile,
                                     const std::string& typeOpen, int32_t totalSongEnd,
                                     QTX::QTXDictionary customParams = {});
        // The default tab follows the opening pair here, while LogSongListTabSwitch takes its tab
        // before it. The integer between the two strings does not stop them from being swapped.
        static void LogSongList(const std::string& typeOpen, int32_t totalSongEnd,
                                const std::string& tabNameDefault, QTX::QTXDictionary customParams = {});
        static void LogSongListTabSwitch(const std::string& tabName, const std::string& typeOpen,
                                         int32_t totalSongEnd, QTX::QTXDictionary customParams = {});

    private:
        // One place for the four failure keys, so both tutorial rounds report a failure in the
        // same form. A blank failure type drops its key; the three numbers have no such rule.
        static void AddNoteFail(QTX::QTXDictionary& customParams, const std::string& noteFailType,
                                int32_t noteFailOrder, int32_t songProgressFail, int32_t songPlaytimeFail);
        // Id, name and difficulty as one unit, without the play type, because some S2 events carry
        // these three alone. Senders that need the play type have to add it themselves.
        static void AddSongIdentity(QTX::QTXDictionary& customParams, const std::string& songId,
                                    const std::string& songName, const std::string& songDifficulty);
        static void AddBots(QTX::QTXDictionary& customParams, const std::string& bot1DiffType,
                            const std::string& bot2DiffType);
        // The keys of "fn_s2_song_ap" and "fn_s2_song_start".
        static void AddS2SongOpening(QTX::QTXDictionary& customParams, const std::string& dancerId,
                                     const std::string& songId, const std::string& songName,
                                     const std::string& songDifficulty, const std::string& songPlayType,
                                     const std::string& bot1DiffType, const std::string& bot2DiffType);
        // The player, the song and the bots, as the S2 in-song events begin.
        static void AddS2Player(QTX::QTXDictionary& customParams, const std::string& dancerId,
                                int32_t userCurrentLevel, const std::string& songId,
                                const std::string& songName, const std::string& songDifficulty,
                                const std::string& bot1DiffType, const std::string& bot2DiffType);
        // Also the core of the S1 result, which has these eight values and three more. A change
        // here reaches both events, which keeps the figures of a finished song and its result
        // screen comparable.
        static void AddS1SongEnd(QTX::QTXDictionary& customParams, int32_t userSongScore,
                                 int32_t maxSongScore, float songPerformanceRate, float perfectRate,
                                 float greatRate, float coolRate, float missRate, int32_t combo);
        // Takes the complete parameter list of LogS2SongEnd, customParams included. What the
        // result event adds, the two gains, is deliberately not part of this list, so the end
        // event cannot carry them by accident.
        static void AddS2SongEnd(QTX::QTXDictionary& customParams, const std::string& dancerId,
                                 int32_t userCurrentLevel, const std::string& songId,
                                 const std::string& songName, const std::string& songDifficulty,
                                 const std::string& bot1DiffType, const std::string& bot2DiffType,
                                 int32_t userSongScore, int32_t maxSongScore, float perfectRate,
                                 float greatRate, float missRate, int32_t combo,
                                 const std::string& matchRanking);
        // Uses the plain position keys, not the "_fail" ones, so it does not fit the note-failure
        // events.
        static void AddSongPosition(QTX::QTXDictionary& customParams, int32_t songProgress,
                                    int32_t songPlaytime, int32_t songLastNote);
        // CoreloopHome has a helper of the same name that takes NullableText. The difference shows
        // with an empty song name: this one omits the key, the other sends it with an empty text.
        static void AddPlayTypeAndName(QTX::QTXDictionary& customParams, const std::string& songPlayType,
                                       const std::string& songName);
        static void AddOpening(QTX::QTXDictionary& customParams, const std::string& typeOpen,
                               int32_t totalSongEnd);
    };

    // Home, song list, dancers, shop, coin exchange and career-pass events. Their text keys are sent whatever
    // the value (a missing one as none), but for the ad source of a daily reward.
    class CoreloopHome final {
    public:
        // Several of these names match a first-time-user event without its "fn_" prefix. They are
        // separate events with separate texts, so sending one does not send or use up the other.
        static constexpr const char* HOME_SCREEN_VIEW = "home_screen_view";
        static constexpr const char* HOME_CLICK_PROFILE = "home_click_profile";
        static constexpr const char* HOME_CLICK_CURRENCY_ZONE = "home_click_currency_zone";
        static constexpr const char* HOME_CLICK_PLAY = "home_click_play";
        static constexpr const char* PROFILE_CHANGE = "profile_change";
        static constexpr const char* SONG_LIST_OPEN = "song_list_open";
        static constexpr const char* SONG_LIST_TAB_SWITCH = "song_list_tab_switch";
        static constexpr const char* SHUFFLE_OPTION_SELECT = "shuffle_option_select";
        static constexpr const char* SONG_SELECT_FROM_LIST = "song_select_from_list";
        static constexpr const char* SONG_PURCHASE_CONFIRM = "song_purchase_confirm";
        static constexpr const char* DANCER_SCREEN_VIEW = "dancer_screen_view";
        static constexpr const char* DANCER_SELECT = "dancer_select";
        static constexpr const char* DANCER_ITEM_VIEW = "dancer_item_view";
        // The popup, confirm, unlock, cancel and fail events trace one purchase. Cancel carries
        // nothing but the dancer, so price and currency of an abandoned purchase have to come from
        // the popup event before it.
        static constexpr const char* DANCER_PURCHASE_POPUP_OPEN = "dancer_purchase_popup_open";
        static constexpr const char* DANCER_PURCHASE_CONFIRM = "dancer_purchase_confirm";
        static constexpr const char* DANCER_UNLOCK_SUCCESS = "dancer_unlock_success";
        static constexpr const char* DANCER_PURCHASE_CANCEL = "dancer_purchase_cancel";
        static constexpr const char* DANCER_PURCHASE_FAIL = "dancer_purchase_fail";
        static constexpr const char* SHOP_VIEW = "shop_view";
        static constexpr const char* DAILY_REWARD_CLAIM = "daily_reward_claim";
        // The four exchange events share the coin, gem and rate keys. Only this one lacks the
        // current gem count.
        static constexpr const char* COIN_EXCHANGE_SUCCESS = "coin_exchange_success";
        static constexpr const char* COIN_EXCHANGE_POPUP = "coin_exchange_popup";
        static constexpr const char* COIN_EXCHANGE_CANCEL = "coin_exchange_cancel";
        static constexpr const char* COIN_EXCHANGE_FAIL = "coin_exchange_fail";
        static constexpr const char* LEVEL_PASS_VIEW = "level_pass_view";
        static constexpr const char* LEVEL_PASS_PROGRESS_UPDATE = "level_pass_progress_update";
        static constexpr const char* LEVEL_PASS_CLAIM_REWARD = "level_pass_claim_reward";

        static constexpr const char* PARAM_SONG_PLAY_TYPE = "song_play_type";
        static constexpr const char* PARAM_SONG_NAME = "song_name";
        static constexpr const char* PARAM_CURRENCY_TYPE = "currency_type";
        static constexpr const char* PARAM_COIN_BALANCE = "coin_balance";
        static constexpr const char* PARAM_GEM_BALANCE = "gem_balance";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";
        static constexpr const char* PARAM_LASTED_PROFILE = "lasted_profile";
        static constexpr const char* PARAM_CURRENT_PROFILE = "current_profile";
        static constexpr const char* PARAM_TAB_NAME = "tab_name";
        static constexpr const char* PARAM_SHUFFLE_TYPE = "shuffle_type";
        static constexpr const char* PARAM_SONG_ID = "song_id";
        // Filled from a text, as is "afford" below, not from a boolean. The caller decides the
        // wording, so it should use the same words in each place or the values will fall into
        // several groups.
        static constexpr const char* PARAM_OWNED = "owned";
        static constexpr const char* PARAM_PRICE = "price";
        static constexpr const char* PARAM_DANCER_ID = "dancer_id";
        static constexpr const char* PARAM_RARITY = "rarity";
        static constexpr const char* PARAM_AFFORD = "afford";
        static constexpr const char* PARAM_LOCATION = "location";
        static constexpr const char* PARAM_REQUIRED = "required";
        static constexpr const char* PARAM_AVAILABLE = "available";
        static constexpr const char* PARAM_ENTRY_SURFACE = "entry_surface";
        static constexpr const char* PARAM_REWARD_TYPE = "reward_type";
        static constexpr const char* PARAM_CLAIM_METHOD = "claim_method";
        static constexpr const char* PARAM_AD_SOURCE = "ad_source";
        static constexpr const char* PARAM_REWARD_AMOUNT = "reward_amount";
        // Balances before and after are separate keys from the plain "coin_balance" and
        // "gem_balance", which hold a single reading at the time of a click. A query for a
        // player's balance has to consider both forms.
        static constexpr const char* PARAM_COIN_BALANCE_BEFORE = "coin_balance_before";
        static constexpr const char* PARAM_COIN_BALANCE_AFTER = "coin_balance_after";
        static constexpr const char* PARAM_GEM_BALANCE_BEFORE = "gem_balance_before";
        static constexpr const char* PARAM_GEM_BALANCE_AFTER = "gem_balance_after";
        static constexpr const char* PARAM_COOLDOWN_STATUS = "cooldown_status";
        static constexpr const char* PARAM_DAY_STREAK = "day_streak";
        static constexpr const char* PARAM_COIN_AMOUNT = "coin_amount";
        // Also accompanies the popup, cancel and fail events, so a sum over this key gives the
        // gems really exchanged only when limited to the success event.
        static constexpr const char* PARAM_GEM_SPENT = "gem_spent";
        static constexpr const char* PARAM_EXCHANGE_RATE = "exchange_rate";
        static constexpr const char* PARAM_CURRENT_GEM = "current_gem";
        // Goes with "user_current_level", which holds the level after the gain. An update that
        // raises nobody's level simply has the same number under both keys.
        static constexpr const char* PARAM_USER_LEVEL_BEFORE = "user_level_before";
        static constexpr const char* PARAM_EXP_GAINED = "exp_gained";
        static constexpr const char* PARAM_MILESTONE_ID = "milestone_id";
        static constexpr const char* PARAM_REWARD_TIER = "reward_tier";

        // A missing name is std::nullopt; an empty string is a present text and is sent as such. A
        // null const char* does not become a missing text: it would be used to build a
        // std::string, which is undefined behaviour, so convert it to std::nullopt first.
        static void LogHomeScreenView(const NullableText& songPlayType, const NullableText& songName,
                                      QTX::QTXDictionary customParams = {});
        static void LogHomeClickProfile(QTX::QTXDictionary customParams = {});
        // Both balances are reported whichever currency was clicked, with coins before gems and
        // the level last. These are three adjacent integers, so a wrong order is not caught by the
        // compiler.
        static void LogHomeClickCurrencyZone(const NullableText& currencyType, int32_t coinBalance,
                                             int32_t gemBalance, int32_t userCurrentLevel,
                                             QTX::QTXDictionary customParams = {});
        static void LogHomeClickPlay(const NullableText& songPlayType, const NullableText& songName,
                                     QTX::QTXDictionary customParams = {});
        // Has the level where FTUEEvents::LogProfileChange has the way of opening and the song
        // count. The two profiles run in the same order in both: previous, then current.
        static void LogProfileChange(const NullableText& lastedProfile, const NullableText& currentProfile,
                                     int32_t userCurrentLevel, QTX::QTXDictionary customParams = {});
        static void LogSongListOpen(QTX::QTXDictionary customParams = {});
        // Takes just the tab, without the opening pair of the first-time-user version. The shared
        // function name does not make the two calls interchangeable.
        static void LogSongListTabSwitch(const NullableText& tabName, QTX::QTXDictionary customParams = {});
        static void LogShuffleOptionSelect(const NullableText& shuffleType,
                                           QTX::QTXDictionary customParams = {});
        // Ownership must be passed as a text; a bool does not convert to NullableText and will not
        // compile.
        static void LogSongSelectFromList(const NullableText& songId, const NullableText& owned,
                                          QTX::QTXDictionary customParams = {});
        // The counterpart of a dancer purchase, but AddPrice cannot be used for it, since that
        // helper starts with a dancer id and this event is about a song. It also takes the
        // player's level, which the dancer purchase events do not.
        static void LogSongPurchaseConfirm(const NullableText& songId, int32_t price,
                                           const NullableText& currencyType, int32_t userCurrentLevel,
                                           QTX::QTXDictionary customParams = {});
        static void LogDancerScreenView(QTX::QTXDictionary customParams = {});
        static void LogDancerSelect(const NullableText& dancerId, const NullableText& rarity,
                                    QTX::QTXDictionary customParams = {});
        // Ownership stands between the id and the rarity, so going from LogDancerSelect to this
        // call means inserting an argument in the middle. Appending it at the end would compile
        // and swap the two values.
        static void LogDancerItemView(const NullableText& dancerId, const NullableText& owned,
                                      const NullableText& rarity, QTX::QTXDictionary customParams = {});
        // Price and currency come first, then whether the player can afford it, which the caller
        // has to work out beforehand. The function receives no balance to derive it from.
        static void LogDancerPurchasePopupOpen(const NullableText& dancerId, int32_t price,
                                               const NullableText& currencyType, const NullableText& afford,
                                               QTX::QTXDictionary customParams = {});
        // Has exactly the values AddPrice takes. A confirmation is not yet an unlocked dancer: the
        // outcome is reported separately by the success or the fail event.
        static void LogDancerPurchaseConfirm(const NullableText& dancerId, int32_t price,
                                             const NullableText& currencyType,
                                             QTX::QTXDictionary customParams = {});
        // The location sits between the dancer and the price. Both texts are nullable, so an
        // unknown place is passed as std::nullopt rather than as a made-up word.
        static void LogDancerUnlockSuccess(const NullableText& dancerId, const NullableText& location,
                                           int32_t price, const NullableText& currencyType,
                                           QTX::QTXDictionary customParams = {});
        static void LogDancerPurchaseCancel(const NullableText& dancerId,
                                            QTX::QTXDictionary customParams = {});
        // Required comes before available. With 500 required and 320 available the shortfall is
        // 180; it is not a parameter, so whoever reads the event has to subtract. Swapped
        // arguments would make the failure look as if there had been enough.
        static void LogDancerPurchaseFail(const NullableText& dancerId, const NullableText& currencyType,
                                          int32_t required, int32_t available,
                                          QTX::QTXDictionary customParams = {});
        static void LogShopView(const NullableText& entrySurface, int32_t userCurrentLevel,
                                QTX::QTXDictionary customParams = {});
        // The ad source is a plain string and is left out when blank, which suits a claim without
        // an ad; the other texts are nullable and are sent regardless. The four balances run coins
        // before, coins after, gems before, gems after. A reward of 50 coins on a balance of 100
        // reads amount 50, coins 100 and 150, with both gem values equal.
        static void LogDailyRewardClaim(const NullableText& rewardType, const NullableText& claimMethod,
                                        const std::string& adSource, int32_t rewardAmount,
                                        int32_t coinBalanceBefore, int32_t coinBalanceAfter,
                                        int32_t gemBalanceBefore, int32_t gemBalanceAfter,
                                        int32_t userCurrentLevel, const NullableText& cooldownStatus,
                                        int32_t dayStreak, QTX::QTXDictionary customParams = {});
        // No gem balance is taken here, so what the player has left does not appear unless the
        // caller adds it to customParams. The rate is handed in rather than calculated, and has to
        // agree with the two amounts.
        static void LogCoinExchangeSuccess(int32_t coinAmount, int32_t gemSpent, float exchangeRate,
                                           QTX::QTXDictionary customParams = {});
        // Popup, cancel and fail have identical parameters, so one set of offer values can be
        // passed to whichever applies. The gem balance stands after the rate, separated by it from
        // the other two integers.
        static void LogCoinExchangePopup(int32_t coinAmount, int32_t gemSpent, float exchangeRate,
                                         int32_t currentGem, QTX::QTXDictionary customParams = {});
        static void LogCoinExchangeCancel(int32_t coinAmount, int32_t gemSpent, float exchangeRate,
                                          int32_t currentGem, QTX::QTXDictionary customParams = {});
        static void LogCoinExchangeFail(int32_t coinAmount, int32_t gemSpent, float exchangeRate,
                                        int32_t currentGem, QTX::QTXDictionary customParams = {});
        static void LogLevelPassView(QTX::QTXDictionary customParams = {});
        // Old level, new level, then experience, all integers. For a player going from level 3 to
        // 4 with 120 experience the call is 3, 4, 120; with the first two reversed it would still
        // compile and report a drop.
        static void LogLevelPassProgressUpdate(int32_t userLevelBefore, int32_t userCurrentLevel,
                                               int32_t expGained, QTX::QTXDictionary customParams = {});
        // Without the opening pair that FTUEEvents::LogLevelPassClaimReward also wants. The three
        // texts are nullable here, so a missing tier is passed as std::nullopt and an empty one is
        // sent as empty.
        static void LogLevelPassClaimReward(const NullableText& milestoneId, const NullableText& rewardTier,
                                            const NullableText& rewardType, int32_t rewardAmount,
                                            QTX::QTXDictionary customParams = {});

    private:
        // Serves the nullable form of the play type and name, which the home view and the play
        // click both take in this order.
        static void AddPlayTypeAndName(QTX::QTXDictionary& customParams, const NullableText& songPlayType,
                                       const NullableText& songName);
        // The first value is tied to a dancer, so this fits the popup, confirm and unlock events.
        // Those that carry more, such as affordability or location, have to add it on top.
        static void AddPrice(QTX::QTXDictionary& customParams, const NullableText& dancerId, int32_t price,
                             const NullableText& currencyType);
        // The keys of the coin-offer confirmation's events.
        static void AddCoinExchange(QTX::QTXDictionary& customParams, int32_t coinAmount, int32_t gemSpent,
                                    float exchangeRate);
    };

    // Start-up user property and currency balance events. The currency type is sent whatever its value,
    // the location and the application version only when given.
    class EcoUserProperty final {
    public:
        // The first event stands apart and takes only an application version. The other three
        // share one parameter list, which lets a balance and its movements be read with the same
        // query.
        static constexpr const char* USER_PROPERTY_SET = "user_property_set";
        static constexpr const char* CURRENT_BALANCE = "current_balance";
        static constexpr const char* TOTAL_CURRENCY_IN = "total_currency_in";
        static constexpr const char* TOTAL_CURRENCY_OUT = "total_currency_out";

        static constexpr const char* PARAM_APP_VERSION = "app_version";
        static constexpr const char* PARAM_CURRENCY_TYPE = "currency_type";
        // Amount and both balances are int32_t, so 2,147,483,647 is the largest figure they can
        // hold. A caller that keeps its balance in a wider type has to make sure it fits before
        // the call, since narrowing would change the number.
        static constexpr const char* PARAM_CURRENCY_AMOUNT = "currency_amount";
        static constexpr const char* PARAM_BALANCE_BEFORE = "balance_before";
        static constexpr const char* PARAM_BALANCE_AFTER = "balance_after";
        static constexpr const char* PARAM_LOCATION = "location";
        static constexpr const char* PARAM_LOCATION_DETAIL = "location_detail";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";

        // With a blank version there is no key of its own left to send; the event then holds just
        // customParams and the connection.
        static void LogUserPropertySet(const std::string& appVersion, QTX::QTXDictionary customParams = {});
        // Has the same parameters as the two total events, and the name alone says what the amount
        // means. The currency is nullable and sent regardless, whereas either location text
        // vanishes when blank, so an absent location does not mean an absent currency.
        static void LogCurrentBalance(const NullableText& currencyType, int32_t currencyAmount,
                                      int32_t balanceBefore, int32_t balanceAfter,
                                      const std::string& location, const std::string& locationDetail,
                                      int32_t userCurrentLevel, QTX::QTXDictionary customParams = {});
        // The three figures are independent arguments and should agree. For an income of 50 on a
        // balance of 100 that means amount 50, before 100, after 150; the amount comes first,
        // ahead of both balances.
        static void LogTotalCurrencyIn(const NullableText& currencyType, int32_t currencyAmount,
                                       int32_t balanceBefore, int32_t balanceAfter,
                                       const std::string& location, const std::string& locationDetail,
                                       int32_t userCurrentLevel, QTX::QTXDictionary customParams = {});
        // Direction is expressed by choosing this function rather than LogTotalCurrencyIn. Before
        // and after keep their places, so here the second balance is the smaller one when
        // something was spent.
        static void LogTotalCurrencyOut(const NullableText& currencyType, int32_t currencyAmount,
                                        int32_t balanceBefore, int32_t balanceAfter,
                                        const std::string& location, const std::string& locationDetail,
                                        int32_t userCurrentLevel, QTX::QTXDictionary customParams = {});

    private:
        // Matches the list the three balance events share, so it keeps their keys alike. It mixes
        // both text rules: the currency goes by the nullable rule, the location and its detail by
        // the rule that leaves out blanks.
        static void AddBalance(QTX::QTXDictionary& customParams, const NullableText& currencyType,
                               int32_t currencyAmount, int32_t balanceBefore, int32_t balanceAfter,
                               const std::string& location, const std::string& locationDetail,
                               int32_t userCurrentLevel);
    };

    // Ad-monetisation events. Text keys are sent only when they say something, a reward amount only when it
    // is above 0. Every event but "ad_impression" begins with the ad's location.
    class AdsMon final {
    public:
        // This name and its keys ad_format, ad_source, ad_unit_name, currency and value are the
        // ones Google Analytics defines for ad revenue. Changing any of these texts would turn it
        // into an ordinary custom event there.
        static constexpr const char* AD_IMPRESSION = "ad_impression";
        // The full-screen family reports requests and their outcome; the video family below starts
        // at the show call and has a click event instead. Counts for the two can thus be compared
        // from the show call onwards, not for loading.
        static constexpr const char* FULLADS_REQUEST = "fullads_request";
        static constexpr const char* FULLADS_REQUEST_FAILED = "fullads_request_failed";
        static constexpr const char* FULLADS_REQUEST_SUCCESS = "fullads_request_success";
        static constexpr const char* FULLADS_SHOW_CALLED = "fullads_show_called";
        static constexpr const char* FULLADS_SHOW_READY = "fullads_show_ready";
        static constexpr const char* FULLADS_SHOW_NOTREADY = "fullads_show_notready";
        static constexpr const char* FULLADS_SHOW = "fullads_show";
        static constexpr const char* FULLADS_SHOW_FAILED = "fullads_show_failed";
        static constexpr const char* FULLADS_FINISH = "fullads_finish";
        static constexpr const char* VIDEOADS_SHOW_CALLED = "videoads_show_called";
        static constexpr const char* VIDEOADS_SHOW_READY = "videoads_show_ready";
        static constexpr const char* VIDEOADS_SHOW_NOTREADY = "videoads_show_notready";
        static constexpr const char* VIDEOADS_SHOW = "videoads_show";
        static constexpr const char* VIDEOADS_SHOW_FAILED = "videoads_show_failed";
        static constexpr const char* VIDEOADS_FINISH = "videoads_finish";
        static constexpr const char* VIDEOADS_CLICK = "videoads_click";

        static constexpr const char* PARAM_AD_FORMAT = "ad_format";
        static constexpr const char* PARAM_AD_SOURCE = "ad_source";
        static constexpr const char* PARAM_AD_UNIT_NAME = "ad_unit_name";
        static constexpr const char* PARAM_CURRENCY = "currency";
        // Means an amount of money only together with the currency key. Without a currency the
        // number cannot be converted or added to others.
        static constexpr const char* PARAM_VALUE = "value";
        static constexpr const char* PARAM_LOCATION = "location";
        static constexpr const char* PARAM_REASON = "reason";
        // Taken only by the video show-call event, so the later events of that video do not tell
        // which one of the session it was.
        static constexpr const char* PARAM_COUNT_IN_SESSION = "count_in_session";
        static constexpr const char* PARAM_REWARD = "reward";
        static constexpr const char* PARAM_REWARD_AMOUNT = "reward_amount";
        static constexpr const char* PARAM_SONG_NAME = "song_name";

        // Public, so an ad event built outside this class can start with the same location key. A
        // blank location leaves the key out and does not hold the event back.
        static void AddCommonAdParams(QTX::QTXDictionary& customParams, const std::string& location);
        // Each of the three keys can drop out separately. A reward "coin" with amount 0 and a
        // blank song name leaves just the reward; amount 1 would add the amount as well. A
        // negative amount is treated like 0 and is not sent.
        static void AddRewardParams(QTX::QTXDictionary& customParams, const std::string& reward,
                                    int32_t rewardAmount, const std::string& songName);

        // The one sender here without a location, and the one whose number is a double: a single
        // impression is often worth a tiny fraction, and a float would round it after about seven
        // digits. Of the four strings the currency is the last, directly before the value it
        // belongs to.
        static void LogAdImpression(const std::string& adFormat, const std::string& adSource,
                                    const std::string& adUnitName, const std::string& currency, double value,
                                    QTX::QTXDictionary customParams = {});
        // A request has one outcome, reported by the failed or the success event. The ad source is
        // a parameter of the success event alone.
        static void LogFulladsRequest(const std::string& location, QTX::QTXDictionary customParams = {});
        static void LogFulladsRequestFailed(const std::string& location,
                                            QTX::QTXDictionary customParams = {});
        static void LogFulladsRequestSuccess(const std::string& location, const std::string& adSource,
                                             QTX::QTXDictionary customParams = {});
        // Reported when a show is attempted, before it is known whether an ad is ready. The ready
        // or the not-ready event then gives the answer, so all calls with neither of these point
        // to an attempt that was not followed up.
        static void LogFulladsShowCalled(const std::string& location, QTX::QTXDictionary customParams = {});
        static void LogFulladsShowReady(const std::string& location, const std::string& adSource,
                                        QTX::QTXDictionary customParams = {});
        // The second text is a reason, where LogFulladsShowReady takes the ad source. Both are
        // plain strings, so passing a source here compiles and is stored as the reason.
        static void LogFulladsShowNotready(const std::string& location, const std::string& reason,
                                           QTX::QTXDictionary customParams = {});
        static void LogFulladsShow(const std::string& location, const std::string& adSource,
                                   QTX::QTXDictionary customParams = {});
        // Differs from the not-ready event in that it names the ad source and no reason. A reason
        // can still be sent through customParams under PARAM_REASON.
        static void LogFulladsShowFailed(const std::string& location, const std::string& adSource,
                                         QTX::QTXDictionary customParams = {});
        static void LogFulladsFinish(const std::string& location, const std::string& adSource,
                                     QTX::QTXDictionary customParams = {});
        // Session count and reward amount are both integers but are separated by the reward text.
        // The count has no rule against 0 and is sent as given, unlike the amount, which needs to
        // be above 0.
        static void LogVideoadsShowCalled(const std::string& location, int32_t countInSession,
                                          const std::string& reward, int32_t rewardAmount,
                                          const std::string& songName, QTX::QTXDictionary customParams = {});
        // Source first, then the three reward values in the order AddRewardParams takes them.
        // Repeating them at every step lets each event be read by itself, provided the caller
        // passes the same reward throughout.
        static void LogVideoadsShowReady(const std::string& location, const std::string& adSource,
                                         const std::string& reward, int32_t rewardAmount,
                                         const std::string& songName, QTX::QTXDictionary customParams = {});
        // Takes a reason in the place where the ready event has a source, as in the full-screen
        // family. The reward that could not be offered is still reported.
        static void LogVideoadsShowNotready(const std::string& location, const std::string& reason,
                                            const std::string& reward, int32_t rewardAmount,
                                            const std::string& songName,
                                            QTX::QTXDictionary customParams = {});
        static void LogVideoadsShow(const std::string& location, const std::string& adSource,
                                    const std::string& reward, int32_t rewardAmount,
                                    const std::string& songName, QTX::QTXDictionary customParams = {});
        static void LogVideoadsShowFailed(const std::string& location, const std::string& adSource,
                                          const std::string& reward, int32_t rewardAmount,
                                          const std::string& songName, QTX::QTXDictionary customParams = {});
        // Takes no ad source, though LogFulladsFinish does. The source of a finished video has to
        // be found through its show event or added through customParams.
        static void LogVideoadsFinish(const std::string& location, const std::string& reward,
                                      int32_t rewardAmount, const std::string& songName,
                                      QTX::QTXDictionary customParams = {});
        // Same values as LogVideoadsFinish, so the name alone separates the two, and calling the
        // wrong one raises no compile error.
        static void LogVideoadsClick(const std::string& location, const std::string& reward,
                                     int32_t rewardAmount, const std::string& songName,
                                     QTX::QTXDictionary customParams = {});

    private:
        // The location and one more text key, as most full-screen events carry them.
        static void AddLocationAnd(QTX::QTXDictionary& customParams, const std::string& location,
                                   const char* key, const std::string& value);
    };

private:
    // A text key that is sent only when it says something.
    static void AddText(QTX::QTXDictionary& customParams, const char* key, const std::string& value);
    // A text key sent whatever it says; a missing text as none.
    static void AddPlainText(QTX::QTXDictionary& customParams, const char* key, const NullableText& value);
};

}  // namespace GameSettings
