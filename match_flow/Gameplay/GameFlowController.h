#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "match/Bot/BotConfig.h"
#include "match/Records/CVPGameData.h"
#include "match/Records/DanceConfig.h"
#include "match/Records/MatchPlayerInfo.h"
#include "match/Records/SongPlayType.h"
#include "match_flow/Gameplay/AnimationLoader.h"
#include "match_flow/Gameplay/GameDownloadHelper.h"
#include "match_flow/Gameplay/GameParams.h"
#include "match_flow/Gameplay/GameResult.h"
#include "platform/Assets/Asset.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "profile/AssetHubs/AnimationHub.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/AssetHubs/VCamHub.h"
#include "profile/Config/Song.h"
#include "profile/Config/SongDifficulty.h"
#include "screens/UI/Popups/GameResultPopup.h"

namespace Match {
class CVPMatchData;
class MaxScoreResult;
}  // namespace Match
namespace Rhythm {
class RhythmContext;
}

namespace MatchFlow {

// The shared asset that carries a match from the menus into the gameplay scene and back. The menus and the
// gameplay scene hold the same instance, so what it holds outlives the gameplay scene's loading and
// unloading: the player's song choice, the song of the running match and its participants.
class GameFlowController : public engine::Asset {
public:
    // What the play button is to start: one song, or a random unlocked song of one difficulty or of any.
    // Held in memory only, never saved.
    class SongSelection {
    public:
        // A random song of any difficulty.
        SongSelection() = default;
        explicit SongSelection(std::string songId) : IsRandom(false), SongId(std::move(songId)) {}
        explicit SongSelection(LiveContent::SongDifficulty difficulty) : Difficulty(difficulty) {}

        bool IsRandom = true;
        // Empty for a random selection.
        std::string SongId;
        // For a random selection, the difficulty to draw from; none for any.
        std::optional<LiveContent::SongDifficulty> Difficulty;
    };

    // The share of bots named from the live-content name list; the others get a numbered player name.
    static constexpr float ListedBotNameChance = 0.7f;

    GameFlowController() : engine::Asset("GameFlowController") {}

    // One batch of dance clips of a match.
    using AnimationLoader = MatchFlow::AnimationLoader;

    static constexpr const char* GameSceneName = "GameCore";
    static constexpr const char* DownloadFailedTitle = "Download Failed";
    static constexpr const char* GameDataFailedMessage =
        "Unable to download game data. Please check your internet connection and try again.";
    static constexpr const char* AnimationFailedMessage =
        "Unable to download animation data. Please check your internet connection and try again.";

    // Settings of the asset.
    std::shared_ptr<Rhythm::RhythmContext> _rhythmContext;
    std::shared_ptr<Match::CVPGameData> _gameData;
    std::shared_ptr<AnimationHub> _animationHub;
    std::shared_ptr<VCamHub> _vCamHub;
    // One slot per bot, filled at every matchmaking.
    std::vector<std::shared_ptr<Match::BotConfig>> _botConfigs;
    // The song media downloads' time-out, in seconds.
    int32_t _downloadTimeout = GameDownloadHelper::Timeout;

    // A matchmaking or match start is under way; another one is refused meanwhile.
    bool IsStartingMatch() const { return _isStartingMatch; }

    engine::Task<void> FindMatch(std::shared_ptr<GameParams> gameParams);
    void CancelFindMatch();
    engine::Task<void> FinishFindMatch(std::shared_ptr<GameParams> gameParams);
    engine::Task<void> StartGame(std::shared_ptr<GameParams> gameParams);
    engine::Task<void> StartTutorialGame();
    engine::Task<void> StartGameplayPvPTutorial();
    engine::Task<void> EndGame();
    std::shared_ptr<GameSettings::CameraConfigList> GetVCamPreset(const std::string& id,
                                                                  float timeScale) const;
    void LoadDancerObjectTemplates(const GameParams& gameParams);
    std::shared_ptr<Match::CVPMatchData> GetCurrentMatchData() const;
    void ShowDownloadFailedPopup(std::optional<std::string> message = std::nullopt) const;
    engine::Task<std::shared_ptr<Match::DanceConfig>> CreateDanceConfig(
        int32_t songTempo, std::vector<std::shared_ptr<const LiveContent::DanceAnimation>> showTimeDances,
        AnimationLoader::Progress progress) const;

    // The result of the running match (see GameResult).
    void RecordGameResult();
    void OnGameStop();
    void ShowGameResult();
    Screens::GameResultPopup::Data CreateGameResultData(Match::CVPMatchData& matchData);
    std::vector<LocalResourceItem> CreateRewardsFromPerformance(const std::vector<Match::RankData>& rankings,
                                                                bool isWin);
    std::string GetGradeRank(const Match::MaxScoreResult* maxScore, int32_t score) const;
    void LogSongResult(Match::CVPMatchData* matchData, const std::vector<LocalResourceItem>& rewards);

    // Source of the dancers' stage models (a setting of the asset).
    std::shared_ptr<DancerHub> _dancerHub;

    // Written by the song list; none reads as a random song of any difficulty.
    std::optional<SongSelection> CurrentSongSelection;
    // The song of the running match.
    std::string CurrentSongId;
    // The player (entry 0) and the two bots, replaced whole for every match.
    std::vector<Match::MatchPlayerInfo> PlayerInfoList;

    // CurrentSongSelection, or a random song of any difficulty when there is none.
    SongSelection SelectionOrDefault() const { return CurrentSongSelection.value_or(SongSelection()); }

    // The match parameters of a live-content song, with its media as links. The record is returned before
    // its cover arrives; the cover is put into it when it does.
    static std::shared_ptr<GameParams> CreateGameParams(const LiveContent::Song& song,
                                                        Match::SongPlayType songPlayType);
    // Replaces PlayerInfoList with the player and two bots of random names, avatars, levels around the
    // player's, dancers and frames. Draws from the engine's shared random generator in a fixed order, so a
    // seed gives the same participants.
    void CreatePlayers();

private:
    GameResult Result() const;
    engine::Task<void> StartGameUnguarded(std::shared_ptr<GameParams> gameParams);
    engine::Task<bool> UnloadGameScene() const;
    // Refuses, with a warning naming what, while a matchmaking or match start is under way.
    bool RefuseWhileStarting(const char* what) const;

    std::shared_ptr<engine::CancellationTokenSource> _cts;
    bool _isStartingMatch = false;
    engine::Task<void> FindMatchUnguarded(std::shared_ptr<GameParams> gameParams);
    Match::MatchPlayerInfo CreateBot(int32_t playerLevel) const;
    bool HasStageModel(const std::string& dancerId) const;
};

}  // namespace MatchFlow
