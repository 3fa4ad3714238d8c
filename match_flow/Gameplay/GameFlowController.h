#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/Records/MatchPlayerInfo.h"
#include "match/Records/SongPlayType.h"
#include "match_flow/Gameplay/GameParams.h"
#include "platform/Assets/Asset.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/Config/Song.h"
#include "profile/Config/SongDifficulty.h"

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
    Match::MatchPlayerInfo CreateBot(int32_t playerLevel) const;
    bool HasStageModel(const std::string& dancerId) const;
};

}  // namespace MatchFlow
