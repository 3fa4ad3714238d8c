/*
 * Turns rhythm-context callbacks into debug lines, analytics events and the closing sequence of a
 * match. Init subscribes to the context and to the force-end hook, and OnDestroy undoes both.
 * Stage changes arrive in OnMetaChanged: the first "action" stage sets the clock that Update
 * checks for the delayed event, and "outro" starts a coroutine that records the result, crossfades
 * the music and waits for a skip or the clip's end. A forced end takes a shorter path through the
 * same recording, logging and HandleGameEnd steps. The in-match events draw their common values
 * from a snapshot built by CurrentSongValues, and nothing is sent when that snapshot cannot be
 * built.
 */
#include "match_flow/Gameplay/GameStateManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPGame.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "match/Gameplay/CVPGamePerformance.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/Services/AttributionService.h"
#include "platform/Services/OutsideServices.h"
#include "platform/Util/Random.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Profile/DataSingleton.h"
#include "rhythm_engine/Rhythm/Components/AudioSourcePlayer.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "startup/Gameplay/EventTracking/SongEventDataHelper.h"
#include "toolkit/com.toolkit.utility/KelEventBus.h"

namespace MatchFlow {

namespace {

using GameEventTracking = GameSettings::GameEventTracking;
using Baseplex::Utility::KelEventBus;
using Baseplex::Utility::KelEventHook;

constexpr const char* kPrefix = "[GameStateManager] ";

// Bot 1's and bot 2's table ids of the last matchmaking, empty when the cache holds fewer than two slots.
std::pair<std::string, std::string> BotIds() {
    // The cache is shared static state, read anew on each call. A single cached slot counts as
    // none, and a null slot gives an empty id without affecting the other one.
    const auto& slots = Match::BotMatchmakingService::cachedBotConfigs;
    if (slots.size() <= 1) return {};
    const auto idOf = [](const std::shared_ptr<Match::BotConfig>& slot) {
        return slot ? slot->BotId() : std::string();
    };
    return {idOf(slots[0]), idOf(slots[1])};
}

// Without a loaded profile or progression the events still go out, with an empty dancer and level
// 0.
std::pair<std::string, int32_t> PlayerDancerAndLevel() {
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    if (!profile || !profile->Progression) return {"", 0};
    return {profile->Progression->CurrentDancer, profile->Progression->Level()};
}

// Uniform in [a, b), a when b <= a.
int32_t RandomBetween(int32_t a, int32_t b) {
    // Range leaves out its upper bound, so callers pass max + 1 to include max. The guard covers
    // empty ranges: RandomBetween(1001, 1001) gives 1001, which ForceScores relies on when the
    // player already holds the maximum.
    return b <= a ? a : engine::Random::Range(a, b);
}

// Nearest integer, ties to even.
int32_t RoundHalfEven(float value) {
    // nearbyint follows the current floating-point rounding mode, and the default mode gives ties
    // to even: 12.5 becomes 12 and 13.5 becomes 14.
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

// Snapshot of the values the in-match events share. It holds the game data by shared pointer, so
// the data stays alive while an event is being put together.
struct GameStateManager::SongValues {
    std::string dancerId;
    int32_t level = 0;
    std::string bot1;
    std::string bot2;
    std::shared_ptr<Match::CVPGameData> data;
    std::string playType;
    std::string uniqueType;
};

// Checks each link from context to match data to game to game data before reading anything. A
// filled result therefore has a non-null data pointer, and callers dereference it without a test
// of their own. A missing profile or missing bots do not empty the result, they just leave default
// fields.
std::optional<GameStateManager::SongValues> GameStateManager::CurrentSongValues() const {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->matchData) return std::nullopt;
    const Match::CVPGame* game = Match::CVPExtensions::cvpGame(*rhythm);
    if (!game || !game->GameData()) return std::nullopt;
    SongValues values;
    std::tie(values.dancerId, values.level) = PlayerDancerAndLevel();
    std::tie(values.bot1, values.bot2) = BotIds();
    values.data = game->GameData();
    values.playType = std::string(Match::ToString(values.data->SongPlayType));
    values.uniqueType = std::string(Match::ToString(values.data->SongUniqueType));
    return values;
}

// Silent when _enableDebugLogging is off. The two warnings in OnForceEndGame go straight to the
// engine log instead, so they appear whatever the flag says.
void GameStateManager::DebugLog(const std::string& message) const {
    if (_enableDebugLogging) engine::Debug::Log(kPrefix + message);
}

void GameStateManager::DebugWarning(const std::string& message) const {
    if (_enableDebugLogging) engine::Debug::LogWarning(kPrefix + message);
}

void GameStateManager::LogStateChange(const std::string& state) const {
    DebugLog(state);
}

// The base class is initialised first. A null context is tolerated: no game events are registered
// and the current state starts empty, but the force-end hook is still registered and then answers
// with a warning.
void GameStateManager::Init() {
    RhythmBehaviour::Init();
    Rhythm::RhythmContext* rhythm = context();
    DebugLog("Initializing with context: " + (rhythm ? rhythm->name() : std::string("null")));
    RegisterGameEvents();
    // Seeded from the context, so the first state change is logged with the state it really came
    // from.
    _currentGameState = rhythm ? rhythm->GameState() : std::string();
    _previousGameState.clear();
    // Kept in a member because OnDestroy has to hand the same delegate back to the bus.
    _onForceEndGame = engine::Delegate<int32_t>(this, &GameStateManager::OnForceEndGame);
    KelEventBus::Register<int32_t>(KelEventHook(ForceEndGameHook), _onForceEndGame);
}

// UnregisterAllEvents mirrors this list entry by entry. Removal builds a fresh delegate from the
// same object and method, so a handler added here needs its matching line there, or the context
// keeps a delegate to a destroyed object.
void GameStateManager::RegisterGameEvents() {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    rhythm->OnGamePrepare += engine::Delegate<>(this, &GameStateManager::OnGamePrepare);
    rhythm->OnGameReady += engine::Delegate<>(this, &GameStateManager::OnGameReady);
    rhythm->OnGameNotReady += engine::Delegate<>(this, &GameStateManager::OnGameNotReady);
    rhythm->OnGameStart += engine::Delegate<>(this, &GameStateManager::OnGameStart);
    rhythm->OnGameStop += engine::Delegate<>(this, &GameStateManager::OnGameStop);
    rhythm->OnGameDie += engine::Delegate<>(this, &GameStateManager::OnGameDie);
    rhythm->OnGameRevive += engine::Delegate<>(this, &GameStateManager::OnGameRevive);
    rhythm->OnGameReset += engine::Delegate<>(this, &GameStateManager::OnGameReset);
    rhythm->OnGameRewind += engine::Delegate<>(this, &GameStateManager::OnGameRewind);
    rhythm->OnGameEndRound += engine::Delegate<>(this, &GameStateManager::OnGameEndRound);
    rhythm->OnGameStateChange +=
        engine::Delegate<const std::string&>(this, &GameStateManager::OnGameStateChange);
    rhythm->OnMetaChanged +=
        engine::Delegate<const std::string&, const std::string&>(this, &GameStateManager::OnMetaChanged);
}

void GameStateManager::UnregisterAllEvents() {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    rhythm->OnGamePrepare -= engine::Delegate<>(this, &GameStateManager::OnGamePrepare);
    rhythm->OnGameReady -= engine::Delegate<>(this, &GameStateManager::OnGameReady);
    rhythm->OnGameNotReady -= engine::Delegate<>(this, &GameStateManager::OnGameNotReady);
    rhythm->OnGameStart -= engine::Delegate<>(this, &GameStateManager::OnGameStart);
    rhythm->OnGameStop -= engine::Delegate<>(this, &GameStateManager::OnGameStop);
    rhythm->OnGameDie -= engine::Delegate<>(this, &GameStateManager::OnGameDie);
    rhythm->OnGameRevive -= engine::Delegate<>(this, &GameStateManager::OnGameRevive);
    rhythm->OnGameReset -= engine::Delegate<>(this, &GameStateManager::OnGameReset);
    rhythm->OnGameRewind -= engine::Delegate<>(this, &GameStateManager::OnGameRewind);
    rhythm->OnGameEndRound -= engine::Delegate<>(this, &GameStateManager::OnGameEndRound);
    rhythm->OnGameStateChange -=
        engine::Delegate<const std::string&>(this, &GameStateManager::OnGameStateChange);
    rhythm->OnMetaChanged -=
        engine::Delegate<const std::string&, const std::string&>(this, &GameStateManager::OnMetaChanged);
}

// Has the match data work out its maximum score at the start of play, then sends the once-only
// "song_ap" event. ForceScores later reads MaxScore() and takes 0 if there is none.
void GameStateManager::OnGameStart() {
    if (Rhythm::RhythmContext* rhythm = context()) {
        if (const auto matchData = Match::CVPExtensions::cvpMatchData(*rhythm))
            matchData->CalculateMaxScore();
    }
    LogStateChange("GAME_START");
    LogSongAp();
}

void GameStateManager::OnGameStateChange(const std::string& newState) {
    // exchange stores the new state and hands back the old one in one step. Going from
    // "GAME_READY" to "GAME_PLAY" leaves _previousGameState at "GAME_READY".
    _previousGameState = std::exchange(_currentGameState, newState);
    DebugLog("STATE_CHANGE: " + _previousGameState + " -> " + newState);
    if (newState == "GAME_PAUSE" || newState == "GAME_PLAY") DebugLog(newState);
}

// Keeps the latest value of each meta key, and acts on "stage" alone. The value is stored before
// the handlers run, so IsInStage already answers for the new stage while they execute.
void GameStateManager::OnMetaChanged(const std::string& key, const std::string& value) {
    _currentMeta[key] = value;
    if (key != "stage") return;
    // A chart can return to "action" several times. The flag makes the first one count, so
    // "song_start" goes out once and the start time is not moved by later ones.
    if (value == "action" && !_hasFirstAction) {
        _hasFirstAction = true;
        _firstActionTime = context() ? context()->audioTime() : 0;
        LogSongStart();
    } else if (value == "outro") {
        // Each "outro" value restarts the routine, since HandleOutroStage stops the earlier one
        // first.
        HandleOutroStage();
    } else if (value == "intro" && _gameData && _gameData->IsPvPTutorial) {
        GameEventTracking::FTUEEvents::LogS2IntroShow();
    }
}

// Looks the key up without inserting it. Until a stage has been reported the answer is false for
// whatever name is asked, the empty string included.
bool GameStateManager::IsInStage(const std::string& stage) const {
    const auto found = _currentMeta.find("stage");
    return found != _currentMeta.end() && found->second == stage;
}

void GameStateManager::LogSongAp() {
    if (_hasLoggedSongAp || !context()) return;
    const auto values = CurrentSongValues();
    if (!values) return;
    // Set only after the values were obtained, so a call that comes too early leaves the event
    // open for a later call.
    _hasLoggedSongAp = true;
    const Match::CVPGameData& data = *values->data;
    GameEventTracking::CoregameActionPhase::LogSongAp(
        values->dancerId, values->level, values->bot1, values->bot2, data.SongId, data.SongTitle,
        data.SongDifficulty, data.SongOrder, values->playType, values->uniqueType);
    // The two tutorial flags are tested separately from each other. A song with either one sends
    // its tutorial event in addition to the general event, not in place of it.
    if (data.IsFirstTimeTutorial)
        GameEventTracking::FTUEEvents::LogS1SongAp(values->dancerId, data.SongId, data.SongTitle,
                                                   data.SongDifficulty, "tutorial");
    if (data.IsPvPTutorial)
        GameEventTracking::FTUEEvents::LogS2SongAp(values->dancerId, data.SongId, data.SongTitle,
                                                   data.SongDifficulty, "tutorial", values->bot1,
                                                   values->bot2);
}

// Has no once-only flag of its own. From OnMetaChanged it runs once thanks to _hasFirstAction, but
// a direct call sends the event again.
void GameStateManager::LogSongStart() {
    const auto values = CurrentSongValues();
    if (!values) return;
    const Match::CVPGameData& data = *values->data;
    GameEventTracking::CoregameActionPhase::LogSongStart(
        values->dancerId, values->level, values->bot1, values->bot2, data.SongId, data.SongTitle,
        data.SongDifficulty, data.SongOrder, values->playType, values->uniqueType);
    if (data.IsPvPTutorial)
        GameEventTracking::FTUEEvents::LogS2SongStart(values->dancerId, data.SongId, data.SongTitle,
                                                      data.SongDifficulty, "tutorial", values->bot1,
                                                      values->bot2);
}

void GameStateManager::Update() {
    CheckAndLogMeStart();
}

// Runs each frame, so the cheap flags are tested before any values are gathered.
void GameStateManager::CheckAndLogMeStart() {
    const Rhythm::RhythmContext* rhythm = context();
    if (_hasLoggedMeStart || !rhythm || !rhythm->IsPlaying() || !_hasFirstAction) return;
    // Measured in song time, not frame time, so a song position that stands still does not bring
    // the event closer. With the first action at 20 s, the event goes out on the first playing
    // frame at 35 s or later.
    if (rhythm->audioTime() - _firstActionTime < MeStartDelay) return;
    // Set before the values are read, unlike in LogSongAp: there is one attempt, and a missing
    // snapshot is not retried frame after frame.
    _hasLoggedMeStart = true;
    const auto values = CurrentSongValues();
    if (!values) return;
    const Match::CVPGameData& data = *values->data;
    GameEventTracking::CoregameActionPhase::LogMeStart(
        values->dancerId, values->level, values->bot1, values->bot2, data.SongId, data.SongTitle,
        data.SongDifficulty, data.SongOrder, values->playType, values->uniqueType);
    if (data.IsPvPTutorial)
        GameEventTracking::FTUEEvents::LogS2MeStart(values->dancerId, values->level, data.SongId,
                                                    data.SongTitle, data.SongDifficulty, values->bot1,
                                                    values->bot2);
}

// Asks the context for the current stage rather than reading _currentMeta. Two names are
// translated for the event, "showTime" to "showtime" and "action" to "interaction", and others
// such as "intro" pass through unchanged.
std::string GameStateManager::GetCurrentQuitPhase() const {
    const Rhythm::RhythmContext* rhythm = context();
    const auto stage = rhythm ? Match::CVPExtensions::CurrentStageMeta(*rhythm) : nullptr;
    const std::string value = stage ? stage->value : std::string();
    // all_of is true for an empty string, so a missing context, a missing stage and a blank value
    // all end as "unknown". The unsigned char parameter matters because isspace is undefined for
    // negative values.
    if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c); }))
        return "unknown";
    if (value == "showTime") return "showtime";
    if (value == "action") return "interaction";
    return value;
}

