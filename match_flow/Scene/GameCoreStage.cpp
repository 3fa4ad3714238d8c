/*
 * Assembles the set behind the playfield, and the demo screen. The constructor creates the ranking
 * spots, the dancers, the coordinator that receives both, the runway with its LEDs, the cameras
 * and last the demo screen. Parts are created under a parent transform and wired by setting their
 * fields directly; the coordinator, stage animation, cameras and demo screen also take the shared
 * context.
 */
#include "match_flow/Scene/GameCoreStage.h"

#include <string>

#include "match/Records/CVPGameData.h"
#include "match_flow/Stage/DanceController.h"
#include "match_flow/Stage/FakeEventConsumer.h"
#include "match_flow/Stage/Follower.h"
#include "match_flow/Stage/PerformanceCoordinator.h"
#include "match_flow/Stage/RankingPositionManager.h"
#include "match_flow/Stage/RunwayController.h"
#include "match_flow/Stage/StageAnimationController.h"
#include "match_flow/UI/DemoGameUI.h"
#include "match_flow/UI/TimerUI.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"

namespace MatchFlow {
namespace {

// Scene data: the stage behind the playfield, first place in front and the others either side of it.
const engine::Vector3 kStagePosition{0, 0, 6};
// Local offsets under RankingPositions, indexed by rank minus one: the second entry puts Rank2 at
// x -2.5 and one unit deeper in z than Rank1.
const engine::Vector3 kRankingSpots[] = {{0, 0, 0}, {-2.5f, 0, 1}, {2.5f, 0, 1}};
constexpr float kRunwayStateSeconds = 0.5f;

}  // namespace

GameCoreStage::GameCoreStage(engine::Transform* parent, const Assets& assets) {
    engine::Transform* stage = Child("Stage", parent)->transform();
    stage->setLocalPosition(kStagePosition);

    // Has to come before the coordinator, which is handed _rankingPositions below.
    BuildRankingSpots(stage, assets);
    // The player's dancer must be the first entry: the coordinator takes front() as the player's
    // and everything after it as the NPCs'.
    _dancers.push_back(BuildDancer("PlayerDancer", stage, true));
    // Names count from 1, so i = 0 makes BotDancer1.
    for (int i = 0; i < BotCount; ++i)
        _dancers.push_back(BuildDancer(("BotDancer" + std::to_string(i + 1)).c_str(), stage, false));

    engine::GameObject* director = Child("PerformanceCoordinator", stage);
    _coordinator = director->AddComponent<PerformanceCoordinator>(assets.context);
    _coordinator->_danceController = _dancers.front();
    _coordinator->_npcDanceControllers.assign(_dancers.begin() + 1, _dancers.end());
    _coordinator->_gameData = assets.gameData;
    _coordinator->_rankingPositionManager = _rankingPositions;

    BuildRunway(stage, assets);
    _cameras = StageCameras::Build(stage, assets.context, assets.gameData);
    BuildDemoScreen(parent, assets);
}

engine::GameObject* GameCoreStage::Child(const char* name, engine::Transform* parent) const {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object;
}

// Besides its name, the player's dancer differs from a bot's in the indicator alone, which is
// parented to the dancer so that it moves along. The shadow is a child of the stage instead, so
// the dancer's own movement reaches it only through the follower.
DanceController* GameCoreStage::BuildDancer(const char* name, engine::Transform* stage, bool player) {
    engine::GameObject* object = Child(name, stage);
    auto* dancer = object->AddComponent<DanceController>();
    // The dance clips' animation events need a receiver on the dancer.
    object->AddComponent<FakeEventConsumer>();
    if (player) dancer->_playerIndicator = Child("PlayerIndicator", object->transform())->transform();
    // The shadow stays on the floor while it follows the hips.
    auto* shadow = Child((std::string(name) + "Shadow").c_str(), stage)->AddComponent<Follower>();
    shadow->FreezeY = true;
    dancer->_shadowFollower = shadow;
    return dancer;
}

void GameCoreStage::BuildRankingSpots(engine::Transform* stage, const Assets& assets) {
    engine::GameObject* object = Child("RankingPositions", stage);
    _rankingPositions = object->AddComponent<RankingPositionManager>();
    std::vector<engine::Ref<engine::Transform>> spots;
    for (const engine::Vector3& position : kRankingSpots) {
        // The name is made before the push, so the size is still the zero-based index: with no
        // spots yet it gives Rank1, the front place.
        engine::Transform* spot =
            Child(("Rank" + std::to_string(spots.size() + 1)).c_str(), object->transform())->transform();
        spot->setLocalPosition(position);
        spots.push_back(spot);
    }
    _rankingPositions->SetRankingPositions(std::move(spots));
    _rankingPositions->SetVFXConfig(assets.vfxConfig);
}

void GameCoreStage::BuildRunway(engine::Transform* stage, const Assets& assets) {
    engine::GameObject* object = Child("Runway", stage);
    object->AddComponent<RunwayController>();
    _runway = object->AddComponent<engine::Animator>();
    _runway->AddState(RunwayRestState, kRunwayStateSeconds, true);
    _runway->AddState("Show", kRunwayStateSeconds);
    _runway->AddState("Hide", kRunwayStateSeconds);
    // Created before the LED material, whose starting pulse is read from this controller's
    // _normalLedPulse.
    _stageAnimation = Child("StageAnimation", stage)->AddComponent<StageAnimationController>(assets.context);
    _stageAnimation->_runwayAnimator = _runway;
    // The LEDs start at their normal pulse.
    _ledMaterial = std::make_shared<engine::Material>("Stage/LED", "StageLED");
    _ledMaterial->SetFloat(StageAnimationController::LedPulseProperty, _stageAnimation->_normalLedPulse);
    // The controller and the stage hold the same material, so a change made through either shows
    // in both.
    _stageAnimation->_ledMaterial = _ledMaterial;
}

void GameCoreStage::BuildDemoScreen(engine::Transform* parent, const Assets& assets) {
    engine::GameObject* screen = Child("DemoGameUI", parent);
    _demoScreen = screen;
    auto* back = Child("BackButton", screen->transform())->AddComponent<engine::ui::Button>();
    auto* countdown = Child("Countdown", screen->transform())->AddComponent<engine::ui::VisualState>();
    countdown->setStateNames({"3", "2", "1"});
    _demoUI = screen->AddComponent<DemoGameUI>(assets.context);
    _demoUI->_backButton = back;
    _demoUI->_countdownTimer = countdown;
    _demoUI->_gameFlowController = assets.flow;

    // The timer sits under the screen, so it sleeps and wakes with it.
    auto* timer = Child("Timer", screen->transform());
    _timerUI = timer->AddComponent<TimerUI>(assets.context);
    _timerUI->_textTimer = timer->AddComponent<engine::ui::Text>();
    // The scene's activator shows it only when the scene runs on its own; until then it stays asleep.
    screen->SetActive(false);
}

std::vector<engine::Ref<engine::GameObject>> GameCoreStage::standAloneViews() const {
    // Only the demo screen is listed; GameCoreScene gives this list to its activator as the views
    // it handles.
    return {_demoScreen};
}

}  // namespace MatchFlow
