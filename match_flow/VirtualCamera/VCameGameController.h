#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game_settings/VirtualCamera/CameraConfig.h"
#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/VirtualCamera/VCamSequence.h"
#include "match_flow/VirtualCamera/VCamSwitcher.h"
#include "match_flow/VirtualCamera/VirtualCameraBase.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace MatchFlow {

// Directs the stage cameras through the song: the intro preset when the scene starts, the next show-time
// preset at each show-time announcement, a short return to the play camera when show time ends, and the
// outro preset at the outro; a rewind outside show time cuts back to the play camera. At most one
// sequence plays: each new one kills the last.
class VCameGameController final : public Rhythm::RhythmBehaviour {
public:
    // The play camera, used while the player plays tiles, and the one shown for half a second as show
    // time ends; the scene must hold both.
    static constexpr const char* kInteractive = "VCam_Interactive";
    static constexpr const char* kPreInteractive = "VCam_Pre_Interactive";

    explicit VCameGameController(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene settings.
    engine::Ref<MatchFlow::VCamSwitcher> VCamSwitcher;
    std::shared_ptr<Match::CVPGameData> _gameData;

    void Init() override;

    engine::Task<void> PlayIntro();
    engine::Task<void> PlayOutro();
    engine::Task<void> WaitForIntroPerform();
    engine::Task<void> WaitForOutroPerform();
    engine::Task<void> SwitchToInteractiveAsync();
    // Plays a preset as a preview: after a short play-camera shot when showTime is set, and back to the
    // play camera at the end when backToInteractive is.
    engine::Task<void> PlayPreset(std::shared_ptr<GameSettings::VCamPresetObject> preset, bool showTime,
                                  bool backToInteractive);

    void SwitchToPerformance();
    void SwitchToInteractive();
    void OnMetaChanged(const std::string& key, const std::string& value);
    void OnAfterSeek(float time);

    VirtualCameraBase* SwitchVCam(std::string_view vCamId);
    // The shot's hold: a negative one is the length of the camera's first animator state when it has an
    // animator, else it stands.
    float GetVCamDuration(const GameSettings::CameraConfig& cameraConfig) const;

    // What the director holds now, for the scene's readers.
    const std::shared_ptr<VCamSequence>& currentSequence() const { return _vCamSequence; }
    int currentCameraConfigListIndex() const { return _currentCameraConfigListIndex; }
    bool isInOutro() const { return _isInOutro; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Kills the sequence playing and starts a new, empty one bound to this director's life.
    VCamSequence& NewSequence();
    void AppendShot(const GameSettings::CameraConfig& config);
    void AppendInteractiveShot(float duration);
    // In list order, or in a fresh random order when shuffled.
    void AppendShots(const std::vector<GameSettings::CameraConfig>& configs, bool shuffled);
    void KillSequence();
    void RestartInteractiveWait();

    int _currentCameraConfigListIndex = 0;
    std::shared_ptr<VCamSequence> _vCamSequence;
    engine::CancellationTokenSource _ctsInteractive;
    bool _isInOutro = false;
};

}  // namespace MatchFlow
