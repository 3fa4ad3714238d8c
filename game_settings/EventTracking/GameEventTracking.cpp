/*
 * Builds the game's analytics events and hands them to the analytics SDK. An event method takes
 * extra parameters by value, writes its own arguments into that copy under PARAM_ keys, and moves
 * the copy on to a route: LogEvent, LogFunnelEvent or, for a quit match, LogEventImmediately. The
 * route adds the connection state last, so an event without arguments still carries that
 * parameter. Two text rules exist side by side: AddText leaves blank text out, while AddPlainText
 * writes the key even for null. Nothing is kept here between calls.
 */
#include "game_settings/EventTracking/GameEventTracking.h"

#include <algorithm>
#include <utility>

#include "game_settings/EventTracking/AnalyticsPlatformHook.h"
#include "platform/App/Application.h"
#include "platform/Services/OutsideServices.h"
#include "services_sdk/Core/KelQTXAnalytics.h"

namespace GameSettings {

using QTX::QTXDictionary;

// Routes.

void GameEventTracking::LogEvent(const std::string& eventName, QTXDictionary customParams) {
    // The dictionary is this call's own copy, so the connection state reaches this event without
    // changing a dictionary the caller still holds. It has to be added before the SDK call below,
    // which is given the finished set.
    AddConnection(customParams);
    QTX::KelQTX::Analytics::LogEvent(eventName, customParams).SetAsAccumulated(false);
}

// Differs from LogEvent only in the LogImmediately call at the end of the chain. In this file it
// serves SONG_QUIT alone; the other events of a match take the ordinary route.
void GameEventTracking::LogEventImmediately(const std::string& eventName, QTXDictionary customParams) {
    AddConnection(customParams);
    QTX::KelQTX::Analytics::LogEvent(eventName, customParams).SetAsAccumulated(false).LogImmediately();
}

// The route for the first-time user steps. It uses the SDK's separate funnel call and, unlike the
// two routes above, sets no accumulation option on the result. Changing an event between this
// route and LogEvent changes which SDK call receives it, not its parameters.
void GameEventTracking::LogFunnelEvent(const std::string& eventName, QTXDictionary customParams) {
    AddConnection(customParams);
    QTX::KelQTX::Analytics::LogFunnelEvent(eventName, customParams, std::string());
}

// The direct path: it bypasses the QTX SDK and talks to the engine's analytics service. No event
// method in this file takes it, so a caller chooses it explicitly.
void GameEventTracking::LogEventImmediatelyFirebase(const std::string& eventName,
                                                    QTXDictionary customParams) {
    AddConnection(customParams);
    // Asked on each call, so a query installed later takes effect with the next event. While it
    // answers false, or none is installed, the event is dropped here and not kept for later. The
    // test comes before the service is fetched, so an unavailable platform is not touched.
    if (!AnalyticsPlatformHook::IsAvailable()) return;
    const auto analytics = engine::OutsideServices::Analytics();
    if (customParams.empty()) {
        analytics->LogEvent(eventName);
        return;
    }
    // The service takes a list of parameters and not a dictionary, hence the conversion.
    analytics->LogEvent(eventName, CreateFirebaseParameterList(customParams));
}

// Turns each dictionary entry into one analytics parameter, in the dictionary's own iteration
// order. An empty dictionary gives an empty list.
std::vector<engine::AnalyticsParameter> GameEventTracking::CreateFirebaseParameterList(
    const QTXDictionary& dictParams) {
    // Sized up front with default parameters that the loop then fills in place. The loop visits
    // exactly size() entries, so the index stays in range: three entries fill positions 0, 1 and
    // 2. Reserving instead of sizing would leave nothing to assign to.
    std::vector<engine::AnalyticsParameter> parameters(dictParams.size());
    size_t index = 0;
    for (const auto& [key, value] : dictParams)
        parameters[index++].Assign(key, value);
    return parameters;
}

// True for text made up only of the six ASCII whitespace characters, and also for empty text,
// because all_of holds on an empty range. So "" and " \t" are blank while " a " is not. Other
// characters, such as a non-breaking space, count as content.
bool GameEventTracking::IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

// The rule for optional text: a blank value writes nothing, so the key is missing from the event
// unless customParams already had it, in which case that earlier value stays. Text that is not
// blank is written as given, without trimming.
void GameEventTracking::AddText(QTXDictionary& customParams, const char* key, const std::string& value) {
    if (!IsBlank(value)) customParams.Set(key, value);
}

// The counterpart of AddText for text that must keep its key. Null is sent as an empty Payload,
// while an empty or blank string is sent as that string, so the receiver can tell "no value" from
// "empty value". Swapping one helper for the other changes which keys an event has.
void GameEventTracking::AddPlainText(QTXDictionary& customParams, const char* key,
                                     const NullableText& value) {
    // Both branches are made a Payload so that the conditional has one type. The text is only read
    // in the branch where it exists.
    customParams.Set(key, value ? engine::Payload(*value) : engine::Payload());
}

// Called by every route and by no event method, so an event gets the connection state once, read
// at the moment it is logged.
void GameEventTracking::AddConnection(QTXDictionary& customParams) {
    // Only ReachableViaLocalAreaNetwork gives "online". Any other value the application reports
    // gives "offline", so the parameter is a two-way split and not the full reachability state.
    const bool online = engine::Application::internetReachability() ==
                        engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    customParams.Add(PARAM_CONNECTION, std::string(online ? "online" : "offline"));
}

// Events of one match.

using Match = GameEventTracking::CoregameActionPhase;

// Writes the song context shared by the song events of a match, ten parameters at most. The eight
// texts drop out when blank, while level and song order are written whatever their value. With all
// texts blank, only those two are added. Most arguments are strings in a row, so two in the wrong
// order still compile and end up under each other's keys; keep the order the same here and in the
// callers.
void Match::AddCommonSongParams(QTXDictionary& customParams, const std::string& dancerId,
                                int32_t userCurrentLevel, const std::string& bot1DiffType,
                                const std::string& bot2DiffType, const std::string& songId,
                                const std::string& songName, const std::string& songDifficulty,
                                int32_t songOrder, const std::string& songPlayType,
                                const std::string& songUniqueType) {
    AddText(customParams, PARAM_DANCER_ID, dancerId);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    AddText(customParams, PARAM_BOT_1_DIFF_TYPE, bot1DiffType);
    AddText(customParams, PARAM_BOT_2_DIFF_TYPE, bot2DiffType);
    AddText(customParams, PARAM_SONG_ID, songId);
    AddText(customParams, PARAM_SONG_NAME, songName);
    AddText(customParams, PARAM_SONG_DIFFICULTY, songDifficulty);
    // Written even when 0, so a zero order is reported as 0 and does not look like a missing one.
    customParams.Set(PARAM_SONG_ORDER, songOrder);
    AddText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
    AddText(customParams, PARAM_SONG_UNIQUE_TYPE, songUniqueType);
}

// Carries the song context and nothing else. It has the same arguments as LogSongStart and
// LogMeStart, and only the event name tells the three apart.
void Match::LogSongAp(const std::string& dancerId, int32_t userCurrentLevel, const std::string& bot1DiffType,
                      const std::string& bot2DiffType, const std::string& songId, const std::string& songName,
                      const std::string& songDifficulty, int32_t songOrder, const std::string& songPlayType,
                      const std::string& songUniqueType, QTXDictionary customParams) {
    AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                        songName, songDifficulty, songOrder, songPlayType, songUniqueType);
    // The dictionary is given away here and must not be read afterwards, so any new parameter
    // belongs above this line. The same holds for the last line of the other event methods.
    LogEvent(SONG_AP, std::move(customParams));
}

// Sends the same parameters as LogSongAp under its own name. A field added to AddCommonSongParams
// appears in both, and in the note, quit, end and result events too.
void Match::LogSongStart(const std::string& dancerId, int32_t userCurrentLevel,
                         const std::string& bot1DiffType, const std::string& bot2DiffType,
                         const std::string& songId, const std::string& songName,
                         const std::string& songDifficulty, int32_t songOrder,
                         const std::string& songPlayType, const std::string& songUniqueType,
                         QTXDictionary customParams) {
    AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                        songName, songDifficulty, songOrder, songPlayType, songUniqueType);
    LogEvent(SONG_START, std::move(customParams));
}

// A third event with the bare song context. Nothing here checks that a song start was logged
// before it; the order of events is up to the callers.
void Match::LogMeStart(const std::string& dancerId, int32_t userCurrentLevel, const std::string& bot1DiffType,
                       const std::string& bot2DiffType, const std::string& songId,
                       const std::string& songName, const std::string& songDifficulty, int32_t songOrder,
                       const std::string& songPlayType, const std::string& songUniqueType,
                       QTXDictionary customParams) {
    AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                        songName, songDifficulty, songOrder, songPlayType, songUniqueType);
    LogEvent(ME_START, std::move(customParams));
}