// Sends "song_quit" only while the song is playing, so leaving the app before or after play
// reports nothing. There is no once-only flag here: each call during play sends its own event with
// its own reason.
void GameStateManager::LogSongQuitIfNeeded(const std::string& reason) {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->IsPlaying()) return;
    const auto values = CurrentSongValues();
    if (!values) return;
    // A progress of 0.456 is sent as 46.
    const int32_t progress = RoundHalfEven(rhythm->gameProgress() * 100);
    const float songTime = rhythm->audioTime();
    const int32_t playTime = RoundHalfEven(songTime);
    int32_t lastNote = -1;
    if (const auto& notes = rhythm->songNotes()) {
        // Searches backwards for the last note whose time has been reached, whether or not it was
        // hit. With notes at 1, 2 and 3 s and a song time of 2.5 s the result is index 1. It stays
        // -1 before the first note or without a chart. The early break counts on notes being in
        // time order.
        for (int32_t i = notes->noteCount() - 1; i >= 0; --i) {
            if (notes->GetNoteAt(i)->time <= songTime) {
                lastNote = i;
                break;
            }
        }
    }
    const std::string phase = GetCurrentQuitPhase();
    const Match::CVPGameData& data = *values->data;
    GameEventTracking::CoregameActionPhase::LogSongQuit(
        values->dancerId, values->level, values->bot1, values->bot2, data.SongId, data.SongTitle,
        data.SongDifficulty, data.SongOrder, values->playType, values->uniqueType, reason, phase, progress,
        playTime, lastNote);
    if (data.IsFirstTimeTutorial)
        GameEventTracking::FTUEEvents::LogS1SongQuit(reason, phase, progress, playTime, lastNote);
    if (data.IsPvPTutorial)
        GameEventTracking::FTUEEvents::LogS2SongQuit(values->dancerId, data.SongId, data.SongTitle,
                                                     values->bot1, values->bot2, reason, phase, progress,
                                                     playTime, lastNote);
}

