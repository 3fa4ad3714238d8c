#pragma once

#include <memory>
#include <vector>

#include "match_flow/VirtualCamera/StageCameras.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Material.h"
#include "platform/UI/Animator.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Match {
class CVPGameData;
class CVPGameplayVFXConfig;
}  // namespace Match
namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace MatchFlow {

class DanceController;
class DemoGameUI;
class GameFlowController;
class PerformanceCoordinator;
class RankingPositionManager;
class StageAnimationController;
class TimerUI;

// The 3D stage of "GameCore" around the playfield: the player's dancer and one per bot, each with its
// shadow, on the ranking spots; the coordinator that directs them; the runway with its animator and the
// stage's LED material; the stage cameras with their director; and the plain gameplay screen's controls,
// meant for the scene running on its own.
// The scene owns the objects; this keeps references.
class GameCoreStage {
public:
    struct Assets {
        std::shared_ptr<Rhythm::RhythmContext> context;
        std::shared_ptr<Match::CVPGameData> gameData;
        // Supplies the ranking moves' duration and ease.
        std::shared_ptr<Match::CVPGameplayVFXConfig> vfxConfig;
        // The back button of the plain gameplay screen ends the match through it.
        std::shared_ptr<GameFlowController> flow;
    };

    // Bots a match is played against; a solo match turns their dancers off.
    static constexpr int BotCount = 2;
    // The runway's resting state before the first action stage shows it.
    static constexpr const char* RunwayRestState = "Rest";

    // Builds the stage under parent.
    GameCoreStage(engine::Transform* parent, const Assets& assets);

    PerformanceCoordinator* coordinator() const { return _coordinator.get(); }
    // The player's dancer first, then bot i's at i + 1.
    const std::vector<engine::Ref<DanceController>>& dancers() const { return _dancers; }
    RankingPositionManager* rankingPositions() const { return _rankingPositions.get(); }
    StageAnimationController* stageAnimation() const { return _stageAnimation.get(); }
    engine::Animator* runway() const { return _runway.get(); }
    const std::shared_ptr<engine::Material>& ledMaterial() const { return _ledMaterial; }
    const StageCameras::Rig& cameras() const { return _cameras; }
    DemoGameUI* demoUI() const { return _demoUI.get(); }
    TimerUI* timerUI() const { return _timerUI.get(); }
    // What shows only when the scene runs on its own: the plain gameplay screen.
    std::vector<engine::Ref<engine::GameObject>> standAloneViews() const;

private:
    engine::GameObject* Child(const char* name, engine::Transform* parent) const;
    DanceController* BuildDancer(const char* name, engine::Transform* stage, bool player);
    void BuildRankingSpots(engine::Transform* stage, const Assets& assets);
    void BuildRunway(engine::Transform* stage, const Assets& assets);
    void BuildDemoScreen(engine::Transform* parent, const Assets& assets);

    engine::Ref<PerformanceCoordinator> _coordinator;
    std::vector<engine::Ref<DanceController>> _dancers;
    engine::Ref<RankingPositionManager> _rankingPositions;
    engine::Ref<StageAnimationController> _stageAnimation;
    engine::Ref<engine::Animator> _runway;
    std::shared_ptr<engine::Material> _ledMaterial;
    StageCameras::Rig _cameras;
    engine::Ref<engine::GameObject> _demoScreen;
    engine::Ref<DemoGameUI> _demoUI;
    engine::Ref<TimerUI> _timerUI;
};

}  // namespace MatchFlow
