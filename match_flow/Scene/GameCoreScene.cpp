/*
 * Builds the gameplay scene in code when it is loaded. Register stores the assets in a builder; on
 * load that creates the root object, and Build assembles the playfield, defaults, display, audio,
 * stage and tutorial overlay. The order in Build follows the dependencies: the match supplies the
 * context, camera and effects that later parts take, and the display and audio sources exist
 * before the state manager that receives them.
 */
#include "match_flow/Scene/GameCoreScene.h"

#include <utility>

#include "match/Bot/BotConfig.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameDataDefault.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Gameplay/GameSceneObjectActivator.h"
#include "match_flow/Gameplay/GameStateManager.h"
#include "match_flow/Gameplay/GameUI.h"
#include "match_flow/Gameplay/GameplayFTUE.h"
#include "match_flow/Scene/GameCoreStage.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/UI/Button.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace MatchFlow {

// Defined here, where GameCoreStage is complete, because the header only forward-declares it and
// the unique_ptr member must be able to delete it.
GameCoreScene::GameCoreScene() = default;
GameCoreScene::~GameCoreScene() = default;

void GameCoreScene::Register(Assets assets) {
    // The builder owns its copy of the assets, so they stay alive and reusable for each later load
    // of the scene.
    engine::SceneManager::RegisterScene(SceneName, [assets = std::move(assets)](engine::Scene&) {
        engine::GameObject* root = engine::GameObject::Create(SceneName);
        GameCoreScene* scene = root->AddComponent<GameCoreScene>();
        scene->Build(assets);
        if (assets.onBuilt) assets.onBuilt(*scene);
    });
}

void GameCoreScene::Awake() {
    _current = this;
}

void GameCoreScene::OnDestroy() {
    // Clears the pointer only if it still names this scene, so an old root destroyed after a new
    // one has woken leaves the new one in place.
    if (_current.get() == this) _current = nullptr;
}

engine::AudioSource* GameCoreScene::CreateSource(const char* name) const {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(transform());
    return object->AddComponent<engine::AudioSource>();
}

void GameCoreScene::Build(const Assets& assets) {
    _match = std::make_unique<Match::CVPMatchScene>(
        assets.playfield, Match::CVPMatchScene::SharedAssets{assets.context, assets.config, assets.gameData,
                                                             assets.botConfigs});
    const auto& context = _match->context();

    GameDataDefault* defaults = gameObject()->AddComponent<GameDataDefault>(context);
    defaults->_gameData = assets.gameData;
    if (assets.sceneDefaults) assets.sceneDefaults(*defaults);
    _defaults = defaults;

    // The skip button starts hidden; the outro shows it.
    engine::GameObject* skip = engine::GameObject::Create("SkipButton");
    skip->transform()->SetParent(transform());
    auto* button = skip->AddComponent<engine::ui::Button>();
    skip->SetActive(false);
    engine::GameObject* hud = engine::GameObject::Create("GameUI");
    hud->transform()->SetParent(transform());
    // Inactive while it is wired, so the display wakes only at SetActive(true), with its button,
    // flow and data in place.
    hud->SetActive(false);
    GameUI* ui = hud->AddComponent<GameUI>(context);
    ui->_skipButton = button;
    ui->_gameFlowController = assets.flow;
    ui->_gameData = assets.gameData;
    ui->CreateMissingWidgets();
    hud->SetActive(true);
    _ui = ui;

    _outroSource = CreateSource("OutroAudio");
    _outroSource->setClip(assets.outroClip);
    // Only the outro source gets a clip here; the two ending sources are created without one.
    _endingStartSource = CreateSource("EndingStartAudio");
    _endingLoopSource = CreateSource("EndingLoopAudio");

    GameStateManager* manager = gameObject()->AddComponent<GameStateManager>(context);
    manager->_gameFlowController = assets.flow;
    manager->_gameData = assets.gameData;
    manager->_gameUI = ui;
    manager->_outroAudioSource = _outroSource;
    manager->_endingStartAudioSource = _endingStartSource;
    manager->_endingLoopAudioSource = _endingLoopSource;
    _stateManager = manager;

    _stage = std::make_unique<GameCoreStage>(
        transform(), GameCoreStage::Assets{context, assets.gameData, _match->vfxConfig(), assets.flow});

    GameSceneObjectActivator* activator = gameObject()->AddComponent<GameSceneObjectActivator>();
    activator->_views = _stage->standAloneViews();
    _activator = activator;

    engine::GameObject* tutorial = engine::GameObject::Create("GameplayFTUE");
    tutorial->transform()->SetParent(transform());
    // As with the display, the overlay sleeps until its camera and perfect zone are set and its
    // widgets exist; CreateMissingWidgets has to run before it wakes.
    tutorial->SetActive(false);
    GameplayFTUE* overlay = tutorial->AddComponent<GameplayFTUE>(context);
    overlay->_mainCamera = _match->camera();
    overlay->_perfectZone = _match->stageEffects().perfectZone;
    overlay->CreateMissingWidgets();
    tutorial->SetActive(true);
}

}  // namespace MatchFlow