// Losing focus counts as a possible quit, while regaining it is just logged. Pausing and closing
// the app follow the same pattern with their own reason strings.
void GameStateManager::OnApplicationFocus(bool focused) {
    DebugLog(fmt::format("Application focus changed: {}", focused));
    if (!focused) LogSongQuitIfNeeded("app_background");
}

void GameStateManager::OnApplicationPause(bool paused) {
    DebugLog(fmt::format("Application pause changed: {}", paused));
    if (paused) LogSongQuitIfNeeded("app_pause");
}

void GameStateManager::OnApplicationQuit() {
    DebugLog("Application quitting");
    LogSongQuitIfNeeded("app_close");
}

// Needs the snapshot, the match data and a record built from both, and sends nothing if one of
// them is missing. The scores, rates and ranking come from that record. In the two bot places it
// passes the record's difficulty types, where the other events pass table ids.
void GameStateManager::LogSongEnd() {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    const auto values = CurrentSongValues();
    const auto matchData = Match::CVPExtensions::cvpMatchData(*rhythm);
    if (!values || !matchData) return;
    const auto record = SongEventDataHelper::GetSongEventData(matchData.get(), values->data.get(), nullptr);
    if (!record) return;
    const SongEventDataHelper::SongEventData& r = *record;
    GameEventTracking::CoregameActionPhase::LogSongEnd(
        values->dancerId, values->level, r.Bot1DiffType, r.Bot2DiffType, r.SongId, r.SongTitle,
        r.SongDifficulty, r.SongOrder, r.SongPlayType, r.SongUniqueType, r.Bot1Score, r.Bot2Score,
        r.UserSongScore, r.MaxSongScore, r.SongPerformanceRate, r.PerfectRate, r.GreateRate, r.CoolRate,
        r.MissRate, r.Combo, r.MatchRanking, r.FirstStreak);
    const Match::CVPGameData& data = *values->data;
    if (data.IsFirstTimeTutorial) {
        // Completing the first tutorial is also reported to the attribution service. Since a
        // forced end comes through here too, it counts as a completion as well.
        engine::OutsideServices::Attribution()->SendEvent("af_tutorial_completion",
                                                          {{"tutorial_id", "first_tutorial"}});
        GameEventTracking::FTUEEvents::LogS1SongEnd(r.UserSongScore, r.MaxSongScore, r.SongPerformanceRate,
                                                    r.PerfectRate, r.GreateRate, r.CoolRate, r.MissRate,
                                                    r.Combo);
    }
    if (data.IsPvPTutorial)
        GameEventTracking::FTUEEvents::LogS2SongEnd(values->dancerId, values->level, r.SongId, r.SongTitle,
                                                    r.SongDifficulty, r.Bot1DiffType, r.Bot2DiffType,
                                                    r.UserSongScore, r.MaxSongScore, r.PerfectRate,
                                                    r.GreateRate, r.MissRate, r.Combo, r.MatchRanking);
}

