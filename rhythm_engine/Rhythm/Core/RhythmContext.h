#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Assets/Asset.h"
#include "platform/Core/Component.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/Memory/PoolAllocator.h"
#include "platform/Reflection/CachedCast.h"
#include "platform/Reflection/InvalidCastException.h"
#include "rhythm_engine/Rhythm/Core/GameMode.h"
#include "rhythm_engine/Rhythm/Core/IAudioPlayer.h"
#include "rhythm_engine/Rhythm/Core/IRhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/PlayableNotes.h"
#include "rhythm_engine/Rhythm/Core/RhythmConfig.h"
#include "rhythm_engine/Rhythm/Core/RhythmMatch.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/Extensions/InterfaceRef.h"
#include "rhythm_engine/Rhythm/System/CVCTimeMachine.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"
#include "rhythm_engine/Rhythm/System/RhythmDebug.h"
#include "rhythm_engine/Rhythm/System/VisualSpeedMeta.h"

namespace Rhythm {

class ITemplatePool;
class RhythmGame;

// The hub of one match: clock, game state, mode, notes, live tiles, meta tracks, audio player, pool, match
// object and the events through which the rest of the game follows it. A shared asset that outlives the
// gameplay scene, so every subscriber removes itself before it goes. Main thread only.
class RhythmContext final : public engine::Asset, public std::enable_shared_from_this<RhythmContext> {
public:
    // A one-shot of the context's own, labelled for reading the timeline.
    class NoteTM : public CVCTimeMachine::TimeNode {
    public:
        NoteTM(float triggerTime, CVCTimeMachine::Action action, std::shared_ptr<SongNote> note,
               std::string info)
            : TimeNode(triggerTime, std::move(action)), note(std::move(note)), info(std::move(info)) {}

        std::shared_ptr<SongNote> note;
        std::string info;
    };

    static constexpr const char* TAG_API = "Api";
    static constexpr const char* TAG_GAME_STATE = "GameState";
    static constexpr const char* TAG_AUDIO = "Audio";
    static constexpr const char* TAG_TILE_STATUS = "TileStatus";
    static constexpr const char* TAG_INPUT = "Input";
    static constexpr const char* TAG_TILE_LIFECYCLE = "TileLifecycle";
    static constexpr const char* TAG_META = "Meta";

    RhythmContext();
    explicit RhythmContext(std::shared_ptr<RhythmConfig> config,
                           std::shared_ptr<ListSongNote> songNotes = std::make_shared<ListSongNote>());
    ~RhythmContext() override;

    // Settings and assets.
    const std::shared_ptr<RhythmConfig>& config() const { return _config; }
    void setConfig(std::shared_ptr<RhythmConfig> config) { _config = std::move(config); }
    const std::shared_ptr<ListSongNote>& songNotes() const { return _songNotes; }
    void setSongNotes(std::shared_ptr<ListSongNote> notes) { _songNotes = std::move(notes); }
    std::vector<std::shared_ptr<engine::Asset>>& gameConfigs() { return _gameConfigs; }
    float touchLatency() const { return _config->touchLatency; }
    float deviceAudioLatency() const { return _config->deviceAudioLatency; }
    float noteGenerate_bufferTime() const { return _config->noteGenerate_bufferTime; }
    float noteDispose_delayTime() const { return _config->noteDispose_delayTime; }
    float loopPrepareTime() const { return _config->loopPrepareTime; }
    float rewindingDuration() const { return _config->rewindingDuration; }
    float gameDepartTime() const { return _config->gameDepartTime; }
    float endingBufferTime() const { return _config->endingBufferTime; }
    float mp3Offset() const { return _config->mp3Offset; }
    int32_t nLanes() const { return _config->nLanes; }
    bool isAutoRewind() const { return _config->isAutoRewind; }
    const std::vector<std::string>& excludeFromAutoPlay() const { return _config->excludeFromAutoPlay; }
    bool IsExcludedFromAutoPlay(const std::string& type) const;
    const std::shared_ptr<PoolGroup>& tilePoolGroup() const { return _config->tilePoolGroup; }
    const std::shared_ptr<PoolGroup>& vfxPoolGroup() const { return _config->vfxPoolGroup; }
    const std::vector<RhythmDebug::TagConfig>& debugTags() const { return _config->debugTags; }
    // The driver's tileParent when set, else the driver's own transform; nullptr without a driver.
    engine::Transform* tileParent() const;

