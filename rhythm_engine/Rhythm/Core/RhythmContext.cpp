/*
 * Runs a match on one timeline, `tm`: the song's notes become timed nodes, and seeking the
 * timeline fires the callbacks that attach tiles, change metas, start the audio and end the round.
 * Setup starts the coroutine that initialises the components, Prepare fills the timeline, and
 * Update moves it a frame at a time, or hands the frame to RewindStep during a rewind. Nodes sit
 * at song time plus gameDepartTime, so the two time bases must not be mixed. Live tiles are held
 * in _tileMap by note index and in _liveOrder sorted by that index; AttachView, DetachView and
 * DetachAll keep both in step, along with the _settledTiles and _touchingTiles counts.
 */
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/Reflection/CachedCast.h"
#include "rhythm_engine/Pool/ITemplatePool.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/GameHandlerExtensions.h"
#include "rhythm_engine/Rhythm/Core/IRhythmBehaviourPriority.h"
#include "rhythm_engine/Rhythm/Core/ITileProgress.h"
#include "rhythm_engine/Rhythm/Core/RhythmContextExtensions.h"
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"

namespace Rhythm {

namespace {

// The view must not be null, since the fallback dereferences it to get its dynamic type.
std::string ViewTypeName(const IRhythmBehaviour* view) {
    if (const auto* object = engine::CachedCast<const engine::Object>(view)) return object->GetTypeName();
    return engine::TypeNameOf(typeid(*view));
}

// A component without the priority interface counts as 0, so a negative priority places a
// component after the plain ones and a positive one before them.
int32_t PriorityOf(const IRhythmBehaviour* view) {
    const auto* prioritised = engine::CachedCast<const IRhythmBehaviourPriority>(view);
    return prioritised ? prioritised->Priority() : 0;
}

}  // namespace

RhythmContext::RhythmContext() : RhythmContext(std::make_shared<RhythmConfig>()) {}

RhythmContext::RhythmContext(std::shared_ptr<RhythmConfig> config, std::shared_ptr<ListSongNote> songNotes)
    : engine::Asset("RhythmContext"), _config(std::move(config)), _songNotes(std::move(songNotes)) {}

RhythmContext::~RhythmContext() {
    // The config is shared and may outlive this context. The comparison leaves the pointer alone
    // if another context has taken the config over since.
    if (_config && _config->context == this) _config->context = nullptr;
}

bool RhythmContext::IsExcludedFromAutoPlay(const std::string& type) const {
    const auto& excluded = _config->excludeFromAutoPlay;
    return std::find(excluded.begin(), excluded.end(), type) != excluded.end();
}

// Null without a driver; a driver that names no tile parent holds the tiles under its own
// transform.
engine::Transform* RhythmContext::tileParent() const {
    const RhythmGame* driver = game.get();
    if (!driver) return nullptr;
    if (engine::Transform* parent = driver->tileParent.get()) return parent;
    return driver->transform();
}

std::string RhythmContext::Describe() const {
    return name().empty() ? GetTypeName() : name();
}

// ---- Lifecycle ----

void RhythmContext::Setup(RhythmGame* driver) {
    game = driver;
    _config->context = this;
    if (!driver) return;
    GameHandlerExtensions::Register(*this, driver);
    // The first pool found on the driver's object wins. If there is none, templatePool keeps the
    // value it had.
    for (const auto& component : driver->gameObject()->components()) {
        if (auto* pool = engine::CachedCast<ITemplatePool>(component.get())) {
            templatePool = pool;
            break;
        }
    }
    // The routine uses this context over several frames, so the context has to stay alive until it
    // ends.
    driver->StartCoroutine([this] { return InitializationRoutine(); });
}

engine::Task<void> RhythmContext::InitializationRoutine() {
    OnPrepareData();
    co_await engine::NextFrame();

    ResetGame();
    OnInit();
    // Higher priorities come first, and the stable sort keeps registration order among equals:
    // priorities 0, 10, 0 run as 10, then the first 0, then the second.
    std::stable_sort(_registeredViews.begin(), _registeredViews.end(),
                     [](const auto& a, const auto& b) { return PriorityOf(a.get()) > PriorityOf(b.get()); });
    // A component's Init may register another one; that one is initialised by RegisterView itself.
    const auto views = _registeredViews;
    for (const auto& view : views) {
        // The reference is read just before use, and one that yields null is passed over.
        if (IRhythmBehaviour* live = view.get()) live->Init();
    }
    co_await engine::NextFrame();

    _isInitialized = true;
    OnInitDone();
}

void RhythmContext::ResetGame() {
    RhythmGame* driver = game.get();
    if (!driver) {
        engine::Debug::LogWarning("ResetGame called but game is null");
        return;
    }
    matchData = driver->CreateMatchData();
    if (matchData) matchData->Init(this);
    // Both groups are registered before the pool's Initialize is started, so it finds them in
    // place.
    if (ITemplatePool* pool = templatePool.get()) {
        pool->RegisterGroup(tilePoolGroup(), tileParent());
        pool->RegisterGroup(vfxPoolGroup(), tileParent());
        driver->StartCoroutine([pool] { return pool->Initialize(); });
    }
    OnGameReset();
}

void RhythmContext::Prepare() {
    LogTag(TAG_API, "Prepare() {}", Describe());
    // Clearing the state string matters too: without it, preparing again from GAME_NOT_READY would
    // end in a repeated state, which SetGameState drops.
    ResetAllState();
    audioSpeed = 1;
    _wasAutoPlay = isAutoPlay;
    if (!game) {
        engine::Debug::LogWarningFormat("Invalid state: {} | {}", "CVCTimeMachine", "null");
        SetGameState(GameEvent::GAME_NOT_READY);
        return;
    }
    // The speed track goes in before any note's metas, so a "speed" key finds it instead of
    // getting a plain track. On a later Prepare the id is already taken and the call changes
    // nothing.
    RegisterMetaLogic(visualSpeedMeta);
    // Emptied before GenerateNotes adds its nodes, or a second Prepare would schedule each note
    // twice.
    tm.ResetAndClear();
    GenerateNotes();
    tm.PreExecuteActiveNodes();
    SetGameState(GameEvent::GAME_PREPARE);
    // An empty song is turned down only here, so its listeners see GAME_PREPARE followed by
    // GAME_NOT_READY.
    if (!_songNotes || _songNotes->notes.empty()) {
        engine::Debug::LogWarning("Game Not Ready!");
        SetGameState(GameEvent::GAME_NOT_READY);
        return;
    }
    OnViewSizeChange();
    OnGameProgress(0.0f);
    SetGameState(GameEvent::GAME_READY);
    if (IsEditMode()) ResetTileStates();
}

void RhythmContext::Ready() {
    LogApi("Ready()");
    SetGameState(GameEvent::GAME_READY);
}

void RhythmContext::StartGame() {
    LogApi("StartGame()");
    if (IsEditMode()) {
        RhythmContextExtensions::TransitionToPlayMode(*this);
    } else {
        // A running, paused or ended match is stopped first. This also lets a match restart from
        // GAME_START, which SetGameState would otherwise ignore as a repeated state.
        if (_gameState != GameEvent::GAME_READY && _gameState != GameEvent::GAME_STOP) StopGame();
        tm.Reset();
        ClearFirstActive();
        RhythmContextExtensions::UpdateAllTileStatus(*this);
    }
    SetCurrentGameMode(GameMode::Play);
    // If playback was off, OnGamePlay is raised here, before the state changes to GAME_START.
    SetIsPlaying(true);
    SetGameState(GameEvent::GAME_START);
}

void RhythmContext::StopGame() {
    // An empty state means Prepare has not yet given the match one, so there is nothing to stop.
    if (_gameState.empty()) {
        engine::Debug::LogWarning("Is it too soon to StopGame?");
        return;
    }
    LogApi("StopGame()");
    SetIsPlaying(false);
    SetGameState(GameEvent::GAME_STOP);
}

void RhythmContext::PauseGame() {
    LogApi("PauseGame()");
    SetIsPlaying(false);
    SetGameState(GameEvent::GAME_PAUSE);
}

void RhythmContext::ResumeGame() {
    LogApi("ResumeGame()");
    RhythmContextExtensions::TransitionToPlayMode(*this);
    SetIsPlaying(true);
    SetGameState(GameEvent::GAME_PLAY);
}

void RhythmContext::EndGame() {
    LogApi("EndGame()");
    SetIsPlaying(false);
    SetGameState(GameEvent::GAME_END_ROUND);
}

// The time is game time, with the depart time included. The audio position is held at 0 or above,
// because a start during the lead-in can put audioSeekTime below zero.
void RhythmContext::PlayGameFromTime(float time) {
    LogTag(TAG_API, "PlayGameFromTime({})", time);
    tm.Seek(time);
    SetCurrentGameMode(GameMode::Play);
    ClearFirstActive();
    RhythmContextExtensions::UpdateAllTileStatus(*this);
    if (IAudioPlayer* player = audioPlayer.get()) player->Seek(std::max(0.0f, audioSeekTime()));
    SetIsPlaying(true);
    SetGameState(GameEvent::GAME_PLAY);
}

void RhythmContext::SwitchToEditMode() {
    if (!IsEditMode()) SetCurrentGameMode(GameMode::Edit);
}

void RhythmContext::SwitchToPlayMode() {
    if (!IsEditMode()) return;
    RhythmContextExtensions::TransitionToPlayMode(*this);
    // Leaving edit mode starts playback only from these three states; in any other state just the
    // mode is switched.
    if (_gameState == GameEvent::GAME_READY || _gameState == GameEvent::GAME_PAUSE ||
        _gameState == GameEvent::GAME_STOP) {
        SetIsPlaying(true);
        SetGameState(GameEvent::GAME_PLAY);
    }
}

void RhythmContext::ResetAllState() {
    // The fields are written directly instead of through their setters, so no pause or state event
    // is raised for this reset.
    _isPlaying = false;
    _isRewinding = false;
    _gameState.clear();
    ResetAllMetaLogics();
    if (IAudioPlayer* player = audioPlayer.get()) {
        player->Pause();
        player->Seek(0);
    }
    tm.Seek(0);
    // Detaching comes after the seek, because a seek can enter note spans and attach tiles again.
    DetachAll();
}

void RhythmContext::ResetListeners() {
    OnGameProgress.Clear();
    OnGameStateChange.Clear();
    OnViewSizeChange.Clear();
    OnTileStatusChange.Clear();
    OnGameModeChange.Clear();
}

void RhythmContext::ClearAllData() {
    // Seek and progress listeners, and state listeners, survive: tools that outlive a match keep theirs.
    OnGamePrepare.Clear();
    OnGameReady.Clear();
    OnGameStart.Clear();
    OnGameStop.Clear();
    OnGamePause.Clear();
    OnGamePlay.Clear();
    OnGameDie.Clear();
    OnGameRevive.Clear();
    OnGameEndRound.Clear();
    OnGameReset.Clear();
    OnGameRewind.Clear();
    OnGameNotReady.Clear();
    OnViewSizeChange.Clear();
    OnTileSpawn.Clear();
    OnTileMissed.Clear();
    OnWrongLaneTap.Clear();
    OnTileStatusChange.Clear();
    OnVisualSpeedChange.Clear();
    OnGameModeChange.Clear();
    OnGameScoreChange.Clear();
    OnMetaChanged.Clear();
    OnPrepareData.Clear();
    OnInit.Clear();
    OnInitDone.Clear();

    // The listeners cleared above no longer hear what the timeline and the returning views raise
    // from here on.
    tm.ResetAndClear();
    DetachAll();
    // Both containers hold the same tracks, so they are emptied together.
    gameMetas.clear();
    _metaOrder.clear();
    // The speed track is reset and kept, not dropped; the next Prepare registers it again.
    visualSpeedMeta->Reset();
    // The player has to be silenced before its reference is dropped below.
    if (IAudioPlayer* player = audioPlayer.get()) {
        player->Pause();
        player->Seek(0);
    }
    game = nullptr;
    templatePool = nullptr;
    audioPlayer = nullptr;
    matchData.reset();
    _firstActive.reset();
    _isPlaying = false;
    _isRewinding = false;
    _rewindStartTime = 0;
    _rewindEndTime = 0;
    _rewindTimeElapse = 0;
    _rewindToNoteIndex = -1;
    _wasAutoPlay = false;
    _gameMode = GameMode::Play;
    _gameState.clear();
    _isInitialized = false;
    if (_config && _config->context == this) _config->context = nullptr;
}

// Setting the current state again only logs a warning: no event is raised. Callers that need the
// events must pass through another state first.
void RhythmContext::SetGameState(const std::string& state) {
    if (state == _gameState) {
        engine::Debug::LogWarning("Same state <" + state + ">");
        return;
    }
    LogTag(TAG_GAME_STATE, "GameState: {} --> {}", _gameState, state);
    // Stored before the events, so a listener that asks for the state sees the new one.
    _gameState = state;
    if (state == GameEvent::GAME_PREPARE) {
        OnGamePrepare();
    } else if (state == GameEvent::GAME_READY) {
        OnGameReady();
    } else if (state == GameEvent::GAME_NOT_READY) {
        OnGameNotReady();
    } else if (state == GameEvent::GAME_START) {
        OnGameStart();
    } else if (state == GameEvent::GAME_STOP) {
        OnGameStop();
    } else if (state == GameEvent::GAME_END_ROUND) {
        OnGameEndRound();
    } else if (state == GameEvent::GAME_DIE) {
        OnGameDie();
    } else if (state == GameEvent::GAME_REWIND) {
        OnGameRewind();
    } else if (state == GameEvent::GAME_REVIVE) {
        OnGameRevive();
    }
    // The general event follows the specific one. GAME_PLAY and GAME_PAUSE have no branch above,
    // because SetIsPlaying raises OnGamePlay and OnGamePause when the flag flips.
    OnGameStateChange(state);
}

void RhythmContext::SetIsPlaying(bool playing) {
    if (playing == _isPlaying) return;
    _isPlaying = playing;
    if (playing) {
        if (IsEditMode()) SetCurrentGameMode(GameMode::Play);
        IAudioPlayer* player = audioPlayer.get();
        // The song starts early by the device latency and the file's offset. With the defaults in
        // RhythmConfig it is due at 2 - 0.05 - 0.06 = 1.89 seconds of game time. Before that the
        // "play-audio" node starts it; this line serves a resume after that moment.
        const bool audioDue = gameTime() >= gameDepartTime() - deviceAudioLatency() - mp3Offset();
        // A source told to play while playing starts over, so a running one is left alone.
        if (player && audioDue && !_isRewinding && IsAudioSeekInsideClip() && !player->isPlaying())
            player->Play();
        OnGamePlay();
        return;
    }
    if (IAudioPlayer* player = audioPlayer.get()) player->Pause();
    OnGamePause();
}

void RhythmContext::SetCurrentGameMode(GameMode mode) {
    if (mode == _gameMode) return;
    _gameMode = mode;
    if (mode == GameMode::Edit) {
        // Entering edit mode ends playback but leaves the state string as it is, so
        // SwitchToPlayMode can later judge from it whether to play again.
        if (_isPlaying) {
            _isPlaying = false;
            if (IAudioPlayer* player = audioPlayer.get()) player->Pause();
            OnGamePause();
        }
        // Tiles are reset before OnGameModeChange, so its listeners already see them cleared.
        ResetTileStates();
    }
    OnGameModeChange(mode);
}

// ---- Die, rewind and revive ----

void RhythmContext::DieGame() {
    SetIsPlaying(false);
    ClearFirstActive();
    SetGameState(GameEvent::GAME_DIE);
}

void RhythmContext::RewindToNote(const SongNote& note) {
    // A second request during a rewind is ignored; the first target stands.
    if (_isRewinding) return;
    if (!IsEditMode()) {
        // Raised before SetIsPlaying, so that pause listeners can already tell a rewind from an
        // ordinary pause.
        _isRewinding = true;
        SetIsPlaying(false);
        _rewindTimeElapse = 0;
        _rewindStartTime = gameTime();
        _rewindToNoteIndex = note.index;
        _rewindEndTime = GetRewindEndTime(note);
        SetGameState(GameEvent::GAME_REWIND);
        return;
    }
    // Edit mode has no animation and jumps straight to the note: one at 5 seconds with a depart
    // time of 2 lies at 7 on the timeline.
    tm.Seek(note.time + gameDepartTime());
    for (TileContext* tile : TileSnapshot(*this))
        tile->SetStatus(TileStatus::None);
    OnGameProgress(gameProgress());
}

void RhythmContext::ReviveGame() {
    ClearFirstActive();
    RhythmContextExtensions::UpdateAllTileStatus(*this);
    SetGameState(GameEvent::GAME_REVIVE);
}

void RhythmContext::RewindStep() {
    if (IsEditMode()) {
        engine::Debug::LogWarning("Skip in Edit mode");
        return;
    }
    // Real frame time, not scaled by audioSpeed, so a rewind takes equally long at any song speed.
    _rewindTimeElapse += engine::Time::deltaTime();
    // A rewind of no length (or a negative one) jumps at once instead of dividing by it.
    const float duration = rewindingDuration();
    const float t = duration > 0 ? std::clamp(_rewindTimeElapse / duration, 0.0f, 1.0f) : 1.0f;
    // A linear path between the two times: from 10 to 7 over 0.3 seconds, 0.1 seconds in gives t =
    // 1/3 and a seek to 9.
    tm.Seek(_rewindStartTime + (_rewindEndTime - _rewindStartTime) * t);
    if (t < 1) return;
    _isRewinding = false;
    ClearFirstActive();
    // Seeks once more to the exact end, since the interpolated value can differ from it by float
    // rounding.
    tm.Seek(_rewindEndTime);
    // The audio is moved once, at the end, and not on each step. Playback stays off here, as
    // RewindToNote left it; another call has to resume it.
    if (IAudioPlayer* player = audioPlayer.get()) player->Seek(audioSeekTime());
    RhythmContextExtensions::UpdateAllTileStatus(*this);
    _rewindToNoteIndex = -1;
}

// ---- Clock ----

float RhythmContext::LastNoteEnd(bool withDuration) const {
    // Sorting puts broken times at the ends of the list; the song lasts to its last note a timeline can hold.
    const auto& notes = _songNotes->notes;
    // Walks from the back, so the first note with usable times is the latest one.
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        const SongNote* last = it->get();
        if (!last || !PlayableNotes::HasPlaceableTimes(PlayableNotes::CheckTimes(*last))) continue;
        // Adds a tail of 5 seconds: a note at 100 lasting 2 gives 107 with its duration and 105
        // without.
        return last->time + (withDuration ? last->duration() : 0.0f) + 5;
    }
    // No note has usable times, so just the tail remains.
    return 5;
}

