#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "match/Records/CVPGameData.h"
#include "match/Records/DanceConfig.h"
#include "match/Records/MatchPlayerInfo.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Core/Prefab.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/IRhythmBehaviourPriority.h"

namespace MatchFlow {

// Fills every field of the match data asset that the match flow left empty from its own scene data, so the
// gameplay scene also runs on its own, then sets the song up in the rhythm engine once the context has
// initialised its components. Initialised before the components of lower priority.
class GameDataDefault final : public Rhythm::RhythmBehaviour, public Rhythm::IRhythmBehaviourPriority {
public:
    static constexpr int32_t DefaultPriority = 100;

    explicit GameDataDefault(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene data.
    std::shared_ptr<Match::CVPGameData> _gameData;
    std::shared_ptr<engine::AudioClip> _songAudio;
    std::shared_ptr<engine::AudioClip> _songEndingStartAudio;
    std::shared_ptr<engine::AudioClip> _songEndingLoopAudio;
    std::shared_ptr<engine::TextAsset> _songJson;
    std::string _songTitle;
    std::string _songArtist;
    std::string _songDifficulty;
    int32_t _songTempo = 0;
    std::shared_ptr<Match::DanceConfig> _danceConfig;
    std::shared_ptr<GameSettings::VCamPresetObject> _introCamera;
    float _introCameraTimeScale = 1;
    std::shared_ptr<GameSettings::VCamPresetObject> _outroCamera;
    float _outroCameraTimeScale = 1;
    std::vector<std::shared_ptr<GameSettings::VCamPresetObject>> _showTimeCamera;
    std::vector<engine::Prefab> _dancerObjectTemplates;
    std::vector<Match::MatchPlayerInfo> _matchPlayerInfoList;
    int32_t _priority = DefaultPriority;

    int32_t Priority() const override { return _priority; }
    void Init() override;
    // Parses and schedules the asset's chart with its clip on the context's game.
    void DoSetupSong();

    // A scaled copy of the preset's shots (not shuffled); none without a preset.
    static std::shared_ptr<GameSettings::CameraConfigList> GetVCamPreset(
        const std::shared_ptr<GameSettings::VCamPresetObject>& preset, float timeScale);

private:
    void FillGaps(Match::CVPGameData& data) const;
};

}  // namespace MatchFlow
