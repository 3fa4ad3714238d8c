#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "match/Records/DanceConfig.h"
#include "match/Records/MatchPlayerInfo.h"
#include "match/Records/SongPlayType.h"
#include "match/Records/SongUniqueType.h"
#include "platform/Assets/Asset.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Core/Prefab.h"
#include "platform/Rendering/Sprite.h"

namespace Match {

// The blackboard a match shares between the menu flow and the gameplay scene: the flow overwrites every
// field at each match start, the scene's components read it. Never cleared.
class CVPGameData : public engine::Asset {
public:
    CVPGameData() : engine::Asset("CVPGameData") {}

    std::shared_ptr<engine::AudioClip> SongAudio;
    // The two ending clips may be absent.
    std::shared_ptr<engine::AudioClip> SongEndingStartAudio;
    std::shared_ptr<engine::AudioClip> SongEndingLoopAudio;
    // The chart document.
    std::string SongJson;
    std::string SongTitle;
    std::string SongArtist;
    // May be absent; it can also arrive after the match has started.
    std::shared_ptr<engine::Sprite> SongCoverImage;
    std::string SongId;
    // The difficulty's display name: "Easy", "Normal" or "Hard".
    std::string SongDifficulty;
    // Zero-based position of the song in the current song list, -1 when it is not in it.
    int32_t SongOrder = 0;
    // Beats per minute.
    int32_t SongTempo = 0;
    Match::SongPlayType SongPlayType = Match::SongPlayType::specific;
    Match::SongUniqueType SongUniqueType = Match::SongUniqueType::unique;
    // The match's dance clips; none until the flow or the scene defaults give one.
    const std::shared_ptr<Match::DanceConfig>& DanceConfig() const { return _danceConfig; }
    void SetDanceConfig(std::shared_ptr<Match::DanceConfig> danceConfig) {
        _danceConfig = std::move(danceConfig);
    }
    // The solo tutorial song.
    bool IsSolo = false;
    // Intro and outro shot lists; either may be absent.
    std::shared_ptr<GameSettings::CameraConfigList> IntroCamera;
    std::shared_ptr<GameSettings::CameraConfigList> OutroCamera;
    // One shot list per show-time preset, in the song's order; entries may be absent.
    std::vector<std::shared_ptr<GameSettings::CameraConfigList>> ShowTimeCamera;
    // The dancers' stage model templates, player first.
    std::vector<engine::Prefab> DancerObjectTemplates;
    // The participants, player first.
    std::vector<MatchPlayerInfo> MatchPlayerInfoList;
    // Tutorial topic 9002 (the first solo song) is not yet done.
    bool IsFirstTimeTutorial = false;
    // Not the first solo song, and topic 9003 (the first match against bots) is not yet done.
    bool IsPvPTutorial = false;

private:
    std::shared_ptr<Match::DanceConfig> _danceConfig;
};

}  // namespace Match