// An explicit audioDuration goes before the player's own. Zero or less counts as unknown, and with
// neither known the result is empty, which lets callers fall back on the notes.
std::optional<float> RhythmContext::AudioLength() const {
    if (audioDuration > 0) return audioDuration;
    if (const IAudioPlayer* player = audioPlayer.get(); player && player->audioDuration() > 0)
        return player->audioDuration();
    return std::nullopt;
}

// In game time, so the depart time is included: 60 seconds of audio with a depart time of 2 gives
// 62. Without audio or notes only the depart time is left.
float RhythmContext::gameDuration() const {
    float length = 0;
    if (const auto audio = AudioLength()) {
        length = *audio;
    } else if (_songNotes && !_songNotes->notes.empty()) {
        length = LastNoteEnd(true);
    }
    return length + gameDepartTime();
}

float RhythmContext::gameProgress() const {
    const float duration = gameDuration();
    return duration > 0 ? gameTime() / duration : 0.0f;
}

bool RhythmContext::IsAudioSeekInsideClip() const {
    const IAudioPlayer* player = audioPlayer.get();
    if (!player) return false;
    const float length = player->audioDuration();
    // A length of zero or less means the player does not know it, and the position then counts as
    // inside.
    return length <= 0 || audioSeekTime() < length;
}

