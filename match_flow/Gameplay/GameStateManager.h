#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameUI.h"
#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Delegate.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace MatchFlow {

class GameFlowController;

// The gameplay scene's referee of a match's course. It follows the rhythm context's game states and the
// chart's "stage" track, and on them logs the match's analytics moments ("song_ap", "song_start",
// "me_start", "song_end", "song_quit" and their first-run variants), runs the outro (streak, fade into the
// outro music, a skip button, then the result and the ending music) and lets the debug panel force the end
// of a match with a chosen rank.
class GameStateManager : public Rhythm::RhythmBehaviour {
public:
    static constexpr const char* ForceEndGameHook = "FORCE_END_GAME";
    // Song seconds after the first action stage at which "me_start" is sent.
    static constexpr float MeStartDelay = 15;
    // Game seconds from the outro's start to the skip button.
    static constexpr float SkipButtonDelay = 2;

    explicit GameStateManager(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene data.
    std::shared_ptr<GameFlowController> _gameFlowController;
    std::shared_ptr<Match::CVPGameData> _gameData;
    engine::Ref<GameUI> _gameUI;
    engine::Ref<engine::AudioSource> _outroAudioSource;
    engine::Ref<engine::AudioSource> _endingStartAudioSource;
    engine::Ref<engine::AudioSource> _endingLoopAudioSource;
    bool _enableDebugLogging = true;

    void Init() override;

    const std::string& GetCurrentGameState() const { return _currentGameState; }
    const std::string& GetPreviousGameState() const { return _previousGameState; }
    std::unordered_map<std::string, std::string> GetCurrentMeta() const { return _currentMeta; }
    bool IsInStage(const std::string& stage) const;
    bool IsGameState(const std::string& state) const { return _currentGameState == state; }
    // The "stage" segment in force, as "song_quit" reports it.
    std::string GetCurrentQuitPhase() const;

    void OnForceEndGame(int32_t rank);

    void LogSongAp();
    void LogSongStart();
    void LogSongEnd();
    void LogStateChange(const std::string& state) const;

    virtual void HandleGameEnd();
    virtual void HandleOutroStage();

protected:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct SongValues;

    virtual engine::Task<void> OutroRoutine();
    engine::Task<void> PlayEndingAudio();
    engine::Task<void> FadeAudio(engine::AudioSource* source, float duration, float targetVolume);

    void RegisterGameEvents();
    void UnregisterAllEvents();
    void OnGamePrepare() { LogStateChange("GAME_PREPARE"); }
    void OnGameReady() { LogStateChange("GAME_READY"); }
    void OnGameNotReady() { LogStateChange("GAME_NOT_READY"); }
    void OnGameStart();
    void OnGameStop() { LogStateChange("GAME_STOP"); }
    void OnGameDie() { LogStateChange("GAME_DIE"); }
    void OnGameRevive() { LogStateChange("GAME_REVIVE"); }
    void OnGameReset() { LogStateChange("GAME_RESET"); }
    void OnGameRewind() { LogStateChange("GAME_REWIND"); }
    void OnGameEndRound() { LogStateChange("GAME_END_ROUND"); }
    void OnGameStateChange(const std::string& newState);
    void OnMetaChanged(const std::string& key, const std::string& value);

    void CheckAndLogMeStart();
    void LogSongQuitIfNeeded(const std::string& reason);
    // The values every in-match event begins with; none without a running game and its match data.
    std::optional<SongValues> CurrentSongValues() const;
    void ForceScores(int32_t rank);
    void DebugLog(const std::string& message) const;
    void DebugWarning(const std::string& message) const;

    std::string _currentGameState;
    std::string _previousGameState;
    std::unordered_map<std::string, std::string> _currentMeta;
    engine::Routine _outroRoutine;
    bool _isDestroyed = false;
    engine::Delegate<int32_t> _onForceEndGame;
    bool _hasLoggedSongAp = false;
    bool _hasFirstAction = false;
    float _firstActionTime = 0;
    bool _hasLoggedMeStart = false;
};

}  // namespace MatchFlow