// Stops a routine still running from an earlier outro, so two of them cannot both end the match.
void GameStateManager::HandleOutroStage() {
    _outroRoutine.Stop();
    _outroRoutine = StartCoroutine([this] { return OutroRoutine(); });
}

engine::Task<void> GameStateManager::OutroRoutine() {
    // The result is recorded and "song_end" sent before the first wait, so they do not depend on
    // the player staying through the outro music or on how it ends.
    if (_gameFlowController) _gameFlowController->RecordGameResult();
    LogSongEnd();

    engine::AudioSource* songSource = nullptr;
    if (Rhythm::RhythmContext* rhythm = context()) {
        // The song's source is reachable only when the player is an AudioSourcePlayer. With
        // another kind the cast gives null, and the song is not faded here.
        if (auto* player = dynamic_cast<Rhythm::AudioSourcePlayer*>(rhythm->audioPlayer.get()))
            songSource = player->source.get();
    }
    engine::AudioSource* outro = _outroAudioSource.get();
    // The two fades are started without being awaited, so the song sinks to 0 while the outro
    // rises to 1 over the same second. FadeAudio starts from the current volume, so the outro
    // comes in from whatever level its source was set to.
    if (songSource) FadeAudio(songSource, 1, 0).Forget();
    float duration = 0;
    if (outro) {
        outro->Play();
        FadeAudio(outro, 1, 1).Forget();
        // Stays 0 without an outro source or clip. The routine then still waits SkipButtonDelay,
        // shows the button and hides it again in the same step, and goes on to the result.
        duration = outro->clip() ? outro->clip()->length() : 0;
    }
    DebugLog(fmt::format("Outro duration: {}s", duration));

    co_await engine::Delay(SkipButtonDelay);
    // Shared with the button's action, which may outlive a stopped routine.
    const auto skipped = std::make_shared<bool>(false);
    if (_gameUI) {
        // GameUI hides the button itself on a click, so the action just sets the flag and fades
        // the outro out quickly. The Ref is tested because the click may come after this object is
        // gone.
        _gameUI->ShowSkipButton([self = engine::Ref<GameStateManager>(this), skipped] {
            *skipped = true;
            if (self && self->_outroAudioSource)
                self->FadeAudio(self->_outroAudioSource.get(), 0.2f, 0).Forget();
        });
    }
    // The clip has been playing during the delay above, so that time is taken off: a 10 s clip
    // leaves 8 s of waiting.
    float remaining = duration - SkipButtonDelay;
    // The flag is polled once a frame, so a skip takes effect on the next frame. The button is
    // hidden here only when the time runs out, since a click has already hidden it.
    while (!*skipped) {
        if (remaining <= 0) {
            if (_gameUI) _gameUI->HideSkipButton();
            break;
        }
        co_await engine::NextFrame();
        remaining -= engine::Time::deltaTime();
    }
    HandleGameEnd();
    // Not awaited, so the routine finishes while the ending music plays on.
    PlayEndingAudio().Forget();
}