void RhythmContext::Update() {
    // Tested before _isPlaying, because RewindToNote switches playback off and the rewind would
    // otherwise never advance.
    if (_isRewinding) {
        RewindStep();
        return;
    }
    if (!_isPlaying) return;
    // Autoplay changes which tiles GetFirstActiveTileContext accepts, so the tile it has cached is
    // dropped when the setting flips.
    if (isAutoPlay != _wasAutoPlay) {
        _wasAutoPlay = isAutoPlay;
        ClearFirstActive();
    }
    if (IAudioPlayer* player = audioPlayer.get()) {
        // The tolerance avoids setting the speed again for mere float differences.
        if (std::abs(player->audioSpeed() - audioSpeed) > 0.01f) player->setAudioSpeed(audioSpeed);
        // Only inside the clip: past its end a finished clip must not start over during the ending buffer.
        if (audioSeekTime() > 0 && IsAudioSeekInsideClip() && !player->isPlaying()) player->Play();
        // Only a gap above half a second is corrected by a seek; a smaller one is left to play on
        // and just shows in audioDiff.
        if (std::abs(audioSeekTime() - player->audioTime()) > 0.5f) player->Seek(audioSeekTime());
    }
    const float dt = engine::Time::deltaTime() * audioSpeed;
    // This seek runs the callbacks of the nodes it crosses, which may attach or detach tiles,
    // start the audio or end the game. The player and the playing flags are therefore read afresh
    // below.
    tm.Seek(gameTime() + dt);
    if (IAudioPlayer* player = audioPlayer.get()) {
        player->UpdateTime(dt);
        // In milliseconds, positive when the timeline is ahead: a seek time of 10.05 against a
        // player at 10.00 gives 50.
        audioDiff = static_cast<int32_t>(std::lrint((audioSeekTime() - player->audioTime()) * 1000.0f));
    }
    UpdateMetaLogics(audioTime());
    const bool running = _isPlaying && !IsEditMode() && !_isRewinding;
    if (RhythmGame* driver = game.get(); running && driver) driver->CheckMissedNote();
    // Tested again instead of reusing `running`, as CheckMissedNote may have ended or paused play
    // in between.
    if (isAutoPlay && _isPlaying && !IsEditMode() && !_isRewinding) {
        AutoPlayUpdate();
    } else {
        // Only needed on this branch, since AutoPlayUpdate finishes with the same refresh.
        RefreshLongTileProgress();
    }
    OnGameProgress(gameProgress());
}