    // The configuration asset, then the note list, then the first further asset that is a T.
    template <typename T>
    std::shared_ptr<T> GetGameConfig() const {
        if (auto found = engine::CachedPointerCast<T>(_config)) return found;
        if (auto found = engine::CachedPointerCast<T>(_songNotes)) return found;
        for (const auto& asset : _gameConfigs) {
            if (auto found = engine::CachedPointerCast<T>(asset)) return found;
        }
        return nullptr;
    }
    // Throws engine::InvalidCastException for a match object of another type.
    template <typename T>
    std::shared_ptr<T> GetMatchData() const {
        if (!matchData) return nullptr;
        const auto& stored = *matchData;
        auto typed = engine::CachedPointerCast<T>(matchData);
        if (!typed)
            throw engine::InvalidCastException::Between(engine::TypeNameOf(typeid(stored)),
                                                        engine::TypeName<T>());
        return typed;
    }

    // Fields.
    std::shared_ptr<VisualSpeedMeta> visualSpeedMeta = std::make_shared<VisualSpeedMeta>();
    bool isAutoPlay = false;
    float audioSpeed = 1;
    engine::Ref<RhythmGame> game;
    InterfaceRef<ITemplatePool> templatePool;
    InterfaceRef<IAudioPlayer> audioPlayer;
    std::shared_ptr<RhythmMatch> matchData;
    std::unordered_map<std::string, std::shared_ptr<MetaLogic>> gameMetas;
    bool fakeMode = false;
    float audioDuration = 0;

    // Events.
    engine::Event<> OnGamePrepare;
    engine::Event<> OnGameReady;
    engine::Event<> OnGameStart;
    engine::Event<> OnGameStop;
    engine::Event<> OnGamePause;
    engine::Event<> OnGamePlay;
    engine::Event<> OnGameDie;
    engine::Event<> OnGameRevive;
    engine::Event<> OnGameEndRound;
    engine::Event<> OnGameReset;
    engine::Event<> OnGameRewind;
    engine::Event<> OnGameNotReady;
    engine::Event<> OnViewSizeChange;
    engine::Event<> OnTileSpawn;
    engine::Event<TileContext&> OnTileMissed;
    engine::Event<TileContext&> OnWrongLaneTap;
    engine::Event<TileContext&> OnTileStatusChange;
    engine::Event<const std::string&> OnGameStateChange;
    engine::Event<float> OnGameProgress;
    engine::Event<float> OnVisualSpeedChange;
    engine::Event<GameMode> OnGameModeChange;
    engine::Event<int32_t> OnGameScoreChange;
    engine::Event<const std::string&, const std::string&> OnMetaChanged;
    engine::Event<float> OnBeforeSeek;
    engine::Event<float> OnAfterSeek;
    engine::Event<> OnPrepareData;
    engine::Event<> OnInit;
    engine::Event<> OnInitDone;

    CVCTimeMachine tm;
    int32_t audioDiff = 0;
    // A stable view of the live tiles, in note-index order, for loops whose callbacks attach and detach
    // tiles. It yields only tiles still live when reached: one detached meanwhile is skipped (and kept
    // alive until the last snapshot ends); one attached meanwhile waits for the next walk.
    class TileSnapshot {
    public:
        class Iterator {
        public:
            using Base = std::vector<TileContext*>::const_iterator;
            Iterator(Base at, Base end) : _at(at), _end(end) { SkipRetired(); }
            TileContext* operator*() const { return *_at; }
            Iterator& operator++() {
                ++_at;
                SkipRetired();
                return *this;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            void SkipRetired() {
                while (_at != _end && !(*_at)->isLive())
                    ++_at;
            }

            Base _at;
            Base _end;
        };

        explicit TileSnapshot(RhythmContext& context, std::size_t first = 0)
            : _context(context), _tiles(context.TakeTileSnapshot(first)) {}
        ~TileSnapshot() {
            if (--_context._tileIterations == 0) _context._retiredTiles.clear();
        }
        TileSnapshot(const TileSnapshot&) = delete;
        TileSnapshot& operator=(const TileSnapshot&) = delete;

        Iterator begin() const { return {_tiles.begin(), _tiles.end()}; }
        Iterator end() const { return {_tiles.end(), _tiles.end()}; }

    private:
        RhythmContext& _context;
        const std::vector<TileContext*>& _tiles;
    };

    // The live tiles by note index; its nodes come from the small-object pool, as tiles come and go
    // every frame.
    using TileMap = std::map<int32_t, std::shared_ptr<TileContext>, std::less<>,
                             engine::PoolAllocator<std::pair<const int32_t, std::shared_ptr<TileContext>>>>;
    const TileMap& tileMap() const { return _tileMap; }
    // The same tiles in note-index order, for a walk that attaches and detaches nothing (one that may
    // walks a TileSnapshot).
    const std::vector<TileContext*>& liveTiles() const { return _liveOrder; }
    // The live tiles after the settled (ended or missed) ones at the front of the live order, for walks
    // that pass over settled tiles.
    std::span<TileContext* const> unsettledTiles() const {
        return std::span<TileContext* const>(_liveOrder).subspan(_settledTiles);
    }
    // Counts the settled tiles now at the front into the ones passed over, and answers how many there are:
    // a snapshot of the unsettled tiles starts there.
    std::size_t SettleFront();