// Adds the position in the song and the kind of hit to the song context. It takes the ordinary
// route and not the immediate one, although it may be logged many times in a song.
void Match::LogSongNoteHit(const std::string& dancerId, int32_t userCurrentLevel,
                           const std::string& bot1DiffType, const std::string& bot2DiffType,
                           const std::string& songId, const std::string& songName,
                           const std::string& songDifficulty, int32_t songOrder,
                           const std::string& songPlayType, const std::string& songUniqueType,
                           int32_t songProgress, int32_t songPlaytime, int32_t songLastNote,
                           const std::string& noteHitType, const std::string& noteType,
                           QTXDictionary customParams) {
    AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                        songName, songDifficulty, songOrder, songPlayType, songUniqueType);
    // The three position values are written as they come, without a range check or a comparison
    // with each other, so a hit at the very start is reported with zeros.
    customParams.Set(PARAM_SONG_PROGRESS, songProgress);
    customParams.Set(PARAM_SONG_PLAYTIME, songPlaytime);
    customParams.Set(PARAM_SONG_LAST_NOTE, songLastNote);
    AddText(customParams, PARAM_NOTE_HIT_TYPE, noteHitType);
    AddText(customParams, PARAM_NOTE_TYPE, noteType);
    LogEvent(SONG_NOTE_HIT, std::move(customParams));
}

// Besides the position, this event says why and in which phase the player left. Either text is
// left out when blank, so a quit without a known reason has no reason key at all instead of an
// empty one.
void Match::LogSongQuit(const std::string& dancerId, int32_t userCurrentLevel,
                        const std::string& bot1DiffType, const std::string& bot2DiffType,
                        const std::string& songId, const std::string& songName,
                        const std::string& songDifficulty, int32_t songOrder, const std::string& songPlayType,
                        const std::string& songUniqueType, const std::string& quitReason,
                        const std::string& quitPhase, int32_t songProgress, int32_t songPlaytime,
                        int32_t songLastNote, QTXDictionary customParams) {
    AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                        songName, songDifficulty, songOrder, songPlayType, songUniqueType);
    AddText(customParams, PARAM_QUIT_REASON, quitReason);
    AddText(customParams, PARAM_QUIT_PHASE, quitPhase);
    // The same three position keys as in LogSongNoteHit, so a quit can be set against the hits
    // before it.
    customParams.Set(PARAM_SONG_PROGRESS, songProgress);
    customParams.Set(PARAM_SONG_PLAYTIME, songPlaytime);
    customParams.Set(PARAM_SONG_LAST_NOTE, songLastNote);
    // The application may be gone before the next drain.
    LogEventImmediately(SONG_QUIT, std::move(customParams));
}

// Holds the outcome that LogSongEnd and LogSongResult have in common, so the two cannot drift
// apart. Of its twelve values the ranking is the only text, and the only one that can be missing.
// The rates are passed through as given: nothing here derives them from the scores or checks that
// they add up.
void Match::AddSongEndParams(QTXDictionary& customParams, int32_t bot1Score, int32_t bot2Score,
                             int32_t userSongScore, int32_t maxSongScore, float songPerformanceRate,
                             float perfectRate, float greatRate, float coolRate, float missRate,
                             int32_t combo, const std::string& matchRanking, int32_t firstStreak) {
    customParams.Set(PARAM_BOT_1_SCORE, bot1Score);
    customParams.Set(PARAM_BOT_2_SCORE, bot2Score);
    customParams.Set(PARAM_USER_SONG_SCORE, userSongScore);
    customParams.Set(PARAM_MAX_SONG_SCORE, maxSongScore);
    // Four more floats follow this one in the argument list. A swapped pair would compile and be
    // reported under the wrong rate, so check the order at every call when one is added.
    customParams.Set(PARAM_SONG_PERFORMANCE_RATE, songPerformanceRate);
    customParams.Set(PARAM_PERFECT_RATE, perfectRate);
    customParams.Set(PARAM_GREAT_RATE, greatRate);
    customParams.Set(PARAM_COOL_RATE, coolRate);
    customParams.Set(PARAM_MISS_RATE, missRate);
    customParams.Set(PARAM_COMBO, combo);
    AddText(customParams, PARAM_MATCH_RANKING, matchRanking);
    // A streak of 0 is still written, so the absence of a streak is visible as a number.
    customParams.Set(PARAM_FIRST_STREAK, firstStreak);
}

// Joins the song context and the outcome. The two helpers write different keys, so neither depends
// on the other having run first.
void Match::LogSongEnd(const std::string& dancerId, int32_t userCurrentLevel, const std::string& bot1DiffType,
                       const std::string& bot2DiffType, const std::string& songId,
                       const std::string& songName, const std::string& songDifficulty, int32_t songOrder,
                       const std::string& songPlayType, const std::string& songUniqueType, int32_t bot1Score,
                       int32_t bot2Score, int32_t userSongScore, int32_t maxSongScore,
                       float songPerformanceRate, float perfectRate, float greatRate, float coolRate,
                       float missRate, int32_t combo, const std::string& matchRanking, int32_t firstStreak,
                       QTXDictionary customParams) {
    AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                        songName, songDifficulty, songOrder, songPlayType, songUniqueType);
    AddSongEndParams(customParams, bot1Score, bot2Score, userSongScore, maxSongScore, songPerformanceRate,
                     perfectRate, greatRate, coolRate, missRate, combo, matchRanking, firstStreak);
    LogEvent(SONG_END, std::move(customParams));
}

// Everything LogSongEnd sends, plus the experience and coins gained. The outcome is passed in
// again and not remembered from the end event, so the caller must supply the same numbers if the
// two events are to agree.
void Match::LogSongResult(const std::string& dancerId, int32_t userCurrentLevel,
                          const std::string& bot1DiffType, const std::string& bot2DiffType,
                          const std::string& songId, const std::string& songName,
                          const std::string& songDifficulty, int32_t songOrder,
                          const std::string& songPlayType, const std::string& songUniqueType,
                          int32_t bot1Score, int32_t bot2Score, int32_t userSongScore, int32_t maxSongScore,
                          float songPerformanceRate, float perfectRate, float greatRate, float coolRate,
                          float missRate, int32_t combo, const std::string& matchRanking, int32_t firstStreak,
                          int32_t expGain, int32_t coinGain, QTXDictionary customParams) {
    AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                        songName, songDifficulty, songOrder, songPlayType, songUniqueType);
    AddSongEndParams(customParams, bot1Score, bot2Score, userSongScore, maxSongScore, songPerformanceRate,
                     perfectRate, greatRate, coolRate, missRate, combo, matchRanking, firstStreak);
    // The gains are written even when 0, so a match without a reward still reports both keys.
    customParams.Set(PARAM_EXP_GAIN, expGain);
    customParams.Set(PARAM_COIN_GAIN, coinGain);
    LogEvent(SONG_RESULT, std::move(customParams));
}

// Matchmaking.

using Matchmaking = GameEventTracking::CoreloopMatchMakings;

// Unlike the match events, this one is sent without any bot types, which are not among its
// arguments. It writes its fields itself because AddCommonSongParams would also need a dancer and
// a song order.
void Matchmaking::LogMatchmakingStart(const std::string& songId, const std::string& songName,
                                      const std::string& songDifficulty, const std::string& songPlayType,
                                      int32_t userCurrentLevel, QTXDictionary customParams) {
    AddText(customParams, PARAM_SONG_ID, songId);
    AddText(customParams, PARAM_SONG_NAME, songName);
    AddText(customParams, PARAM_SONG_DIFFICULTY, songDifficulty);
    AddText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(MATCHMAKING_START, std::move(customParams));
}

// Identifies the song by its id alone. A blank reason is left out, so such a cancel carries the
// level, the connection and, if known, the song id.
void Matchmaking::LogMatchmakingCancel(const std::string& cancelReason, const std::string& songId,
                                       int32_t userCurrentLevel, QTXDictionary customParams) {
    AddText(customParams, PARAM_CANCEL_REASON, cancelReason);
    AddText(customParams, PARAM_SONG_ID, songId);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(MATCHMAKING_CANCEL, std::move(customParams));
}

// The first matchmaking event with bot types. Song name and play type are not arguments here; they
// come back in LogMatchmakingEnterGameplay, so a report that needs them has to take them from the
// start or the enter event.
void Matchmaking::LogMatchmakingFoundAll(const std::string& bot1DiffType, const std::string& bot2DiffType,
                                         const std::string& songId, const std::string& songDifficulty,
                                         int32_t userCurrentLevel, QTXDictionary customParams) {
    AddText(customParams, PARAM_BOT_1_DIFF_TYPE, bot1DiffType);
    AddText(customParams, PARAM_BOT_2_DIFF_TYPE, bot2DiffType);
    AddText(customParams, PARAM_SONG_ID, songId);
    AddText(customParams, PARAM_SONG_DIFFICULTY, songDifficulty);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(MATCHMAKING_FOUND_ALL, std::move(customParams));
}