float RhythmContext::GetTimeDistanceToNote(int32_t noteIndex) const {
    const auto note = _songNotes->GetNoteAt(noteIndex);
    return note ? GetTimeDistanceToNote(*note) : 0.0f;
}

// Positive while the note is still ahead of the distance travelled by now, negative once it has
// been passed.
float RhythmContext::GetPositionDistanceToNote(const SongNote& note) const {
    return note.position - GetDistanceAtTime(audioTime());
}

// An unknown index gives 0, the same value as a note exactly at the current position.
float RhythmContext::GetPositionDistanceToNote(int32_t noteIndex) const {
    const auto note = _songNotes->GetNoteAt(noteIndex);
    return note ? GetPositionDistanceToNote(*note) : 0.0f;
}

// The index of the last note whose time is not after now, or -1 before the first. With times 1, 2,
// 2, 3 and now = 2, the search stops at index 3 and the result is 2. It relies on the notes being
// sorted by time.
int32_t RhythmContext::GetCurrentNoteIndex() const {
    if (!_songNotes || _songNotes->notes.empty()) return -1;
    const auto& notes = _songNotes->notes;
    const float now = audioTime();
    const auto after = std::upper_bound(notes.begin(), notes.end(), now,
                                        [](float time, const auto& note) { return time < note->time; });
    return static_cast<int32_t>(after - notes.begin()) - 1;
}