    // State and flags.
    const std::string& GameState() const { return _gameState; }
    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool playing);
    bool IsRewinding() const { return _isRewinding; }
    GameMode CurrentGameMode() const { return _gameMode; }
    void SetCurrentGameMode(GameMode mode);
    bool IsEditMode() const { return _gameMode == GameMode::Edit; }
    void SetIsEditMode(bool edit) { SetCurrentGameMode(edit ? GameMode::Edit : GameMode::Play); }
    bool isInitialized() const { return _isInitialized; }
    int32_t rewindToNoteIndex() const { return _rewindToNoteIndex; }

    // Lifecycle.
    void Setup(RhythmGame* game);
    void ResetGame();
    void Prepare();
    void Ready();
    void StartGame();
    void StopGame();
    void PauseGame();
    void ResumeGame();
    void EndGame();
    void PlayGameFromTime(float time);
    void SwitchToEditMode();
    void SwitchToPlayMode();
    void ResetAllState();
    void ResetListeners();
    void ClearAllData();
    void Shutdown() { ClearAllData(); }

    // Die, rewind and revive.
    void DieGame();
    void RewindToNote(const SongNote& note);
    float GetRewindEndTime(const SongNote& note) const { return note.time + gameDepartTime(); }
    void ReviveGame();

    // Clock.
    float gameTime() const { return tm.currentTime(); }
    float audioTime() const { return gameTime() - gameDepartTime(); }
    float audioSeekTime() const { return audioTime() + deviceAudioLatency() + mp3Offset(); }
    float gameDuration() const;
    float gameProgress() const;
    void Update();
    float GetTimeDistanceToTimeAppear(float timeAppear) const { return timeAppear - audioTime(); }
    float GetTimeDistanceToNote(const SongNote& note) const { return note.time - audioTime(); }
    float GetTimeDistanceToNote(int32_t noteIndex) const;
    float GetPositionDistanceToNote(const SongNote& note) const;
    float GetPositionDistanceToNote(int32_t noteIndex) const;
    int32_t GetCurrentNoteIndex() const;
    void SeekToGameTime(float time);
    void SeekToAudioTime(float time);
    void SeekByProgress(float percent);
    // Whether the audio should be playing at the current clock: its seek time lies inside the clip (a clip of
    // unknown length counts as endless).
    bool IsAudioSeekInsideClip() const;

    // Meta tracks.
    void RegisterMetaLogic(const std::shared_ptr<MetaLogic>& logic);
    void ProcessMetaLogicsAtNote(float time, const std::vector<SongData::Meta>& metas, int32_t noteIndex);
    void CalculateAllMetaLogics();
    void ResetAllMetaLogics();
    void UpdateMetaLogics(float time);
    std::shared_ptr<MetaLogic> GetMetaLogic(const std::string& key) const;
    std::string GetMetaValue(const std::string& key) const;
    float visualSpeed() const;
    float GetSpeedAtTime(float time) const { return visualSpeedMeta->GetSpeedAtTime(time); }
    float GetDistanceAtTime(float time) const { return visualSpeedMeta->GetDistanceAtTime(time); }

    // Tiles.
    void GenerateNotes();
    // Which notes of the scheduled chart get a tile and count, decided when it was scheduled.
    const PlayableNotes& playableNotes() const { return _playableNotes; }
    void AddTimeSpanNode(int32_t noteIndex, float timeAppear, float duration);
    void AttachView(int32_t noteIndex);
    void DetachView(int32_t noteIndex);
    void DetachAll();
    void UpdateNoteStatusFromTime(TileContext& tile, const SongNote& note);
    void ResetTileStates();
    void AutoPlayUpdate();
    void RefreshLongTileProgress();
    // The live tiles' index order is also their time order (the scheduled notes' times never decrease with
    // their index), so a walk for the tiles due by a time may stop at the first one that is not.
    bool liveTilesInTimeOrder() const { return _tilesInTimeOrder; }
    std::shared_ptr<TileContext> GetTileContext(int32_t noteIndex) const;
    std::pair<std::shared_ptr<SongNote>, std::shared_ptr<TileContext>> GetNoteDetail(int32_t noteIdx) const;
    std::vector<std::shared_ptr<TileContext>> GetAllActiveTile() const;
    static bool IsActive(const TileContext* tile);
    std::shared_ptr<TileContext> GetFirstActiveTileContext();
    void ClearFirstActive() { _firstActive.reset(); }
    void SkipSiblingNoteInEditor(int32_t /*touchedNoteIndex*/) {}