// Combines the fields of LogMatchmakingStart with the two bot types. The six strings precede the
// level, and their order differs from LogMatchmakingStart, where the song comes first.
void Matchmaking::LogMatchmakingEnterGameplay(const std::string& bot1DiffType,
                                              const std::string& bot2DiffType, const std::string& songId,
                                              const std::string& songName, const std::string& songDifficulty,
                                              const std::string& songPlayType, int32_t userCurrentLevel,
                                              QTXDictionary customParams) {
    AddText(customParams, PARAM_BOT_1_DIFF_TYPE, bot1DiffType);
    AddText(customParams, PARAM_BOT_2_DIFF_TYPE, bot2DiffType);
    AddText(customParams, PARAM_SONG_ID, songId);
    AddText(customParams, PARAM_SONG_NAME, songName);
    AddText(customParams, PARAM_SONG_DIFFICULTY, songDifficulty);
    AddText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(MATCHMAKING_ENTER_GAMEPLAY, std::move(customParams));
}

// First-time user.

using FTUE = GameEventTracking::FTUEEvents;

// Shared by the two note-fail events of the first session. Progress and playtime go under keys of
// their own, not under the ones AddSongPosition uses, so a fail position is not mixed up with the
// song position in quit and hit events.
void FTUE::AddNoteFail(QTXDictionary& customParams, const std::string& noteFailType, int32_t noteFailOrder,
                       int32_t songProgressFail, int32_t songPlaytimeFail) {
    AddText(customParams, PARAM_NOTE_FAIL_TYPE, noteFailType);
    customParams.Set(PARAM_NOTE_FAIL_ORDER, noteFailOrder);
    customParams.Set(PARAM_SONG_PROGRESS_FAIL, songProgressFail);
    customParams.Set(PARAM_SONG_PLAYTIME_FAIL, songPlaytimeFail);
}

// Id, name and difficulty, each left out on its own when blank: an id with a blank name gives an
// event with the id only. Nothing is added if all three are blank.
void FTUE::AddSongIdentity(QTXDictionary& customParams, const std::string& songId,
                           const std::string& songName, const std::string& songDifficulty) {
    AddText(customParams, PARAM_SONG_ID, songId);
    AddText(customParams, PARAM_SONG_NAME, songName);
    AddText(customParams, PARAM_SONG_DIFFICULTY, songDifficulty);
}

// Each bot type is tested separately, so an event can carry the second without the first.
void FTUE::AddBots(QTXDictionary& customParams, const std::string& bot1DiffType,
                   const std::string& bot2DiffType) {
    AddText(customParams, PARAM_BOT_1_DIFF_TYPE, bot1DiffType);
    AddText(customParams, PARAM_BOT_2_DIFF_TYPE, bot2DiffType);
}

// Shared by LogS2SongAp and LogS2SongStart, which differ only in event name. It consists of texts
// only, so with blank arguments it adds nothing. The player's level is not part of it, in contrast
// to AddS2Player.
void FTUE::AddS2SongOpening(QTXDictionary& customParams, const std::string& dancerId,
                            const std::string& songId, const std::string& songName,
                            const std::string& songDifficulty, const std::string& songPlayType,
                            const std::string& bot1DiffType, const std::string& bot2DiffType) {
    AddText(customParams, PARAM_DANCER_ID, dancerId);
    AddSongIdentity(customParams, songId, songName, songDifficulty);
    AddText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
    AddBots(customParams, bot1DiffType, bot2DiffType);
}

// The player and song context for the events inside and after the second song. It differs from
// AddS2SongOpening in two ways: the level is included and always written, and the play type is
// absent.
void FTUE::AddS2Player(QTXDictionary& customParams, const std::string& dancerId, int32_t userCurrentLevel,
                       const std::string& songId, const std::string& songName,
                       const std::string& songDifficulty, const std::string& bot1DiffType,
                       const std::string& bot2DiffType) {
    AddText(customParams, PARAM_DANCER_ID, dancerId);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    AddSongIdentity(customParams, songId, songName, songDifficulty);
    AddBots(customParams, bot1DiffType, bot2DiffType);
}

// Three plain numbers under the same keys as the match events use. All are written even when 0, so
// a quit before the first note still reports a position.
void FTUE::AddSongPosition(QTXDictionary& customParams, int32_t songProgress, int32_t songPlaytime,
                           int32_t songLastNote) {
    customParams.Set(PARAM_SONG_PROGRESS, songProgress);
    customParams.Set(PARAM_SONG_PLAYTIME, songPlaytime);
    customParams.Set(PARAM_SONG_LAST_NOTE, songLastNote);
}

// Shared by LogS1SongEnd and LogS1SongResult. It names neither song, dancer nor bots, since the
// first-session methods do not receive them after LogS1SongAp. All eight values are numbers and so
// are always present.
void FTUE::AddS1SongEnd(QTXDictionary& customParams, int32_t userSongScore, int32_t maxSongScore,
                        float songPerformanceRate, float perfectRate, float greatRate, float coolRate,
                        float missRate, int32_t combo) {
    customParams.Set(PARAM_USER_SONG_SCORE, userSongScore);
    customParams.Set(PARAM_MAX_SONG_SCORE, maxSongScore);
    customParams.Set(PARAM_SONG_PERFORMANCE_RATE, songPerformanceRate);
    customParams.Set(PARAM_PERFECT_RATE, perfectRate);
    customParams.Set(PARAM_GREAT_RATE, greatRate);
    customParams.Set(PARAM_COOL_RATE, coolRate);
    customParams.Set(PARAM_MISS_RATE, missRate);
    customParams.Set(PARAM_COMBO, combo);
}

// Builds on AddS2Player, so the second song's end names the player, song and bots that the first
// song's does not. The performance rate and the cool rate are not among the arguments, so these
// keys cannot be expected in S2 events although S1 events have them.
void FTUE::AddS2SongEnd(QTXDictionary& customParams, const std::string& dancerId, int32_t userCurrentLevel,
                        const std::string& songId, const std::string& songName,
                        const std::string& songDifficulty, const std::string& bot1DiffType,
                        const std::string& bot2DiffType, int32_t userSongScore, int32_t maxSongScore,
                        float perfectRate, float greatRate, float missRate, int32_t combo,
                        const std::string& matchRanking) {
    AddS2Player(customParams, dancerId, userCurrentLevel, songId, songName, songDifficulty, bot1DiffType,
                bot2DiffType);
    customParams.Set(PARAM_USER_SONG_SCORE, userSongScore);
    customParams.Set(PARAM_MAX_SONG_SCORE, maxSongScore);
    // Three rates here against five in AddS1SongEnd. Mind this when copying a call from one to the
    // other, because a surplus float would not match the combo that follows.
    customParams.Set(PARAM_PERFECT_RATE, perfectRate);
    customParams.Set(PARAM_GREAT_RATE, greatRate);
    customParams.Set(PARAM_MISS_RATE, missRate);
    customParams.Set(PARAM_COMBO, combo);
    AddText(customParams, PARAM_MATCH_RANKING, matchRanking);
}

// Blank text is left out here, while the helper of the same name in the home events writes both
// keys in every case. The two are separate methods with different argument types.
void FTUE::AddPlayTypeAndName(QTXDictionary& customParams, const std::string& songPlayType,
                              const std::string& songName) {
    AddText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
    AddText(customParams, PARAM_SONG_NAME, songName);
}

// Shared by the first-time views that record how a screen was opened. The song count is always
// written, so a player who has finished no song is reported with 0, while a blank opening type
// just leaves its key out.
void FTUE::AddOpening(QTXDictionary& customParams, const std::string& typeOpen, int32_t totalSongEnd) {
    AddText(customParams, PARAM_TYPE_OPEN, typeOpen);
    customParams.Set(PARAM_TOTAL_SONG_END, totalSongEnd);
}

// Has no arguments of its own: the event holds the caller's extra parameters and the connection
// state that the route adds.
void FTUE::LogLoadingStart(QTXDictionary customParams) {
    LogFunnelEvent(FN_LOADING_START, std::move(customParams));
}

void FTUE::LogLoadingEnd(QTXDictionary customParams) {
    LogFunnelEvent(FN_LOADING_END, std::move(customParams));
}

// Both offered dancers are optional, each under its own key. With only the second one known, the
// event has the second key alone and does not move it to the first.
void FTUE::LogChooseDancerShow(const std::string& dancerIdFirst, const std::string& dancerIdSecond,
                               QTXDictionary customParams) {
    AddText(customParams, PARAM_DANCER_ID_FIRST, dancerIdFirst);
    AddText(customParams, PARAM_DANCER_ID_SECOND, dancerIdSecond);
    LogFunnelEvent(FN_CHOOSE_DANCER_SHOW, std::move(customParams));
}