void RhythmContext::SeekToGameTime(float time) {
    // Seeking in a match that is ready but not started turns it into an edit session.
    if (!IsEditMode() && _gameState == GameEvent::GAME_READY) SwitchToEditMode();
    ClearFirstActive();
    OnBeforeSeek(time);
    if (!IsEditMode()) LogTag(TAG_API, "SeekToGameTime({})", time);
    tm.Seek(time);
    // Tracks count in song time, so the depart time comes off again: a seek to 7 with a depart
    // time of 2 updates them for 5.
    UpdateMetaLogics(time - gameDepartTime());
    RhythmContextExtensions::UpdateAllTileStatus(*this);
    // In edit mode this plays the tiles up to the new position even when autoplay is off.
    AutoPlayUpdate();
    // The audio is left alone in edit mode.
    if (!IsEditMode()) RhythmContextExtensions::SafeSeek(audioPlayer.get(), audioSeekTime(), true);
    OnGameProgress(gameProgress());
    OnAfterSeek(time);
}

void RhythmContext::SeekToAudioTime(float time) {
    LogTag(TAG_API, "SeekToAudioTime({})", time);
    // Turns a position in the song into game time with the same offsets that schedule the audio:
    // with the defaults, 10 becomes 2 + 10 - 0.05 - 0.06 = 11.89.
    SeekToGameTime(gameDepartTime() + time - deviceAudioLatency() - mp3Offset());
}

// The value is a fraction, not a number out of 100, and is not clamped: 0.5 of a 62 second game
// seeks to 31.
void RhythmContext::SeekByProgress(float percent) {
    LogTag(TAG_API, "SeekByProgress({})", percent);
    SeekToGameTime(gameDuration() * percent);
}

// ---- Meta tracks ----

void RhythmContext::RegisterMetaLogic(const std::shared_ptr<MetaLogic>& logic) {
    if (!logic) {
        LogMeta("Cannot register null MetaLogic");
        return;
    }
    // The first track registered under an id stays; a later one with the same id is ignored.
    if (gameMetas.contains(logic->id())) {
        LogMeta("MetaLogic with id '" + logic->id() + "' already registered");
        return;
    }
    // The map serves lookups by key, the list fixes the order in which tracks are updated. Both
    // must gain the track together.
    gameMetas.emplace(logic->id(), logic);
    _metaOrder.push_back(logic);
    LogMeta("Registered MetaLogic: " + logic->id());
}

void RhythmContext::RaiseMetaChange(const MetaLogic& logic) {
    const std::string raw = logic.currentMeta ? logic.currentMeta->rawValue : std::string();
    OnMetaChanged(logic.id(), raw);
    // The id alone is not enough: the event is raised only when the track really is the visual
    // speed type.
    if (logic.id() == "speed" && engine::CachedCast<const VisualSpeedMeta>(&logic))
        OnVisualSpeedChange(visualSpeed());
}

void RhythmContext::ProcessMetaLogicsAtNote(float time, const std::vector<SongData::Meta>& metas,
                                            int32_t noteIndex) {
    for (const SongData::Meta& meta : metas) {
        // A meta without a key or without a value is skipped and creates no track.
        if (meta.key.empty() || meta.value.empty()) continue;
        std::shared_ptr<MetaLogic> logic = GetMetaLogic(meta.key);
        if (!logic) {
            logic = std::make_shared<MetaLogic>(meta.key);
            RegisterMetaLogic(logic);
            LogMeta("Auto-registered MetaLogic for key '" + meta.key + "'");
        }
        LogTag(TAG_META, "Adding meta node: key='{}', value='{}', time={:.3f}, noteIndex={}", meta.key,
               meta.value, time, noteIndex);
        // The track stores song time, while the timeline node below adds the depart time. A meta
        // at 5 fires at 7 with a depart time of 2, and still updates its track for 5.
        logic->AddNode(time, noteIndex, meta.value);
        // The node shares ownership of the track, which therefore lives as long as the node even
        // if gameMetas is cleared. An event follows only when the track reports a change, as in
        // UpdateMetaLogics.
        tm.Add(std::make_shared<CVCTimeMachine::TimeNode>(time + gameDepartTime(), [this, logic, time] {
            if (!logic->Update(time)) return;
            LogTag(TAG_META, "Meta changed: key='{}', value='{}', time={:.3f}", logic->id(),
                   logic->currentMeta ? logic->currentMeta->rawValue : std::string(), time);
            RaiseMetaChange(*logic);
        }));
    }
}

void RhythmContext::CalculateAllMetaLogics() {
    // Stands in when neither an audio length nor notes are known.
    float endTime = 60;
    if (audioDuration > 0) {
        endTime = audioDuration;
    } else if (_songNotes && !_songNotes->notes.empty()) {
        endTime = LastNoteEnd(false);
    }
    visualSpeedMeta->Calculate(endTime);
    // The speed track is registered too; calculating it twice would add a second end node.
    for (const auto& logic : _metaOrder) {
        if (logic != visualSpeedMeta) logic->Calculate(endTime);
    }
}

void RhythmContext::ResetAllMetaLogics() {
    for (const auto& logic : _metaOrder)
        logic->Reset();
}

void RhythmContext::UpdateMetaLogics(float time) {
    // By index: a listener may register a track while this runs.
    for (std::size_t i = 0; i < _metaOrder.size(); ++i) {
        // A copy, not a reference: a listener that registers a track can make the vector
        // reallocate.
        const std::shared_ptr<MetaLogic> logic = _metaOrder[i];
        if (logic->Update(time)) RaiseMetaChange(*logic);
    }
}