    // Components.
    void RegisterView(IRhythmBehaviour* view);
    void UnregisterView(IRhythmBehaviour* view);
    void Register(engine::Component* component);
    // Drops every subscription keyed by owner (member delegates of it or lambdas owned by it).
    void RemoveSubscriber(const void* owner);
    int32_t registeredViewCount() const { return static_cast<int32_t>(_registeredViews.size()); }

    // Tagged debug lines; the message is only formatted when its tag is enabled.
    template <typename... Args>
    static void LogTag(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        if (!RhythmDebug::IsTagEnabled(tag)) return;
        RhythmDebug::Log(tag, fmt::format(format, std::forward<Args>(args)...));
    }
    static void LogApi(std::string_view message) { RhythmDebug::Log(TAG_API, message); }
    static void LogGameState(std::string_view message) { RhythmDebug::Log(TAG_GAME_STATE, message); }
    static void LogAudio(std::string_view message) { RhythmDebug::Log(TAG_AUDIO, message); }
    static void LogTileStatus(std::string_view message) { RhythmDebug::Log(TAG_TILE_STATUS, message); }
    static void LogInput(std::string_view message) { RhythmDebug::Log(TAG_INPUT, message); }
    static void LogTileLifecycle(std::string_view message) { RhythmDebug::Log(TAG_TILE_LIFECYCLE, message); }
    static void LogMeta(std::string_view message) { RhythmDebug::Log(TAG_META, message); }

private:
    friend class RhythmGame;
    friend class TileContext;

    void SetGameState(const std::string& state);
    engine::Task<void> InitializationRoutine();
    void RewindStep();
    void RaiseMetaChange(const MetaLogic& logic);
    static bool IsSettled(TileStatus status) {
        return status == TileStatus::End || status == TileStatus::Missed;
    }
    // A live tile's status change, as the count of held tiles and the settled front see it.
    void OnLiveStatusChange(TileStatus before, TileStatus after) {
        if (before == TileStatus::Touching) --_touchingTiles;
        if (after == TileStatus::Touching) ++_touchingTiles;
        if (IsSettled(before) && !IsSettled(after)) _settledTiles = 0;
    }
    // Out of the live order; kept alive while a snapshot may still point at it.
    void Retire(const std::shared_ptr<TileContext>& tile);
    // Copies the live tiles from the first-th on into the buffer of the next snapshot depth.
    const std::vector<TileContext*>& TakeTileSnapshot(std::size_t first);
    float LastNoteEnd(bool withDuration) const;
    // Seconds of the song's audio, when known without the notes.
    std::optional<float> AudioLength() const;
    PlayableNotes::Limits PlayLimits() const;
    std::string Describe() const;

    std::shared_ptr<RhythmConfig> _config;
    std::shared_ptr<ListSongNote> _songNotes;
    PlayableNotes _playableNotes;
    std::vector<std::shared_ptr<engine::Asset>> _gameConfigs;
    std::vector<InterfaceRef<IRhythmBehaviour>> _registeredViews;
    // Meta tracks in registration order, for stepping.
    std::vector<std::shared_ptr<MetaLogic>> _metaOrder;
    bool _isInitialized = false;
    bool _isPlaying = false;
    GameMode _gameMode = GameMode::Play;
    std::string _gameState;
    bool _isRewinding = false;
    float _rewindTimeElapse = 0;
    float _rewindStartTime = 0;
    float _rewindEndTime = 0;
    int32_t _rewindToNoteIndex = -1;
    bool _wasAutoPlay = false;
    std::shared_ptr<TileContext> _firstActive;
    TileMap _tileMap;
    bool _tilesInTimeOrder = false;
    // The same tiles in index order, contiguous for the per-frame passes.
    std::vector<TileContext*> _liveOrder;
    // How many of them are being held, kept by each status change: the frames without a hold skip the pass
    // that refreshes the holds' progress.
    int32_t _touchingTiles = 0;
    // How many tiles at the front of the live order are known settled: attaching before them and unsettling
    // any of them shortens the count, and the walks that pass over them lengthen it.
    std::size_t _settledTiles = 0;
    int32_t _tileIterations = 0;
    // One buffer per nesting depth of snapshots, reused from frame to frame.
    std::deque<std::vector<TileContext*>> _tileSnapshots;
    // Tiles detached while a snapshot runs, kept until it ends.
    std::vector<std::shared_ptr<TileContext>> _retiredTiles;
};

}  // namespace Rhythm