// Goes through LogEvent although its neighbours use the funnel route. The two note-fail events of
// the first session are the only other first-time events that do so, so keep this in mind before
// making the routes uniform.
void FTUE::LogChooseDancerSwitch(const std::string& targetDancerId, QTXDictionary customParams) {
    AddText(customParams, PARAM_TARGET_DANCER_ID, targetDancerId);
    LogEvent(FN_CHOOSE_DANCER_SWITCH, std::move(customParams));
}

// Uses a key of its own for the chosen dancer, so it can be told from the target of a switch and
// from the dancer id in the song events.
void FTUE::LogChooseDancerConfirm(const std::string& chosenDancerId, QTXDictionary customParams) {
    AddText(customParams, PARAM_CHOSEN_DANCER_ID, chosenDancerId);
    LogFunnelEvent(FN_CHOOSE_DANCER_CONFIRM, std::move(customParams));
}

// The only first-session event that names the dancer and the song. Later S1 events leave them out,
// so they can be tied to a song only through this one. It has no bot types, unlike its S2
// counterpart.
void FTUE::LogS1SongAp(const std::string& dancerId, const std::string& songId, const std::string& songName,
                       const std::string& songDifficulty, const std::string& songPlayType,
                       QTXDictionary customParams) {
    AddText(customParams, PARAM_DANCER_ID, dancerId);
    AddSongIdentity(customParams, songId, songName, songDifficulty);
    AddText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
    LogFunnelEvent(FN_S1_SONG_AP, std::move(customParams));
}

void FTUE::LogS1DimRoundShow(QTXDictionary customParams) {
    LogFunnelEvent(FN_S1_DIM_ROUND_SHOW, std::move(customParams));
}

void FTUE::LogS1DimRoundStart(QTXDictionary customParams) {
    LogFunnelEvent(FN_S1_DIM_ROUND_START, std::move(customParams));
}

// Logged for a single failed note, through the ordinary route and not the funnel. The summary of
// the round is LogS1DimRoundPass, which is a funnel step.
void FTUE::LogS1DimRoundNoteFail(const std::string& noteFailType, int32_t noteFailOrder,
                                 int32_t songProgressFail, int32_t songPlaytimeFail,
                                 QTXDictionary customParams) {
    AddNoteFail(customParams, noteFailType, noteFailOrder, songProgressFail, songPlaytimeFail);
    LogEvent(FN_S1_DIM_ROUND_NOTE_FAIL, std::move(customParams));
}

// Sums up a round with one count for each kind of note. The counts come from the caller; nothing
// is added up here from the single LogS1DimRoundNoteFail events, so both must be kept in step by
// the code that logs them.
void FTUE::LogS1DimRoundPass(const std::string& roundStatus, int32_t normalNoteFail, int32_t longNoteFail,
                             int32_t swipeNoteFail, int32_t spaceBarNoteFail, int32_t otherNoteFail,
                             const std::string& noteFailType, std::optional<int32_t> noteFailOrder,
                             QTXDictionary customParams) {
    AddText(customParams, PARAM_ROUND_STATUS, roundStatus);
    // All five counts are written even when 0, so a round without a mistake shows five zeros and
    // not five missing keys.
    customParams.Set(PARAM_NORMAL_NOTE_FAIL, normalNoteFail);
    customParams.Set(PARAM_LONG_NOTE_FAIL, longNoteFail);
    customParams.Set(PARAM_SWIPE_NOTE_FAIL, swipeNoteFail);
    customParams.Set(PARAM_SPACE_BAR_NOTE_FAIL, spaceBarNoteFail);
    customParams.Set(PARAM_OTHER_NOTE_FAIL, otherNoteFail);
    // Type and order describe a failed note and may both be absent: blank text leaves out the
    // type, an empty optional leaves out the order. They are tested independently, so the caller
    // should pass both or neither.
    AddText(customParams, PARAM_NOTE_FAIL_TYPE, noteFailType);
    // Tests whether an order was given and not whether it is above zero, so an order of 0 is still
    // written. A plain int32_t could not tell those two cases apart.
    if (noteFailOrder) customParams.Set(PARAM_NOTE_FAIL_ORDER, *noteFailOrder);
    LogFunnelEvent(FN_S1_DIM_ROUND_PASS, std::move(customParams));
}

void FTUE::LogS1SongRoundStart(QTXDictionary customParams) {
    LogFunnelEvent(FN_S1_SONG_ROUND_START, std::move(customParams));
}

// Sends the same fields as the note fail of the dim round, and only the event name says which
// round it was.
void FTUE::LogS1SongRoundNoteFail(const std::string& noteFailType, int32_t noteFailOrder,
                                  int32_t songProgressFail, int32_t songPlaytimeFail,
                                  QTXDictionary customParams) {
    AddNoteFail(customParams, noteFailType, noteFailOrder, songProgressFail, songPlaytimeFail);
    LogEvent(FN_S1_SONG_ROUND_NOTE_FAIL, std::move(customParams));
}

// A funnel step, whereas the match's own quit event goes through LogEventImmediately. The reason
// goes under PARAM_QUIT_REASSON, a different constant from the PARAM_QUIT_REASON of the match
// event, so a report over both has to look at both keys.
void FTUE::LogS1SongQuit(const std::string& quitReasson, const std::string& quitPhase, int32_t songProgress,
                         int32_t songPlaytime, int32_t songLastNote, QTXDictionary customParams) {
    AddText(customParams, PARAM_QUIT_REASSON, quitReasson);
    AddText(customParams, PARAM_QUIT_PHASE, quitPhase);
    AddSongPosition(customParams, songProgress, songPlaytime, songLastNote);
    LogFunnelEvent(FN_S1_SONG_QUIT, std::move(customParams));
}

// Adds nothing to the shared outcome; the ranking comes only with the result event below.
void FTUE::LogS1SongEnd(int32_t userSongScore, int32_t maxSongScore, float songPerformanceRate,
                        float perfectRate, float greatRate, float coolRate, float missRate, int32_t combo,
                        QTXDictionary customParams) {
    AddS1SongEnd(customParams, userSongScore, maxSongScore, songPerformanceRate, perfectRate, greatRate,
                 coolRate, missRate, combo);
    LogFunnelEvent(FN_S1_SONG_END, std::move(customParams));
}

// Repeats the whole outcome of LogS1SongEnd and adds gains and ranking. The ranking is the last of
// the new fields and the only one that a blank value leaves out.
void FTUE::LogS1SongResult(int32_t userSongScore, int32_t maxSongScore, float songPerformanceRate,
                           float perfectRate, float greatRate, float coolRate, float missRate, int32_t combo,
                           int32_t expGain, int32_t coinGain, const std::string& matchRanking,
                           QTXDictionary customParams) {
    AddS1SongEnd(customParams, userSongScore, maxSongScore, songPerformanceRate, perfectRate, greatRate,
                 coolRate, missRate, combo);
    customParams.Set(PARAM_EXP_GAIN, expGain);
    customParams.Set(PARAM_COIN_GAIN, coinGain);
    AddText(customParams, PARAM_MATCH_RANKING, matchRanking);
    LogFunnelEvent(FN_S1_SONG_RESULT, std::move(customParams));
}

void FTUE::LogS1WelcomePopupShow(QTXDictionary customParams) {
    LogFunnelEvent(FN_S1_WELCOME_POPUP_SHOW, std::move(customParams));
}

void FTUE::LogS1WelcomePopupClick(QTXDictionary customParams) {
    LogFunnelEvent(FN_S1_WELCOME_POPUP_CLICK, std::move(customParams));
}

// Carries only the song identity. The match version, LogMatchmakingStart, also sends the play type
// and the level and uses a different route.
void FTUE::LogS2MatchmakingStart(const std::string& songId, const std::string& songName,
                                 const std::string& songDifficulty, QTXDictionary customParams) {
    AddSongIdentity(customParams, songId, songName, songDifficulty);
    LogFunnelEvent(FN_S2_MATCHMAKING_START, std::move(customParams));
}

// Takes two bot types but one config id, which is written under the key for bot 1. A blank id is
// left out without affecting the bot types.
void FTUE::LogS2MatchmakingFoundAll(const std::string& bot1DiffType, const std::string& bot2DiffType,
                                    const std::string& botConfigId1, const std::string& songId,
                                    const std::string& songName, const std::string& songDifficulty,
                                    QTXDictionary customParams) {
    AddBots(customParams, bot1DiffType, bot2DiffType);
    AddText(customParams, PARAM_BOT_CONFIG_ID_1, botConfigId1);
    AddSongIdentity(customParams, songId, songName, songDifficulty);
    LogFunnelEvent(FN_S2_MATCHMAKING_FOUND_ALL, std::move(customParams));
}