std::shared_ptr<MetaLogic> RhythmContext::GetMetaLogic(const std::string& key) const {
    const auto found = gameMetas.find(key);
    return found == gameMetas.end() ? nullptr : found->second;
}

// Empty both for an unknown key and for a track that has no current meta yet.
std::string RhythmContext::GetMetaValue(const std::string& key) const {
    const auto logic = GetMetaLogic(key);
    if (!logic || !logic->currentMeta) return {};
    return logic->currentMeta->value;
}

float RhythmContext::visualSpeed() const {
    const auto* info = engine::CachedCast<const VisualSpeedMeta::Info>(visualSpeedMeta->currentMeta.get());
    // Before the track has a current entry, the speed is the neutral 1.
    return info ? info->speed : 1.0f;
}

// ---- Tiles ----

void RhythmContext::GenerateNotes() {
    const float depart = gameDepartTime();
    tm.Add(std::make_shared<NoteTM>(
        depart - deviceAudioLatency() - mp3Offset(),
        [this] {
            IAudioPlayer* player = audioPlayer.get();
            // Crossing this node while paused, as a seek can do, must not start the sound;
            // SetIsPlaying starts it later if it is due.
            if (_isPlaying && player && !player->isPlaying() && IsAudioSeekInsideClip()) player->Play();
        },
        nullptr, "play-audio"));
    const auto& notes = _songNotes->notes;
    // The notes are checked once, and the loop below goes by that result for each index.
    _playableNotes = PlayableNotes::Check(notes, PlayLimits());
    if (const std::string summary = _playableNotes.Describe(); !summary.empty())
        engine::Debug::LogWarning("[RhythmContext] " + summary);
    _tilesInTimeOrder = true;
    // Lower than any finite time, so the first tile cannot count as out of order.
    float lastTileTime = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const SongNote& note = *notes[i];
        const auto index = static_cast<int32_t>(i);
        const NoteFault fault = _playableNotes.FaultAt(index);
        // A type without a template still gets its span: its tile lives without a view, as the pool says.
        if (fault == NoteFault::None || fault == NoteFault::UnknownType) {
            AddTimeSpanNode(index, note.time, note.duration());
            // Written as a negated comparison so that a NaN time also counts as out of order. The
            // flag matters to walks that want to stop at the first tile still to come.
            if (!(note.time >= lastTileTime)) _tilesInTimeOrder = false;
            lastTileTime = note.time;
        }
        // A note left out for another reason, such as its lane, still has its metas scheduled;
        // only times the timeline cannot hold drop them too.
        if (!PlayableNotes::HasPlaceableTimes(fault)) continue;
        ProcessMetaLogicsAtNote(note.time, note.metas, index);
        for (const SongData::Control& control : note.controls)
            ProcessMetaLogicsAtNote(control.time, control.metas, index);
    }
    // Ends the round after the song and its buffer: 60 seconds of audio, a depart time of 2 and a
    // buffer of 2 give 64.
    tm.Add(std::make_shared<NoteTM>(
        gameDuration() + endingBufferTime(), [this] { EndGame(); }, nullptr, "stop-audio"));
    // Runs after the loop has handed the tracks their nodes, and before the speed track works out
    // the note positions.
    CalculateAllMetaLogics();
    visualSpeedMeta->PreCalculateNotePositions(notes);
    // Nodes were added note by note, with late ends and metas between them, so the timeline has to
    // be sorted once all are in.
    tm.Sort();
}

PlayableNotes::Limits RhythmContext::PlayLimits() const {
    PlayableNotes::Limits limits;
    limits.laneCount = nLanes();
    limits.songLength = AudioLength();
    // The function keeps the group alive for as long as the limits are stored. Without a group it
    // stays empty, and then every type is accepted.
    if (const std::shared_ptr<PoolGroup> group = tilePoolGroup())
        limits.hasTemplate = [group](const std::string& type) { return group->HasTemplate(type); };
    return limits;
}

void RhythmContext::AddTimeSpanNode(int32_t noteIndex, float timeAppear, float duration) {
    // A note at 5 lasting 1 starts at 7 with a depart time of 2. With a buffer and a delay of 3
    // each, its tile lives from 4 to 11.
    const float start = timeAppear + gameDepartTime();
    tm.Add(std::make_shared<CVCTimeMachine::TimeSpanNode>(
        start - noteGenerate_bufferTime(), start + duration + noteDispose_delayTime(),
        [this, noteIndex] { AttachView(noteIndex); }, [this, noteIndex] { DetachView(noteIndex); }));
}

void RhythmContext::AttachView(int32_t noteIndex) {
    // A note already on the map keeps its tile, so entering its span again is harmless.
    if (_tileMap.contains(noteIndex)) return;
    LogTag(TAG_TILE_LIFECYCLE, "AttachView: Creating TileContext for note {}", noteIndex);
    auto tile = engine::MakePooled<TileContext>(noteIndex, _songNotes->GetNoteAt(noteIndex), this);
    tile->AttachView();
    // A spawn listener may have attached the note itself meanwhile; that tile stays.
    if (!_tileMap.emplace(noteIndex, tile).second) {
        tile->RemoveView();
        return;
    }
    tile->_isLive = true;
    // The tile may have become Touching while its view was attached, before it was live, so it is
    // counted here.
    if (tile->Status() == TileStatus::Touching) ++_touchingTiles;
    const auto place =
        std::lower_bound(_liveOrder.begin(), _liveOrder.end(), noteIndex,
                         [](const TileContext* live, int32_t index) { return live->index < index; });
    // The settled count covers an unbroken run at the front, and the new tile may not be settled.
    // Inserted at place 3 with 5 settled, it cuts the run to 3.
    _settledTiles = std::min(_settledTiles, static_cast<std::size_t>(place - _liveOrder.begin()));
    _liveOrder.insert(place, tile.get());
    LogTag(TAG_TILE_LIFECYCLE, "AttachView: Added tile {} to tileMap (total: {})", noteIndex,
           _tileMap.size());
}

