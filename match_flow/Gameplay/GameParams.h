#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Records/SongPlayType.h"
#include "match/Records/SongUniqueType.h"
#include "platform/Rendering/Sprite.h"
#include "profile/Config/DanceAnimation.h"
#include "profile/Config/SongDifficulty.h"

namespace MatchFlow {

// Everything the match flow needs to know of the song to be played. Its two kinds say where the song's
// media is: behind links (what the game builds) or already in memory.
class GameParams {
public:
    // A camera preset and the factor by which its shot timing is stretched.
    struct VCamWithScale {
        std::string VCamId;
        float TimeScale = 1;
    };

    virtual ~GameParams() = default;

    // Handed to the game screen as it is; the flow never fills it.
    GameSettings::GameConfig GameConfig;
    std::string SongId;
    std::string SongTitle;
    std::string SongArtist;
    // Filled when the cover arrives, possibly after the record went on to the match.
    std::shared_ptr<engine::Sprite> SongCoverImage;
    Match::SongUniqueType SongUniqueType = Match::SongUniqueType::unique;
    Match::SongPlayType SongPlayType = Match::SongPlayType::specific;
    LiveContent::SongDifficulty SongDifficulty = LiveContent::SongDifficulty::Easy;
    std::vector<std::shared_ptr<const LiveContent::DanceAnimation>> ShowTimeDances;
    // Beats per minute.
    int32_t SongTempo = 0;
    VCamWithScale IntroVCam;
    VCamWithScale OutroVCam;
    // Camera preset ids of the show-time stage, in the song's order.
    std::vector<std::string> ShowTimeVCams;
    // The solo tutorial song: no bots, no matchmaking events.
    bool IsSolo = false;
    // The participants whose stage models are loaded: the player's dancer, then the bots' once the find-match
    // screen has revealed them.
    std::vector<std::string> DancerIds;

protected:
    GameParams() = default;
    GameParams(const GameParams&) = default;
    GameParams& operator=(const GameParams&) = default;
};

}  // namespace MatchFlow