void FTUE::LogS2IntroShow(QTXDictionary customParams) {
    LogFunnelEvent(FN_S2_INTRO_SHOW, std::move(customParams));
}

// Sends the opening fields in full, including the play type. As it shares its helper with
// LogS2SongStart, a change there alters both steps of the funnel.
void FTUE::LogS2SongAp(const std::string& dancerId, const std::string& songId, const std::string& songName,
                       const std::string& songDifficulty, const std::string& songPlayType,
                       const std::string& bot1DiffType, const std::string& bot2DiffType,
                       QTXDictionary customParams) {
    AddS2SongOpening(customParams, dancerId, songId, songName, songDifficulty, songPlayType, bot1DiffType,
                     bot2DiffType);
    LogFunnelEvent(FN_S2_SONG_AP, std::move(customParams));
}

void FTUE::LogS2SongStart(const std::string& dancerId, const std::string& songId, const std::string& songName,
                          const std::string& songDifficulty, const std::string& songPlayType,
                          const std::string& bot1DiffType, const std::string& bot2DiffType,
                          QTXDictionary customParams) {
    AddS2SongOpening(customParams, dancerId, songId, songName, songDifficulty, songPlayType, bot1DiffType,
                     bot2DiffType);
    LogFunnelEvent(FN_S2_SONG_START, std::move(customParams));
}

// A hit in the second song is logged through the funnel route, while LogSongNoteHit of a normal
// match uses LogEvent. The fields also differ: song order, play type and unique type are not sent
// here.
void FTUE::LogS2SongNoteHit(const std::string& dancerId, int32_t userCurrentLevel, const std::string& songId,
                            const std::string& songName, const std::string& songDifficulty,
                            const std::string& bot1DiffType, const std::string& bot2DiffType,
                            int32_t songProgress, int32_t songPlaytime, int32_t songLastNote,
                            const std::string& noteHitType, const std::string& noteType,
                            QTXDictionary customParams) {
    AddS2Player(customParams, dancerId, userCurrentLevel, songId, songName, songDifficulty, bot1DiffType,
                bot2DiffType);
    // Written after the player fields, but the order does not matter, since the helpers write
    // separate keys.
    AddSongPosition(customParams, songProgress, songPlaytime, songLastNote);
    AddText(customParams, PARAM_NOTE_HIT_TYPE, noteHitType);
    AddText(customParams, PARAM_NOTE_TYPE, noteType);
    LogFunnelEvent(FN_S2_SONG_NOTE_HIT, std::move(customParams));
}

// Sends the player context alone, which makes it the smallest of the S2 events that include the
// level.
void FTUE::LogS2MeStart(const std::string& dancerId, int32_t userCurrentLevel, const std::string& songId,
                        const std::string& songName, const std::string& songDifficulty,
                        const std::string& bot1DiffType, const std::string& bot2DiffType,
                        QTXDictionary customParams) {
    AddS2Player(customParams, dancerId, userCurrentLevel, songId, songName, songDifficulty, bot1DiffType,
                bot2DiffType);
    LogFunnelEvent(FN_S2_ME_START, std::move(customParams));
}

// Writes id and name itself because it receives no difficulty, which AddSongIdentity would
// require. The level is missing from its arguments as well, so AddS2Player does not fit either.
void FTUE::LogS2SongQuit(const std::string& dancerId, const std::string& songId, const std::string& songName,
                         const std::string& bot1DiffType, const std::string& bot2DiffType,
                         const std::string& quitReasson, const std::string& quitPhase, int32_t songProgress,
                         int32_t songPlaytime, int32_t songLastNote, QTXDictionary customParams) {
    AddText(customParams, PARAM_DANCER_ID, dancerId);
    AddText(customParams, PARAM_SONG_ID, songId);
    AddText(customParams, PARAM_SONG_NAME, songName);
    AddBots(customParams, bot1DiffType, bot2DiffType);
    AddText(customParams, PARAM_QUIT_REASSON, quitReasson);
    AddText(customParams, PARAM_QUIT_PHASE, quitPhase);
    AddSongPosition(customParams, songProgress, songPlaytime, songLastNote);
    LogFunnelEvent(FN_S2_SONG_QUIT, std::move(customParams));
}

// All fields come from AddS2SongEnd, ranking included. In the first session the ranking appears
// only in the result event.
void FTUE::LogS2SongEnd(const std::string& dancerId, int32_t userCurrentLevel, const std::string& songId,
                        const std::string& songName, const std::string& songDifficulty,
                        const std::string& bot1DiffType, const std::string& bot2DiffType,
                        int32_t userSongScore, int32_t maxSongScore, float perfectRate, float greatRate,
                        float missRate, int32_t combo, const std::string& matchRanking,
                        QTXDictionary customParams) {
    AddS2SongEnd(customParams, dancerId, userCurrentLevel, songId, songName, songDifficulty, bot1DiffType,
                 bot2DiffType, userSongScore, maxSongScore, perfectRate, greatRate, missRate, combo,
                 matchRanking);
    LogFunnelEvent(FN_S2_SONG_END, std::move(customParams));
}

// The end event's fields plus the two gains. Both methods take the outcome as arguments, so the
// caller has to pass the same values twice for end and result to agree.
void FTUE::LogS2SongResult(const std::string& dancerId, int32_t userCurrentLevel, const std::string& songId,
                           const std::string& songName, const std::string& songDifficulty,
                           const std::string& bot1DiffType, const std::string& bot2DiffType,
                           int32_t userSongScore, int32_t maxSongScore, float perfectRate, float greatRate,
                           float missRate, int32_t combo, const std::string& matchRanking, int32_t expGain,
                           int32_t coinGain, QTXDictionary customParams) {
    AddS2SongEnd(customParams, dancerId, userCurrentLevel, songId, songName, songDifficulty, bot1DiffType,
                 bot2DiffType, userSongScore, maxSongScore, perfectRate, greatRate, missRate, combo,
                 matchRanking);
    customParams.Set(PARAM_EXP_GAIN, expGain);
    customParams.Set(PARAM_COIN_GAIN, coinGain);
    LogFunnelEvent(FN_S2_SONG_RESULT, std::move(customParams));
}

// The first-time version of the home view. It leaves out blank texts and takes the funnel route,
// while the version in the home events writes both keys in every case and uses LogEvent.
void FTUE::LogHomeScreenView(const std::string& songPlayType, const std::string& songName,
                             QTXDictionary customParams) {
    AddPlayTypeAndName(customParams, songPlayType, songName);
    LogFunnelEvent(FN_HOME_SCREEN_VIEW, std::move(customParams));
}

// The same fields as the view, so a view and the click that follows can be compared by play type
// and song.
void FTUE::LogHomeClickPlay(const std::string& songPlayType, const std::string& songName,
                            QTXDictionary customParams) {
    AddPlayTypeAndName(customParams, songPlayType, songName);
    LogFunnelEvent(FN_HOME_CLICK_PLAY, std::move(customParams));
}

void FTUE::LogLevelpassView(const std::string& typeOpen, int32_t totalSongEnd, QTXDictionary customParams) {
    AddOpening(customParams, typeOpen, totalSongEnd);
    LogFunnelEvent(FN_LEVELPASS_VIEW, std::move(customParams));
}

// Combines the reward with the opening fields. The amount is written without a check, so 0 is
// reported as 0, whereas the reward helper of the ad events leaves out an amount that is not above
// zero.
void FTUE::LogLevelPassClaimReward(const std::string& milestoneId, const std::string& rewardTier,
                                   const std::string& rewardType, int32_t rewardAmount,
                                   const std::string& typeOpen, int32_t totalSongEnd,
                                   QTXDictionary customParams) {
    AddText(customParams, PARAM_MILESTONE_ID, milestoneId);
    AddText(customParams, PARAM_REWARD_TIER, rewardTier);
    AddText(customParams, PARAM_REWARD_TYPE, rewardType);
    customParams.Set(PARAM_REWARD_AMOUNT, rewardAmount);
    AddOpening(customParams, typeOpen, totalSongEnd);
    LogFunnelEvent(FN_LEVEL_PASS_CLAIM_REWARD, std::move(customParams));
}

void FTUE::LogDancerFirstOpen(const std::string& typeOpen, int32_t totalSongEnd, QTXDictionary customParams) {
    AddOpening(customParams, typeOpen, totalSongEnd);
    LogFunnelEvent(FN_DANCER_FIRST_OPEN, std::move(customParams));
}

// The dancer id is optional: if it is blank, the event has the same fields as LogDancerFirstOpen
// and is told apart by name only.
void FTUE::LogDancerScreenView(const std::string& dancerId, const std::string& typeOpen, int32_t totalSongEnd,
                               QTXDictionary customParams) {
    AddText(customParams, PARAM_DANCER_ID, dancerId);
    AddOpening(customParams, typeOpen, totalSongEnd);
    LogFunnelEvent(FN_DANCER_SCREEN_VIEW, std::move(customParams));
}