void RhythmContext::DetachView(int32_t noteIndex) {
    const auto found = _tileMap.find(noteIndex);
    if (found == _tileMap.end()) return;
    // This copy keeps the tile alive after the map lets go of it, until its view has been
    // returned.
    const std::shared_ptr<TileContext> tile = found->second;
    _tileMap.erase(found);
    Retire(tile);
    LogTag(TAG_TILE_LIFECYCLE, "DetachView: Removing tile {} from tileMap (remaining: {})", noteIndex,
           _tileMap.size());
    tile->RemoveView();
    if (_firstActive == tile) _firstActive.reset();
}

void RhythmContext::DetachAll() {
    // Emptied first, so that callbacks of a returning view see no half-detached map.
    const auto tiles = std::exchange(_tileMap, {});
    // All tiles are retired before the first view goes back, so a callback finds none of them in
    // the live list either.
    for (const auto& [index, tile] : tiles)
        Retire(tile);
    for (const auto& [index, tile] : tiles)
        tile->RemoveView();
    _firstActive.reset();
}

void RhythmContext::Retire(const std::shared_ptr<TileContext>& tile) {
    // Tied to _isLive, so a tile retired twice lowers the count only once.
    if (tile->_isLive && tile->Status() == TileStatus::Touching) --_touchingTiles;
    tile->_isLive = false;
    // The list is in index order, so the tile is found by halves.
    const auto place =
        std::lower_bound(_liveOrder.begin(), _liveOrder.end(), tile->index,
                         [](const TileContext* live, int32_t index) { return live->index < index; });
    if (place != _liveOrder.end() && *place == tile.get()) {
        // A tile taken from within the settled run shortens it by one: with 4 settled, removing
        // the one at place 2 leaves 3.
        if (static_cast<std::size_t>(place - _liveOrder.begin()) < _settledTiles) --_settledTiles;
        _liveOrder.erase(place);
    } else {
        // If the search misses the tile, the whole list is scanned. The settled count then
        // restarts at 0, and SettleFront builds it up again.
        std::erase(_liveOrder, tile.get());
        _settledTiles = 0;
    }
    // Snapshots hold plain pointers. While one is being walked, a retired tile is kept here so
    // that those pointers stay valid.
    if (_tileIterations > 0) _retiredTiles.push_back(tile);
}

// Extends the run of settled tiles at the front and returns its length, so that walks can start
// behind it. It continues from the last result and does not look at the tiles already counted
// again.
std::size_t RhythmContext::SettleFront() {
    while (_settledTiles < _liveOrder.size() && IsSettled(_liveOrder[_settledTiles]->Status()))
        ++_settledTiles;
    return _settledTiles;
}

const std::vector<TileContext*>& RhythmContext::TakeTileSnapshot(std::size_t first) {
    // Each nesting level has its own buffer, so a walk started inside another does not overwrite
    // the outer one's list.
    if (_tileSnapshots.size() <= static_cast<std::size_t>(_tileIterations)) _tileSnapshots.emplace_back();
    auto& tiles = _tileSnapshots[static_cast<std::size_t>(_tileIterations++)];
    // Grown with the live order, not to each new count, so that a walk does not allocate once the order has.
    if (tiles.capacity() < _liveOrder.capacity()) tiles.reserve(_liveOrder.capacity());
    // A start beyond the end is cut back to it and gives an empty list.
    tiles.assign(_liveOrder.begin() + static_cast<std::ptrdiff_t>(std::min(first, _liveOrder.size())),
                 _liveOrder.end());
    return tiles;
}

void RhythmContext::UpdateNoteStatusFromTime(TileContext& tile, const SongNote& note) {
    // A miss is final here: moving the time does not turn it into another status.
    if (tile.Status() == TileStatus::Missed) return;
    const float distance = GetTimeDistanceToTimeAppear(note.time);
    // The distance falls below zero once the note has begun. At -0.5 a note lasting 1 is still
    // held (0.5 left) and becomes Touching; at -1.5 it has passed and becomes End.
    const bool passed = distance + note.duration() < 0;
    tile.stTouchDiff = distance < 0 || passed ? 0.0f : -1.0f;
    tile.edTouchDiff = passed ? 0.0f : -1.0f;
    const TileStatus before = tile.Status();
    tile.SetStatus(passed ? TileStatus::End : distance < 0 ? TileStatus::Touching : TileStatus::None);
    // Compared after the call, so listeners hear only of a status that actually changed.
    if (tile.Status() != before) OnTileStatusChange(tile);
}

void RhythmContext::ResetTileStates() {
    // Walks a snapshot, since the live list may change while the tiles are being reset.
    for (TileContext* tile : TileSnapshot(*this)) {
        tile->SetStatus(TileStatus::None);
        tile->ResetJudging();
    }
    ClearFirstActive();
}

void RhythmContext::AutoPlayUpdate() {
    // Edit mode goes on even with autoplay off, so a seek there shows the tiles as played.
    if (!isAutoPlay && !IsEditMode()) return;
    const float now = audioTime();
    for (TileContext* tile : TileSnapshot(*this, SettleFront())) {
        if (!tile->note) continue;
        if (tile->note->time > now) {
            // When tiles are in time order, those behind this one are still to come as well.
            // Otherwise a later index may already be due, and the walk has to go on.
            if (liveTilesInTimeOrder()) break;
            continue;
        }
        const TileStatus status = tile->Status();
        if (status == TileStatus::End || status == TileStatus::Missed || !tile->hasView()) continue;
        if (IsExcludedFromAutoPlay(tile->note->type)) continue;
        // A start difference of 0 marks the tile as touched exactly on time.
        tile->stTouchDiff = 0;
        tile->SetStatus(TileStatus::Touching);
        tile->CalculateAutoProgress();
        // A hold that is not complete stays Touching and is taken up again on the next frame.
        if (tile->progress < 1) continue;
        // Held to its end, as a finger would be: the view sees the full hold before the tile ends, so a hold
        // shorter than a few frames still completes.
        if (auto* progress = engine::CachedCast<ITileProgress>(tile->view())) progress->RefreshTileProgress();
        tile->SetStatus(TileStatus::End);
    }
    RefreshLongTileProgress();
}