// Shared by the outro and the forced end. The performance hook runs even without a flow
// controller, and a missing controller costs just the OnGameStop call and leaves a warning.
void GameStateManager::HandleGameEnd() {
    DebugLog("Game stopped - notifying GameFlowController");
    Match::CVPGamePerformance::OnGameEnd();
    if (!_gameFlowController) {
        DebugWarning("GameFlowController reference is null!");
        return;
    }
    _gameFlowController->OnGameStop();
}

// Plays the start clip once with a fade-in, then hands over to the looping clip. Both clips and
// both sources are required, and if one is missing neither part plays.
engine::Task<void> GameStateManager::PlayEndingAudio() {
    const auto startClip = _gameData ? _gameData->SongEndingStartAudio : nullptr;
    const auto loopClip = _gameData ? _gameData->SongEndingLoopAudio : nullptr;
    if (!startClip || !loopClip) {
        DebugWarning("Failed to get ending start or loop audio");
        co_return;
    }
    if (_isDestroyed || !_endingStartAudioSource || !_endingLoopAudioSource) co_return;
    engine::AudioSource* loop = _endingLoopAudioSource.get();
    engine::AudioSource* start = _endingStartAudioSource.get();
    // The loop source is fully prepared before the start clip plays, so the handover at the end
    // needs nothing but Play.
    loop->setClip(loopClip);
    loop->setLoop(true);
    loop->setVolume(1);
    start->setClip(startClip);
    start->setLoop(false);
    // Silenced before Play, because FadeAudio takes the current volume as its starting point and
    // the clip should rise from 0.
    start->setVolume(0);
    start->Play();
    DebugLog(fmt::format("Playing ending start audio: {}s", startClip->length()));
    co_await FadeAudio(start, 1, 1);
    if (_isDestroyed) co_return;
    // The condition also holds when this object is destroyed or the source is gone, so the task
    // cannot hang on a clip that will not finish. That is why both are tested again after the
    // wait.
    co_await engine::WaitUntil(
        [this] { return _isDestroyed || !_endingStartAudioSource || !_endingStartAudioSource->isPlaying(); });
    if (_isDestroyed || !_endingLoopAudioSource) co_return;
    DebugLog("Ending start finished, playing ending loop");
    _endingLoopAudioSource->Play();
    DebugLog("Ending loop audio playing");
}