void FTUE::LogHomeClickProfile(const std::string& typeOpen, int32_t totalSongEnd,
                               QTXDictionary customParams) {
    AddOpening(customParams, typeOpen, totalSongEnd);
    LogFunnelEvent(FN_HOME_CLICK_PROFILE, std::move(customParams));
}

// The old profile comes first and the new one second. Both are strings, so a swapped call compiles
// and reports the change backwards. They are not compared, and equal values are logged like any
// others.
void FTUE::LogProfileChange(const std::string& lastedProfile, const std::string& currentProfile,
                            const std::string& typeOpen, int32_t totalSongEnd, QTXDictionary customParams) {
    AddText(customParams, PARAM_LASTED_PROFILE, lastedProfile);
    AddText(customParams, PARAM_CURRENT_PROFILE, currentProfile);
    AddOpening(customParams, typeOpen, totalSongEnd);
    LogFunnelEvent(FN_PROFILE_CHANGE, std::move(customParams));
}

// The tab name comes last in the arguments here but first in LogSongListTabSwitch. It also has its
// own key for the default tab, so the opening tab is not mistaken for a switch.
void FTUE::LogSongList(const std::string& typeOpen, int32_t totalSongEnd, const std::string& tabNameDefault,
                       QTXDictionary customParams) {
    AddOpening(customParams, typeOpen, totalSongEnd);
    AddText(customParams, PARAM_TAB_NAME_DEFAULT, tabNameDefault);
    LogFunnelEvent(FN_SONG_LIST, std::move(customParams));
}

void FTUE::LogSongListTabSwitch(const std::string& tabName, const std::string& typeOpen, int32_t totalSongEnd,
                                QTXDictionary customParams) {
    AddText(customParams, PARAM_TAB_NAME, tabName);
    AddOpening(customParams, typeOpen, totalSongEnd);
    LogFunnelEvent(FN_SONG_LIST_TAB_SWITCH, std::move(customParams));
}

// Home, dancers, shop and career pass.

using Home = GameEventTracking::CoreloopHome;

// Writes both keys in every case, so a home event always shows whether song and play type were
// known. A null name appears as an empty Payload, where the first-time helper of the same name
// would leave the key out.
void Home::AddPlayTypeAndName(QTXDictionary& customParams, const NullableText& songPlayType,
                              const NullableText& songName) {
    AddPlainText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
    AddPlainText(customParams, PARAM_SONG_NAME, songName);
}

// Shared by the popup and confirm events of a dancer purchase, so both describe the offer with the
// same keys. The price is a bare number and only has meaning together with the currency type next
// to it.
void Home::AddPrice(QTXDictionary& customParams, const NullableText& dancerId, int32_t price,
                    const NullableText& currencyType) {
    AddPlainText(customParams, PARAM_DANCER_ID, dancerId);
    customParams.Set(PARAM_PRICE, price);
    AddPlainText(customParams, PARAM_CURRENCY_TYPE, currencyType);
}

// The basis of the four coin exchange events. The rate is taken from the caller and not worked out
// from coins and gems: 500 coins for 10 gems are sent with whatever rate is passed in.
void Home::AddCoinExchange(QTXDictionary& customParams, int32_t coinAmount, int32_t gemSpent,
                           float exchangeRate) {
    customParams.Set(PARAM_COIN_AMOUNT, coinAmount);
    customParams.Set(PARAM_GEM_SPENT, gemSpent);
    customParams.Set(PARAM_EXCHANGE_RATE, exchangeRate);
}

void Home::LogHomeScreenView(const NullableText& songPlayType, const NullableText& songName,
                             QTXDictionary customParams) {
    AddPlayTypeAndName(customParams, songPlayType, songName);
    LogEvent(HOME_SCREEN_VIEW, std::move(customParams));
}

void Home::LogHomeClickProfile(QTXDictionary customParams) {
    LogEvent(HOME_CLICK_PROFILE, std::move(customParams));
}

// Reports both balances whichever currency was tapped, so the currency type alone says what the
// player chose.
void Home::LogHomeClickCurrencyZone(const NullableText& currencyType, int32_t coinBalance, int32_t gemBalance,
                                    int32_t userCurrentLevel, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_CURRENCY_TYPE, currencyType);
    customParams.Set(PARAM_COIN_BALANCE, coinBalance);
    customParams.Set(PARAM_GEM_BALANCE, gemBalance);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(HOME_CLICK_CURRENCY_ZONE, std::move(customParams));
}

void Home::LogHomeClickPlay(const NullableText& songPlayType, const NullableText& songName,
                            QTXDictionary customParams) {
    AddPlayTypeAndName(customParams, songPlayType, songName);
    LogEvent(HOME_CLICK_PLAY, std::move(customParams));
}

// Uses the same two profile keys as the first-time event but sends the level in place of the
// opening fields. A missing old profile is sent as null, which keeps the key in the event.
void Home::LogProfileChange(const NullableText& lastedProfile, const NullableText& currentProfile,
                            int32_t userCurrentLevel, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_LASTED_PROFILE, lastedProfile);
    AddPlainText(customParams, PARAM_CURRENT_PROFILE, currentProfile);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(PROFILE_CHANGE, std::move(customParams));
}

void Home::LogSongListOpen(QTXDictionary customParams) {
    LogEvent(SONG_LIST_OPEN, std::move(customParams));
}

void Home::LogSongListTabSwitch(const NullableText& tabName, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_TAB_NAME, tabName);
    LogEvent(SONG_LIST_TAB_SWITCH, std::move(customParams));
}

void Home::LogShuffleOptionSelect(const NullableText& shuffleType, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_SHUFFLE_TYPE, shuffleType);
    LogEvent(SHUFFLE_OPTION_SELECT, std::move(customParams));
}

// Ownership arrives as text and not as a bool, so the wording is up to the caller, and a null
// stands for an unknown state. It is not checked against any fixed set of values.
void Home::LogSongSelectFromList(const NullableText& songId, const NullableText& owned,
                                 QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_SONG_ID, songId);
    AddPlainText(customParams, PARAM_OWNED, owned);
    LogEvent(SONG_SELECT_FROM_LIST, std::move(customParams));
}

// Writes price and currency itself because AddPrice is tied to a dancer id. The keys for both are
// the same ones, so song and dancer purchases can be compared by price.
void Home::LogSongPurchaseConfirm(const NullableText& songId, int32_t price, const NullableText& currencyType,
                                  int32_t userCurrentLevel, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_SONG_ID, songId);
    customParams.Set(PARAM_PRICE, price);
    AddPlainText(customParams, PARAM_CURRENCY_TYPE, currencyType);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(SONG_PURCHASE_CONFIRM, std::move(customParams));
}

void Home::LogDancerScreenView(QTXDictionary customParams) {
    LogEvent(DANCER_SCREEN_VIEW, std::move(customParams));
}

void Home::LogDancerSelect(const NullableText& dancerId, const NullableText& rarity,
                           QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_DANCER_ID, dancerId);
    AddPlainText(customParams, PARAM_RARITY, rarity);
    LogEvent(DANCER_SELECT, std::move(customParams));
}

// Differs from LogDancerSelect by the ownership text placed between id and rarity. All three
// arguments have the same type, so a call copied from there must be reordered with care.
void Home::LogDancerItemView(const NullableText& dancerId, const NullableText& owned,
                             const NullableText& rarity, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_DANCER_ID, dancerId);
    AddPlainText(customParams, PARAM_OWNED, owned);
    AddPlainText(customParams, PARAM_RARITY, rarity);
    LogEvent(DANCER_ITEM_VIEW, std::move(customParams));
}

// The offer as AddPrice describes it, plus whether the player can pay. That answer is text from
// the caller; no balance is looked at here.
void Home::LogDancerPurchasePopupOpen(const NullableText& dancerId, int32_t price,
                                      const NullableText& currencyType, const NullableText& afford,
                                      QTXDictionary customParams) {
    AddPrice(customParams, dancerId, price, currencyType);
    AddPlainText(customParams, PARAM_AFFORD, afford);
    LogEvent(DANCER_PURCHASE_POPUP_OPEN, std::move(customParams));
}

// Sends the offer without the afford text. What follows is reported by separate events for
// success, cancel and fail, none of which is logged from here.
void Home::LogDancerPurchaseConfirm(const NullableText& dancerId, int32_t price,
                                    const NullableText& currencyType, QTXDictionary customParams) {
    AddPrice(customParams, dancerId, price, currencyType);
    LogEvent(DANCER_PURCHASE_CONFIRM, std::move(customParams));
}

