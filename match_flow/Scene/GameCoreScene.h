#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace Match {
class BotConfig;
class CVPGameConfig;
class CVPGameData;
}  // namespace Match
namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace MatchFlow {

class GameCoreStage;
class GameDataDefault;
class GameFlowController;
class GameSceneObjectActivator;
class GameStateManager;
class GameUI;

// The gameplay scene "GameCore", loaded on top of the menu scene for each match and unloaded when it ends:
// the playfield the match layer builds (over the shared assets the menus hold too), the scene defaults that
// complete the match data and set the song up, the stage with its dancers, the heads-up display and the
// audio of the outro and the ending. This component is the scene's root and owns the playfield's builder; it
// lives and dies with the scene.
class GameCoreScene final : public engine::Behaviour {
public:
    static constexpr const char* SceneName = "GameCore";

    // What the scene takes from outside: the shared assets of the menus and its own scene data.
    struct Assets {
        std::shared_ptr<Rhythm::RhythmContext> context;
        std::shared_ptr<Match::CVPGameConfig> config;
        std::shared_ptr<Match::CVPGameData> gameData;
        // Filled by the match flow's matchmaking.
        std::vector<std::shared_ptr<Match::BotConfig>> botConfigs;
        // The match flow the state manager hands the end of the match to.
        std::shared_ptr<GameFlowController> flow;
        // The outro music.
        std::shared_ptr<engine::AudioClip> outroClip;
        // Sets the scene defaults' data (clips, chart, strings, presets, participants).
        std::function<void(GameDataDefault&)> sceneDefaults;
        Match::CVPMatchScene::Settings playfield;
        // Called with the scene once it is built, before its objects wake (a host attaches its counters).
        std::function<void(GameCoreScene&)> onBuilt;
    };

    GameCoreScene();
    ~GameCoreScene() override;

    // Registers the scene's builder under SceneName (replacing an earlier registration).
    static void Register(Assets assets);
    // The loaded scene's root; null while "GameCore" is not loaded.
    static GameCoreScene* Current() { return _current.get(); }

    Match::CVPMatchScene& match() const { return *_match; }
    GameDataDefault* defaults() const { return _defaults.get(); }
    GameUI* ui() const { return _ui.get(); }
    GameStateManager* stateManager() const { return _stateManager.get(); }
    // The dancers, their coordinator, the runway and the plain gameplay screen.
    const GameCoreStage& stage() const { return *_stage; }
    engine::AudioSource* outroSource() const { return _outroSource.get(); }
    engine::AudioSource* endingStartSource() const { return _endingStartSource.get(); }
    engine::AudioSource* endingLoopSource() const { return _endingLoopSource.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build(const Assets& assets);
    engine::AudioSource* CreateSource(const char* name) const;

    static inline engine::Ref<GameCoreScene> _current;

    std::unique_ptr<Match::CVPMatchScene> _match;
    std::unique_ptr<GameCoreStage> _stage;
    engine::Ref<GameDataDefault> _defaults;
    engine::Ref<GameUI> _ui;
    engine::Ref<GameStateManager> _stateManager;
    engine::Ref<GameSceneObjectActivator> _activator;
    engine::Ref<engine::AudioSource> _outroSource;
    engine::Ref<engine::AudioSource> _endingStartSource;
    engine::Ref<engine::AudioSource> _endingLoopSource;
};

}  // namespace MatchFlow