// Moves the volume in a straight line from its current value to the target, one step a frame. From
// 0.8 to 0 over 0.2 s, the volume is 0.6 after 0.05 s. A duration of 0 skips the loop, and with it
// the division, and sets the target at once.
engine::Task<void> GameStateManager::FadeAudio(engine::AudioSource* source, float duration,
                                               float targetVolume) {
    if (!source) co_return;
    const engine::Ref<engine::AudioSource> target(source);
    const float start = source->volume();
    float t = 0;
    while (t < duration) {
        // Tested on each pass because the source or this object can be destroyed between two
        // frames.
        if (_isDestroyed || !target) co_return;
        target->setVolume(start + std::clamp(t / duration, 0.0f, 1.0f) * (targetVolume - start));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    // The last step in the loop usually falls short of the target, so the exact value is written
    // here.
    if (!_isDestroyed && target) target->setVolume(targetVolume);
}

// Sets scores so that the player ends at the wanted rank. It dereferences the context and the
// match data without testing them, so OnForceEndGame checks both first. A null botManager gives a
// bot count of 0, and each path to setBot needs at least one bot.
void GameStateManager::ForceScores(int32_t rank) {
    const auto matchData = Match::CVPExtensions::cvpMatchData(*context());
    const int32_t maxScore = matchData->MaxScore() ? matchData->MaxScore()->TotalMaxScore : 0;
    int32_t score = matchData->score();
    Match::BotScoreManager* botManager = matchData->BotScoreManager().get();
    const size_t bots = botManager ? botManager->Bots().size() : 0;
    const auto setBot = [botManager](size_t index, int32_t value) { botManager->SetBotScore(index, value); };
    const auto drawPlayerIfZero = [&](float low, float high) {
        // A score the player has already earned is kept, and just a zero is replaced. For rank 3
        // and a maximum of 10000 the draw lies between 2000 and 5999.
        if (score != 0) return;
        score = RandomBetween(static_cast<int32_t>(low * maxScore), static_cast<int32_t>(high * maxScore));
        matchData->SetScore(score);
    };
    // Puts the remaining bots below the player, between 0 and score - 1. With a score of 0 they
    // get 0 as well.
    const auto lowerBotsFrom = [&](size_t first) {
        for (size_t i = first; i < bots; ++i)
            setBot(i, RandomBetween(0, score));
    };
    switch (rank) {
        case 3:
            if (bots == 0) return;
            drawPlayerIfZero(0.2f, 0.6f);
            if (bots == 1) {
                // With a single bot, rank 3 can do no more than place that bot above the player.
                // The draw runs from score + 1 up to and including maxScore.
                setBot(0, RandomBetween(score + 1, maxScore + 1));
                return;
            }
            {
                int32_t bot1 = RandomBetween(score + 1, maxScore + 1);
                const int32_t bot2 = RandomBetween(score + 1, maxScore + 1);
                // Keeps the order bot 1, bot 2, player without ties. If both were drawn above a
                // player's 4000 as 6000 and 7000, bot 1 is moved to between 7001 and 7999. This
                // step is not capped at maxScore.
                if (bot2 >= bot1) bot1 = bot2 + RandomBetween(1, 1000);
                setBot(0, bot1);
                setBot(1, bot2);
            }
            lowerBotsFrom(2);
            return;
        case 2:
            if (bots == 0) return;
            drawPlayerIfZero(0.3f, 0.8f);
            setBot(0, RandomBetween(score + 1, maxScore + 1));
            lowerBotsFrom(1);
            return;
        case 1:
            // Rank 1 redraws the player's score even if one was earned, which leaves room for the
            // bots below it. With a maximum of 10000 it falls between 7000 and 9999.
            score = RandomBetween(static_cast<int32_t>(0.7f * maxScore), maxScore);
            matchData->SetScore(score);
            lowerBotsFrom(0);
            return;
        // Other ranks leave the scores as they are, and the caller still ends the match with them.
        default:
            return;
    }
}

// Ends the match at once without the outro music or the skip button. The order matters: scores are
// set before the ranking is updated, and the ranking before the result is recorded and logged, so
// that all of them reflect the forced outcome.
void GameStateManager::OnForceEndGame(int32_t rank) {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) {
        engine::Debug::LogWarning("[GameStateManager] Cannot force end game - context is null");
        return;
    }
    const auto matchData = Match::CVPExtensions::cvpMatchData(*rhythm);
    if (!matchData) {
        engine::Debug::LogWarning(
            "[GameStateManager] Cannot force end game - matchData is null or not CVPMatchData");
        return;
    }
    ForceScores(rank);
    matchData->UpdateRanking();
    rhythm->EndGame();
    if (_gameFlowController) _gameFlowController->RecordGameResult();
    LogSongEnd();
    HandleGameEnd();
    DebugLog(fmt::format("Force ended game with player rank: {}", rank));
}

void GameStateManager::OnDestroy() {
    // Set first, because the fades and the ending music are started with Forget and not through
    // StartCoroutine. They notice the end by testing this flag.
    _isDestroyed = true;
    for (const auto& source : {_endingStartAudioSource, _endingLoopAudioSource, _outroAudioSource}) {
        if (source && source->isPlaying()) source->Stop();
    }
    // Done before the base class is torn down, since the handlers are removed through the context.
    UnregisterAllEvents();
    StopAllCoroutines();
    KelEventBus::Unregister<int32_t>(KelEventHook(ForceEndGameHook), _onForceEndGame);
    RhythmBehaviour::OnDestroy();
}

}  // namespace MatchFlow