// Sends the three AddPrice keys plus a location. A null location still appears with its key here,
// while the balance events leave out a blank one under the same key.
void Home::LogDancerUnlockSuccess(const NullableText& dancerId, const NullableText& location, int32_t price,
                                  const NullableText& currencyType, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_DANCER_ID, dancerId);
    AddPlainText(customParams, PARAM_LOCATION, location);
    customParams.Set(PARAM_PRICE, price);
    AddPlainText(customParams, PARAM_CURRENCY_TYPE, currencyType);
    LogEvent(DANCER_UNLOCK_SUCCESS, std::move(customParams));
}

void Home::LogDancerPurchaseCancel(const NullableText& dancerId, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_DANCER_ID, dancerId);
    LogEvent(DANCER_PURCHASE_CANCEL, std::move(customParams));
}

// Reports how much was needed and how much was there, so the shortfall can be worked out from the
// event: 300 required and 120 available means 180 short. The two numbers are not compared, so
// nothing ensures that required is the larger one.
void Home::LogDancerPurchaseFail(const NullableText& dancerId, const NullableText& currencyType,
                                 int32_t required, int32_t available, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_DANCER_ID, dancerId);
    AddPlainText(customParams, PARAM_CURRENCY_TYPE, currencyType);
    customParams.Set(PARAM_REQUIRED, required);
    customParams.Set(PARAM_AVAILABLE, available);
    LogEvent(DANCER_PURCHASE_FAIL, std::move(customParams));
}

void Home::LogShopView(const NullableText& entrySurface, int32_t userCurrentLevel,
                       QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_ENTRY_SURFACE, entrySurface);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    LogEvent(SHOP_VIEW, std::move(customParams));
}

// Records a claim with both balances before and after it. The amount is not checked against them:
// 50 coins claimed with 100 before and 150 after is consistent, but any other numbers would be
// sent just the same. Several int32_t arguments follow each other, so keep their order in every
// call.
void Home::LogDailyRewardClaim(const NullableText& rewardType, const NullableText& claimMethod,
                               const std::string& adSource, int32_t rewardAmount, int32_t coinBalanceBefore,
                               int32_t coinBalanceAfter, int32_t gemBalanceBefore, int32_t gemBalanceAfter,
                               int32_t userCurrentLevel, const NullableText& cooldownStatus,
                               int32_t dayStreak, QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_REWARD_TYPE, rewardType);
    AddPlainText(customParams, PARAM_CLAIM_METHOD, claimMethod);
    // The one text in the home events that follows the blank rule: a claim without an ad has no ad
    // source key. The other texts of this event keep their keys even when null.
    AddText(customParams, PARAM_AD_SOURCE, adSource);
    customParams.Set(PARAM_REWARD_AMOUNT, rewardAmount);
    customParams.Set(PARAM_COIN_BALANCE_BEFORE, coinBalanceBefore);
    customParams.Set(PARAM_COIN_BALANCE_AFTER, coinBalanceAfter);
    customParams.Set(PARAM_GEM_BALANCE_BEFORE, gemBalanceBefore);
    customParams.Set(PARAM_GEM_BALANCE_AFTER, gemBalanceAfter);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    AddPlainText(customParams, PARAM_COOLDOWN_STATUS, cooldownStatus);
    customParams.Set(PARAM_DAY_STREAK, dayStreak);
    LogEvent(DAILY_REWARD_CLAIM, std::move(customParams));
}

// The success event has no current gem count, while popup, cancel and fail all send one.
void Home::LogCoinExchangeSuccess(int32_t coinAmount, int32_t gemSpent, float exchangeRate,
                                  QTXDictionary customParams) {
    AddCoinExchange(customParams, coinAmount, gemSpent, exchangeRate);
    LogEvent(COIN_EXCHANGE_SUCCESS, std::move(customParams));
}

// The gem count lies next to the exchange itself, so it can be seen whether the offer was within
// reach. Both are plain numbers from the caller, and neither is checked.
void Home::LogCoinExchangePopup(int32_t coinAmount, int32_t gemSpent, float exchangeRate, int32_t currentGem,
                                QTXDictionary customParams) {
    AddCoinExchange(customParams, coinAmount, gemSpent, exchangeRate);
    customParams.Set(PARAM_CURRENT_GEM, currentGem);
    LogEvent(COIN_EXCHANGE_POPUP, std::move(customParams));
}

void Home::LogCoinExchangeCancel(int32_t coinAmount, int32_t gemSpent, float exchangeRate, int32_t currentGem,
                                 QTXDictionary customParams) {
    AddCoinExchange(customParams, coinAmount, gemSpent, exchangeRate);
    customParams.Set(PARAM_CURRENT_GEM, currentGem);
    LogEvent(COIN_EXCHANGE_CANCEL, std::move(customParams));
}

// Has the same arguments and keys as the popup and cancel events, so one attempt can be followed
// by comparing their values. It gives no reason for the failure.
void Home::LogCoinExchangeFail(int32_t coinAmount, int32_t gemSpent, float exchangeRate, int32_t currentGem,
                               QTXDictionary customParams) {
    AddCoinExchange(customParams, coinAmount, gemSpent, exchangeRate);
    customParams.Set(PARAM_CURRENT_GEM, currentGem);
    LogEvent(COIN_EXCHANGE_FAIL, std::move(customParams));
}

void Home::LogLevelPassView(QTXDictionary customParams) {
    LogEvent(LEVEL_PASS_VIEW, std::move(customParams));
}

// Takes the level before and after along with the experience gained. Equal levels are logged as
// well, which is how progress without a level-up appears: 4, 4 and 30 gained.
void Home::LogLevelPassProgressUpdate(int32_t userLevelBefore, int32_t userCurrentLevel, int32_t expGained,
                                      QTXDictionary customParams) {
    customParams.Set(PARAM_USER_LEVEL_BEFORE, userLevelBefore);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
    customParams.Set(PARAM_EXP_GAINED, expGained);
    LogEvent(LEVEL_PASS_PROGRESS_UPDATE, std::move(customParams));
}

// The three texts are written even when null, and the opening fields of the first-time version are
// absent. The amount is always written.
void Home::LogLevelPassClaimReward(const NullableText& milestoneId, const NullableText& rewardTier,
                                   const NullableText& rewardType, int32_t rewardAmount,
                                   QTXDictionary customParams) {
    AddPlainText(customParams, PARAM_MILESTONE_ID, milestoneId);
    AddPlainText(customParams, PARAM_REWARD_TIER, rewardTier);
    AddPlainText(customParams, PARAM_REWARD_TYPE, rewardType);
    customParams.Set(PARAM_REWARD_AMOUNT, rewardAmount);
    LogEvent(LEVEL_PASS_CLAIM_REWARD, std::move(customParams));
}

// User property and balances.

using Eco = GameEventTracking::EcoUserProperty;

// With a blank version only the caller's extra parameters and the connection are sent; the event
// itself is still logged.
void Eco::LogUserPropertySet(const std::string& appVersion, QTXDictionary customParams) {
    AddText(customParams, PARAM_APP_VERSION, appVersion);
    LogEvent(USER_PROPERTY_SET, std::move(customParams));
}

// Gives the three balance events the same fields, so they can be added up together. The amount is
// not compared with the balances: 100 before, 30 and 130 after are passed through exactly like
// numbers that do not fit.
void Eco::AddBalance(QTXDictionary& customParams, const NullableText& currencyType, int32_t currencyAmount,
                     int32_t balanceBefore, int32_t balanceAfter, const std::string& location,
                     const std::string& locationDetail, int32_t userCurrentLevel) {
    // Currency type keeps its key even when null, while the two locations below disappear when
    // blank. One event thus follows both text rules, so choose the helper for each field
    // deliberately.
    AddPlainText(customParams, PARAM_CURRENCY_TYPE, currencyType);
    customParams.Set(PARAM_CURRENCY_AMOUNT, currencyAmount);
    customParams.Set(PARAM_BALANCE_BEFORE, balanceBefore);
    customParams.Set(PARAM_BALANCE_AFTER, balanceAfter);
    AddText(customParams, PARAM_LOCATION, location);
    AddText(customParams, PARAM_LOCATION_DETAIL, locationDetail);
    customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
}

// The three methods from here on take the same arguments and differ only in event name, so picking
// the wrong one compiles and reports a movement in the wrong direction.
void Eco::LogCurrentBalance(const NullableText& currencyType, int32_t currencyAmount, int32_t balanceBefore,
                            int32_t balanceAfter, const std::string& location,
                            const std::string& locationDetail, int32_t userCurrentLevel,
                            QTXDictionary customParams) {
    AddBalance(customParams, currencyType, currencyAmount, balanceBefore, balanceAfter, location,
               locationDetail, userCurrentLevel);
    LogEvent(CURRENT_BALANCE, std::move(customParams));
}

