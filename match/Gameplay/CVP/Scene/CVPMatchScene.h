#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "match/Gameplay/CVP/Scene/CVPStageEffects.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "profile/Config/SongDifficulty.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace Rhythm {
class AudioSourcePlayer;
class RhythmContext;
class SongDataContainer;
class SongNote;
class TemplatePool;
}  // namespace Rhythm

namespace Match {

class BotConfig;
class CVPGame;
class CVPGameConfig;
class CVPGameData;
class CVPGameplayVFXConfig;
class GlobalSwipeInputManager;

// Builds, in the current scene, one match the way the gameplay scene holds it: the main camera on the
// playfield with a physics raycaster, the event system, the match configuration and the shared match data
// (the player and two bots), the rhythm context with its audio player, the pool with the tile and tile effect
// templates, the match driver and the screen-wide swipe surface. Touches reach the tiles only through
// injected pointers on screen positions, as a finger's would. The scene owns the objects; this keeps
// references.
class CVPMatchScene {
public:
    struct Settings {
        // Opponents drawn from the live content.
        int32_t botCount = 2;
        // Narrows the bots' tables; none takes every difficulty.
        std::optional<LiveContent::SongDifficulty> songDifficulty;
        // Distance of the camera in front of the playfield.
        float cameraDistance = 10;
        // The effects' settings; none takes the application's shared asset.
        std::shared_ptr<CVPGameplayVFXConfig> vfxConfig;
    };

    // The shared assets a match takes from the match flow instead of making its own: the rhythm context
    // the game screen starts, the match configuration, the match data asset the flow filled (participants
    // included) and the bot slots its matchmaking filled.
    struct SharedAssets {
        std::shared_ptr<Rhythm::RhythmContext> context;
        std::shared_ptr<CVPGameConfig> config;
        std::shared_ptr<CVPGameData> gameData;
        std::vector<std::shared_ptr<BotConfig>> botConfigs;
    };

    CVPMatchScene();
    explicit CVPMatchScene(const Settings& settings);
    // The playfield over the flow's assets; Settings' opponents and difficulty are then the flow's. Throws
    // std::invalid_argument when one of the assets is missing.
    CVPMatchScene(const Settings& settings, SharedAssets shared);
    CVPMatchScene(const CVPMatchScene&) = delete;
    CVPMatchScene& operator=(const CVPMatchScene&) = delete;
    ~CVPMatchScene();

    const std::shared_ptr<Rhythm::RhythmContext>& context() const { return _context; }
    const std::shared_ptr<CVPGameConfig>& config() const { return _config; }
    const std::shared_ptr<CVPGameData>& gameData() const { return _gameData; }
    // The effects' shared settings, read by the tile effects and the stage effects.
    const std::shared_ptr<CVPGameplayVFXConfig>& vfxConfig() const { return _vfxConfig; }
    const CVPStageEffects& stageEffects() const { return _stageEffects; }
    const std::vector<std::shared_ptr<BotConfig>>& botConfigs() const { return _botConfigs; }
    CVPGame* game() const { return _game.get(); }
    engine::Camera* camera() const { return _camera.get(); }
    Rhythm::AudioSourcePlayer* audioPlayer() const { return _audioPlayer.get(); }
    engine::AudioSource* audioSource() const { return _audioSource.get(); }
    Rhythm::TemplatePool* pool() const { return _pool.get(); }
    GlobalSwipeInputManager* swipeInput() const { return _swipeInput.get(); }

    // The context has initialised its components and the pool has warmed up; frames must be stepped for
    // that after building.
    bool IsReady() const;

    // Parses the chart and loads it with the clip (its length becomes the song's); false, with the error
    // logged, for a chart that does not parse.
    bool LoadChart(std::string_view json, const std::shared_ptr<engine::AudioClip>& clip);
    void LoadSong(const Rhythm::SongDataContainer& song, const std::shared_ptr<engine::AudioClip>& clip);
    void LoadNotes(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes,
                   const std::shared_ptr<engine::AudioClip>& clip);
    void Start();

    // Silence of this length, for a song played without its audio; throws std::invalid_argument for a length
    // no song has (not a number, or past the longest song plus its lead-in and ending).
    static std::shared_ptr<engine::AudioClip> SilentClip(float seconds);

    // Where a note of this lane and song time is on screen at the current clock, in pixels: on the perfect
    // line when the song time is now.
    engine::Vector2 ScreenPosition(int32_t lane, float songTime) const;
    engine::Vector2 PerfectLineScreenPosition(int32_t lane) const;
    engine::Vector2 WorldToScreen(const engine::Vector3& world) const;
    // The playfield's point of a note (lane, song time) at the current clock, in world units.
    engine::Vector3 WorldPosition(int32_t lane, float songTime) const;

private:
    void BuildPlayfield(const Settings& settings);
    void BuildCamera(const Settings& settings);
    void BuildMatchData(const Settings& settings);
    void BuildDriver();
    void BuildSwipeSurface();

    std::shared_ptr<CVPGameConfig> _config;
    std::shared_ptr<CVPGameplayVFXConfig> _vfxConfig;
    std::shared_ptr<Rhythm::RhythmContext> _context;
    std::shared_ptr<CVPGameData> _gameData;
    std::vector<std::shared_ptr<BotConfig>> _botConfigs;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<CVPGame> _game;
    engine::Ref<Rhythm::TemplatePool> _pool;
    engine::Ref<Rhythm::AudioSourcePlayer> _audioPlayer;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<GlobalSwipeInputManager> _swipeInput;
    CVPStageEffects _stageEffects;
};

}  // namespace Match