void RhythmContext::RefreshLongTileProgress() {
    // Saves the walk on frames in which no tile is held.
    if (_touchingTiles == 0) return;
    for (TileContext* tile : TileSnapshot(*this, SettleFront())) {
        if (!tile->note || tile->Status() != TileStatus::Touching) continue;
        if (auto* progress = engine::CachedCast<ITileProgress>(tile->view())) progress->RefreshTileProgress();
    }
}

std::shared_ptr<TileContext> RhythmContext::GetTileContext(int32_t noteIndex) const {
    const auto found = _tileMap.find(noteIndex);
    return found == _tileMap.end() ? nullptr : found->second;
}

// Both parts are null for an unknown note. A note whose tile is not live comes back with a null
// tile, so callers have to check each part.
std::pair<std::shared_ptr<SongNote>, std::shared_ptr<TileContext>> RhythmContext::GetNoteDetail(
    int32_t noteIdx) const {
    auto note = _songNotes->GetNoteAt(noteIdx);
    if (!note) {
        engine::Debug::LogWarning(fmt::format("Invalid touch: SongNote not found <{}>", noteIdx));
        return {};
    }
    auto tile = GetTileContext(noteIdx);
    if (!tile) engine::Debug::LogWarning(fmt::format("Invalid touch: TileContext not found <{}>", noteIdx));
    return {std::move(note), std::move(tile)};
}

// A missed tile still counts as active while it has a view; only End rules a tile out.
bool RhythmContext::IsActive(const TileContext* tile) {
    return tile && tile->Status() != TileStatus::End && tile->hasView();
}

std::vector<std::shared_ptr<TileContext>> RhythmContext::GetAllActiveTile() const {
    std::vector<std::shared_ptr<TileContext>> active;
    for (TileContext* tile : _liveOrder) {
        if (IsActive(tile)) active.push_back(tile->shared_from_this());
    }
    return active;
}

std::shared_ptr<TileContext> RhythmContext::GetFirstActiveTileContext() {
    // The cached tile stays the answer while it is active, even after its status has moved on from
    // None.
    if (IsActive(_firstActive.get())) return _firstActive;
    _firstActive.reset();
    for (TileContext* tile : _liveOrder) {
        if (!IsActive(tile)) continue;
        // Autoplay accepts an active tile of any status; a player gets the first one not yet
        // touched, in note order.
        if (isAutoPlay || tile->Status() == TileStatus::None) {
            _firstActive = tile->shared_from_this();
            break;
        }
    }
    return _firstActive;
}

// ---- Components ----

void RhythmContext::RegisterView(IRhythmBehaviour* view) {
    if (!view) return;
    for (const auto& registered : _registeredViews) {
        if (registered == view) return;
    }
    // A component fills just one role, tested in this order: one that is both a player and a pool
    // is taken as the player.
    if (auto* driver = engine::CachedCast<RhythmGame>(view)) {
        game = driver;
    } else if (auto* player = engine::CachedCast<IAudioPlayer>(view)) {
        audioPlayer = player;
    } else if (auto* pool = engine::CachedCast<ITemplatePool>(view)) {
        templatePool = pool;
    }
    _registeredViews.emplace_back(view);
    // The start-up routine has already run its Init pass by then, so a late component gets its
    // Init here.
    if (_isInitialized) {
        engine::Debug::LogWarning(
            "Registering " + ViewTypeName(view) +
            " after initialization is complete. This may cause initialization order issues.");
        view->Init();
    }
}

void RhythmContext::UnregisterView(IRhythmBehaviour* view) {
    // Also sweeps out entries whose reference has become null.
    std::erase_if(_registeredViews,
                  [view](const auto& registered) { return !registered || registered == view; });
}

void RhythmContext::Register(engine::Component* component) {
    GameHandlerExtensions::Register(*this, component);
}

// Covers the seek, progress and state events that ClearAllData keeps. A new event needs a line
// here too, or its callbacks would outlast their owner.
void RhythmContext::RemoveSubscriber(const void* owner) {
    OnGamePrepare.RemoveAll(owner);
    OnGameReady.RemoveAll(owner);
    OnGameStart.RemoveAll(owner);
    OnGameStop.RemoveAll(owner);
    OnGamePause.RemoveAll(owner);
    OnGamePlay.RemoveAll(owner);
    OnGameDie.RemoveAll(owner);
    OnGameRevive.RemoveAll(owner);
    OnGameEndRound.RemoveAll(owner);
    OnGameReset.RemoveAll(owner);
    OnGameRewind.RemoveAll(owner);
    OnGameNotReady.RemoveAll(owner);
    OnViewSizeChange.RemoveAll(owner);
    OnTileSpawn.RemoveAll(owner);
    OnTileMissed.RemoveAll(owner);
    OnWrongLaneTap.RemoveAll(owner);
    OnTileStatusChange.RemoveAll(owner);
    OnGameStateChange.RemoveAll(owner);
    OnGameProgress.RemoveAll(owner);
    OnVisualSpeedChange.RemoveAll(owner);
    OnGameModeChange.RemoveAll(owner);
    OnGameScoreChange.RemoveAll(owner);
    OnMetaChanged.RemoveAll(owner);
    OnBeforeSeek.RemoveAll(owner);
    OnAfterSeek.RemoveAll(owner);
    OnPrepareData.RemoveAll(owner);
    OnInit.RemoveAll(owner);
    OnInitDone.RemoveAll(owner);
}

}  // namespace Rhythm