// The amount is sent with the sign it came with. That the currency was gained is expressed by the
// event name alone.
void Eco::LogTotalCurrencyIn(const NullableText& currencyType, int32_t currencyAmount, int32_t balanceBefore,
                             int32_t balanceAfter, const std::string& location,
                             const std::string& locationDetail, int32_t userCurrentLevel,
                             QTXDictionary customParams) {
    AddBalance(customParams, currencyType, currencyAmount, balanceBefore, balanceAfter, location,
               locationDetail, userCurrentLevel);
    LogEvent(TOTAL_CURRENCY_IN, std::move(customParams));
}

// The amount is not negated for spending. Spending 30 from 100 can be passed as 30, 100 and 70,
// with the event name giving the direction; a caller that passes -30 has -30 reported.
void Eco::LogTotalCurrencyOut(const NullableText& currencyType, int32_t currencyAmount, int32_t balanceBefore,
                              int32_t balanceAfter, const std::string& location,
                              const std::string& locationDetail, int32_t userCurrentLevel,
                              QTXDictionary customParams) {
    AddBalance(customParams, currencyType, currencyAmount, balanceBefore, balanceAfter, location,
               locationDetail, userCurrentLevel);
    LogEvent(TOTAL_CURRENCY_OUT, std::move(customParams));
}

// Ad monetisation.

using Ads = GameEventTracking::AdsMon;

// The one place for what all full-screen and video ad events share, at present the location. A
// parameter added here reaches all of them, also through AddLocationAnd, but not LogAdImpression,
// which does not call it.
void Ads::AddCommonAdParams(QTXDictionary& customParams, const std::string& location) {
    AddText(customParams, PARAM_LOCATION, location);
}

// Describes the reward a video ad offers. Each of the three parts can be missing on its own, so
// with blank texts and an amount of 0 nothing is added.
void Ads::AddRewardParams(QTXDictionary& customParams, const std::string& reward, int32_t rewardAmount,
                          const std::string& songName) {
    AddText(customParams, PARAM_REWARD, reward);
    // Zero and negative amounts count as "no amount" and leave the key out, so 5 is sent and 0 is
    // not. Other events write the same key unconditionally, which means a missing amount has this
    // meaning only in the ad events.
    if (rewardAmount > 0) customParams.Set(PARAM_REWARD_AMOUNT, rewardAmount);
    AddText(customParams, PARAM_SONG_NAME, songName);
}

// Adds the location and one more text under the key the caller names: the ad source for most
// events, the reason for those where the ad was not ready. The key and the two texts must not be
// mixed up, as a swapped location and value would compile.
void Ads::AddLocationAnd(QTXDictionary& customParams, const std::string& location, const char* key,
                         const std::string& value) {
    AddCommonAdParams(customParams, location);
    AddText(customParams, key, value);
}

// Describes the ad itself and not the place in the game where it was shown, so it has no location
// unless the caller puts one into customParams.
void Ads::LogAdImpression(const std::string& adFormat, const std::string& adSource,
                          const std::string& adUnitName, const std::string& currency, double value,
                          QTXDictionary customParams) {
    AddText(customParams, PARAM_AD_FORMAT, adFormat);
    AddText(customParams, PARAM_AD_SOURCE, adSource);
    AddText(customParams, PARAM_AD_UNIT_NAME, adUnitName);
    AddText(customParams, PARAM_CURRENCY, currency);
    // Kept as a double and written even when 0, so an impression without revenue is still reported
    // with a value. The currency is left out if blank, and the number then stands without a unit.
    customParams.Set(PARAM_VALUE, value);
    LogEvent(AD_IMPRESSION, std::move(customParams));
}

// Logged before an ad source is known, so the location is all it can tell. The source first
// appears in the success event.
void Ads::LogFulladsRequest(const std::string& location, QTXDictionary customParams) {
    AddCommonAdParams(customParams, location);
    LogEvent(FULLADS_REQUEST, std::move(customParams));
}

// Carries only the location, like the request itself. A reason for the failure could be passed in
// customParams, as there is no argument for it.
void Ads::LogFulladsRequestFailed(const std::string& location, QTXDictionary customParams) {
    AddCommonAdParams(customParams, location);
    LogEvent(FULLADS_REQUEST_FAILED, std::move(customParams));
}

// The source follows the blank rule, so an unknown source leaves the key out and does not hold
// back the event.
void Ads::LogFulladsRequestSuccess(const std::string& location, const std::string& adSource,
                                   QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    LogEvent(FULLADS_REQUEST_SUCCESS, std::move(customParams));
}

void Ads::LogFulladsShowCalled(const std::string& location, QTXDictionary customParams) {
    AddCommonAdParams(customParams, location);
    LogEvent(FULLADS_SHOW_CALLED, std::move(customParams));
}

void Ads::LogFulladsShowReady(const std::string& location, const std::string& adSource,
                              QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    LogEvent(FULLADS_SHOW_READY, std::move(customParams));
}

// Sends a reason where the ready event sends an ad source, each under its own key. A query over
// all show events therefore finds one or the other, not both.
void Ads::LogFulladsShowNotready(const std::string& location, const std::string& reason,
                                 QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_REASON, reason);
    LogEvent(FULLADS_SHOW_NOTREADY, std::move(customParams));
}

void Ads::LogFulladsShow(const std::string& location, const std::string& adSource,
                         QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    LogEvent(FULLADS_SHOW, std::move(customParams));
}

// Has the ad source but no reason, which sets it apart from the not-ready event: there an ad was
// missing, here one was being shown and failed.
void Ads::LogFulladsShowFailed(const std::string& location, const std::string& adSource,
                               QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    LogEvent(FULLADS_SHOW_FAILED, std::move(customParams));
}

void Ads::LogFulladsFinish(const std::string& location, const std::string& adSource,
                           QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    LogEvent(FULLADS_FINISH, std::move(customParams));
}

// The first step of a video ad. It counts the calls in the session but has no ad source argument
// yet; the ready event that may follow has the source and no count.
void Ads::LogVideoadsShowCalled(const std::string& location, int32_t countInSession,
                                const std::string& reward, int32_t rewardAmount, const std::string& songName,
                                QTXDictionary customParams) {
    AddCommonAdParams(customParams, location);
    // Written without a check, so a count of 0 is sent, while the reward amount right after it is
    // left out at 0.
    customParams.Set(PARAM_COUNT_IN_SESSION, countInSession);
    AddRewardParams(customParams, reward, rewardAmount, songName);
    LogEvent(VIDEOADS_SHOW_CALLED, std::move(customParams));
}

void Ads::LogVideoadsShowReady(const std::string& location, const std::string& adSource,
                               const std::string& reward, int32_t rewardAmount, const std::string& songName,
                               QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    AddRewardParams(customParams, reward, rewardAmount, songName);
    LogEvent(VIDEOADS_SHOW_READY, std::move(customParams));
}

// Both strings after the location have other meanings than in the ready event, where the second is
// the ad source. As the signatures have the same types, a call to the wrong method compiles and
// files the reason as a source.
void Ads::LogVideoadsShowNotready(const std::string& location, const std::string& reason,
                                  const std::string& reward, int32_t rewardAmount,
                                  const std::string& songName, QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_REASON, reason);
    AddRewardParams(customParams, reward, rewardAmount, songName);
    LogEvent(VIDEOADS_SHOW_NOTREADY, std::move(customParams));
}

void Ads::LogVideoadsShow(const std::string& location, const std::string& adSource, const std::string& reward,
                          int32_t rewardAmount, const std::string& songName, QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    AddRewardParams(customParams, reward, rewardAmount, songName);
    LogEvent(VIDEOADS_SHOW, std::move(customParams));
}

// Repeats the reward although none was necessarily granted: it describes what the ad offered, so
// the event matches the show event before it.
void Ads::LogVideoadsShowFailed(const std::string& location, const std::string& adSource,
                                const std::string& reward, int32_t rewardAmount, const std::string& songName,
                                QTXDictionary customParams) {
    AddLocationAnd(customParams, location, PARAM_AD_SOURCE, adSource);
    AddRewardParams(customParams, reward, rewardAmount, songName);
    LogEvent(VIDEOADS_SHOW_FAILED, std::move(customParams));
}

// Takes no ad source, unlike LogFulladsFinish. A report by source has to get it from the show
// event that came before.
void Ads::LogVideoadsFinish(const std::string& location, const std::string& reward, int32_t rewardAmount,
                            const std::string& songName, QTXDictionary customParams) {
    AddCommonAdParams(customParams, location);
    AddRewardParams(customParams, reward, rewardAmount, songName);
    LogEvent(VIDEOADS_FINISH, std::move(customParams));
}

// The same fields as the finish event, with only the event name to tell a click from a finished
// video.
void Ads::LogVideoadsClick(const std::string& location, const std::string& reward, int32_t rewardAmount,
                           const std::string& songName, QTXDictionary customParams) {
    AddCommonAdParams(customParams, location);
    AddRewardParams(customParams, reward, rewardAmount, songName);
    LogEvent(VIDEOADS_CLICK, std::move(customParams));
}

}  // namespace GameSettings
