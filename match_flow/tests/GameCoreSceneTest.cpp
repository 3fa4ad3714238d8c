/*
 * Loads the gameplay scene through the scene manager, either alone or on top of a menu object, and
 * checks where its data comes from and what its stage does. The fixture shares its config, context
 * and game data with the registered scene, so a test fills the game data first, loads the scene,
 * steps until the context is initialised and then reads the results from the same objects. Values
 * set by the flow win, and the scene's defaults fill what is missing. The last test registers a
 * small scene of its own to check the activator by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/Bot/BotConfig.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameDataDefault.h"
#include "match_flow/Gameplay/GameSceneObjectActivator.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "match_flow/Scene/GameCoreStage.h"
#include "match_flow/Stage/DanceController.h"
#include "match_flow/Stage/PerformanceCoordinator.h"
#include "match_flow/Stage/RankingPositionManager.h"
#include "match_flow/UI/DemoGameUI.h"
#include "match_flow/tests/MatchFlowTest.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/SceneManager.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

using namespace MatchFlow;

namespace {

// Builds a chart of short notes at times 1, 2, 3 and so on, with the lanes cycling through 1 to 3;
// five notes land in lanes 1, 2, 3, 1, 2. The tests use the note count to tell which chart was
// loaded: 2 for the default, another number for the flow's own. Zero notes give an empty but valid
// array.
std::string Chart(int notes) {
    std::string json =
        R"({"version": "1.0", "format": "cvc", "songMeta": {"songName": "Test", "bpm": 120, "nLanes": 3},
            "notes": [)";
    for (int i = 0; i < notes; ++i) {
        if (i > 0) json += ",";
        json += R"({"time": )" + std::to_string(1 + i) + R"(, "type": "short", "lane": )" +
                std::to_string(1 + i % 3) + R"(, "metas": [], "controls": []})";
    }
    return json + "]}";
}

class GameCoreSceneTest : public match_flow_test::MatchFlowTest {
protected:
    void SetUp() override {
        MatchFlowTest::SetUp();
        config->Init();
        context = std::make_shared<Rhythm::RhythmContext>(config);
        // The default configuration has an idle dance, which is what makes it fit to replace a
        // flow configuration without one.
        defaultDance->IdleDances.push_back({Clip("Idle"), 120, 0});
    }
    void TearDown() override {
        // The registered scene holds a callback that captures this fixture, so the registration
        // must not outlive the test.
        engine::SceneManager::ClearRegistry();
        MatchFlowTest::TearDown();
    }

    void Register() {
        GameCoreScene::Assets assets;
        assets.context = context;
        assets.config = config;
        assets.gameData = gameData;
        assets.botConfigs = {std::make_shared<Match::BotConfig>(), std::make_shared<Match::BotConfig>()};
        // Runs when the scene asks for its defaults, so it reads the fixture's members through the
        // captured pointer at that moment and not at registration.
        assets.sceneDefaults = [this](GameDataDefault& defaults) {
            defaults._songAudio = Match::CVPMatchScene::SilentClip(12);
            defaults._songJson = std::make_shared<engine::TextAsset>("chart", Chart(2));
            defaults._songTitle = "Default Title";
            defaults._songArtist = "Default Artist";
            defaults._songDifficulty = "Easy";
            defaults._songTempo = 90;
            defaults._danceConfig = defaultDance;
        };
        GameCoreScene::Register(std::move(assets));
    }

    // Gives initialisation up to 60 frames. A failed assertion here leaves only this helper, while
    // the calling test carries on with its own checks.
    void StepUntilInitialised() {
        for (int i = 0; i < 60 && !context->isInitialized(); ++i)
            Step();
        ASSERT_TRUE(context->isInitialized());
    }

    std::shared_ptr<Match::CVPGameConfig> config = std::make_shared<Match::CVPGameConfig>();
    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Match::CVPGameData> gameData = std::make_shared<Match::CVPGameData>();
    std::shared_ptr<Match::DanceConfig> defaultDance = std::make_shared<Match::DanceConfig>();
};

TEST_F(GameCoreSceneTest, PlaysTheFlowsSongOverTheSharedAssetsAndFillsOnlyTheGaps) {
    gameData->SongJson = Chart(5);
    gameData->SongAudio = Match::CVPMatchScene::SilentClip(20);
    gameData->SongTitle = "Flow Title";
    gameData->SongTempo = 128;
    // Show-time dances without an idle one: the whole configuration is replaced.
    auto flowDance = std::make_shared<Match::DanceConfig>();
    flowDance->ShowTimeDances.push_back({Clip("Show"), 128, 1});
    gameData->SetDanceConfig(flowDance);
    Register();

    // An object that exists before the additive load stands for the menus, so that the scene does
    // not find itself alone.
    engine::GameObject::Create("Menu");
    ASSERT_TRUE(engine::SceneManager::LoadScene(GameCoreScene::SceneName, engine::LoadSceneMode::Additive));
    ASSERT_TRUE(GameCoreScene::Current());
    EXPECT_EQ(GameCoreScene::Current()->match().context(), context);
    StepUntilInitialised();

    EXPECT_EQ(context->songNotes()->noteCount(), 5);
    // The title and tempo set above survive, while the artist, left unset, comes from the
    // defaults. The default tempo of 90 would show here if the flow's 128 had been overwritten.
    EXPECT_EQ(gameData->SongTitle, "Flow Title");
    EXPECT_EQ(gameData->SongArtist, "Default Artist");
    EXPECT_EQ(gameData->SongTempo, 128);
    // Compares pointers: the game data has to hold the default configuration object itself, with
    // no show-time dances merged in from the flow's.
    EXPECT_EQ(gameData->DanceConfig(), defaultDance);

    ASSERT_TRUE(engine::SceneManager::UnloadScene(GameCoreScene::SceneName));
    // Unloading also clears the static pointer to the current scene, so nothing reached through it
    // may be kept past this point.
    EXPECT_EQ(GameCoreScene::Current(), nullptr);
}

TEST_F(GameCoreSceneTest, AloneTheSceneTakesEverythingFromItsDefaults) {
    Register();
    // No menu object is created first and no additive mode is given, so the scene runs by itself
    // and every value checked below comes from its defaults.
    ASSERT_TRUE(engine::SceneManager::LoadScene(GameCoreScene::SceneName));
    StepUntilInitialised();
    EXPECT_EQ(context->songNotes()->noteCount(), 2);
    EXPECT_EQ(gameData->SongTitle, "Default Title");
    EXPECT_EQ(gameData->SongDifficulty, "Easy");
    EXPECT_EQ(gameData->SongTempo, 90);
    EXPECT_EQ(gameData->DanceConfig(), defaultDance);
    // The plain gameplay screen is the scene's own when it runs alone.
    EXPECT_TRUE(GameCoreScene::Current()->stage().demoUI()->gameObject()->activeInHierarchy());
}

TEST_F(GameCoreSceneTest, TheStageDancesTheFlowsDancersOnTheirRankingSpotsAndTakesShowTime) {
    // The dancer prefab is an empty root with a hip bone, enough for the stage to build a dancer
    // from it without a real model.
    engine::Prefabs::Register("StageDancer", [](engine::GameObject& root) {
        engine::GameObject::Create("mixamorig:Hips")->transform()->SetParent(root.transform(), false);
    });
    gameData->SongJson = Chart(5);
    gameData->SongAudio = Match::CVPMatchScene::SilentClip(20);
    auto dances = std::make_shared<Match::DanceConfig>();
    // Each of the five lists gets a dance. The idle one matters most: without it the whole
    // configuration would be swapped for the default.
    for (auto* list : {&dances->IdleDances, &dances->NormalDances, &dances->ShowTimeDances,
                       &dances->WinDances, &dances->LoseDances})
        list->push_back({Clip("Dance" + std::to_string(list - &dances->IdleDances)), 120, 0});
    gameData->SetDanceConfig(dances);
    // Three templates match the three participants below, one dancer for each.
    gameData->DancerObjectTemplates.assign(3, engine::Prefab("StageDancer"));
    for (const char* name : {"Player", "Bot A", "Bot B"}) {
        Match::MatchPlayerInfo participant;
        participant.UserName = name;
        gameData->MatchPlayerInfoList.push_back(participant);
    }
    Register();

    engine::GameObject::Create("Menu");
    ASSERT_TRUE(engine::SceneManager::LoadScene(GameCoreScene::SceneName, engine::LoadSceneMode::Additive));
    StepUntilInitialised();
    // The reference is valid only while the scene is loaded; it is not used again after the unload
    // at the end.
    const GameCoreStage& stage = GameCoreScene::Current()->stage();
    EXPECT_EQ(PerformanceCoordinator::Instance(), stage.coordinator());
    ASSERT_EQ(stage.dancers().size(), 3u);
    for (const auto& dancer : stage.dancers()) {
        ASSERT_TRUE(dancer);
        EXPECT_EQ(dancer->phase(), DanceController::Phase::Idle);
        // A child under the controller shows that a model was attached to it, not just that the
        // controller exists.
        EXPECT_GT(dancer->transform()->childCount(), 0);
    }
    EXPECT_EQ(stage.rankingPositions()->lastPositionCache().size(), 3u);
    // On top of the menus the plain gameplay screen sleeps.
    EXPECT_FALSE(stage.demoUI()->gameObject()->activeInHierarchy());

    // The checks that follow run without a step in between, so the dancers, runway and LED
    // material must all react inside the event call.
    Match::CVPEventSystem::Events().OnStartShowTime.Invoke();
    for (const auto& dancer : stage.dancers())
        EXPECT_EQ(dancer->phase(), DanceController::Phase::ShowTime);
    EXPECT_EQ(stage.runway()->currentState(), "Hide");
    EXPECT_FLOAT_EQ(stage.ledMaterial()->GetFloat("_LEDPulse"), 5);

    ASSERT_TRUE(engine::SceneManager::UnloadScene(GameCoreScene::SceneName));
    EXPECT_EQ(PerformanceCoordinator::Instance(), nullptr);
    // The fixture's tear-down clears the scene registry, not the prefabs, so the test takes its
    // own prefab out.
    engine::Prefabs::Unregister("StageDancer");
}

TEST_F(GameCoreSceneTest, TheActivatorShowsTheStandAloneObjectsOnlyWhenTheSceneIsAlone) {
    for (const bool alone : {true, false}) {
        // Both rounds register a scene under the same name, so the first registration is dropped
        // before the second.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene("Stage", [](engine::Scene&) {
            auto* root = engine::GameObject::Create("Root");
            auto* own = engine::GameObject::Create("OwnCamera");
            auto* menu = engine::GameObject::Create("MenuOverlay");
            auto* activator = root->AddComponent<GameSceneObjectActivator>();
            // The two lists work in opposition: the first is active when the scene is alone, the
            // second when something else is loaded beside it.
            activator->_views = {own};
            activator->_reversedViews = {menu};
        });
        if (!alone) engine::GameObject::Create("Menu");
        ASSERT_TRUE(engine::SceneManager::LoadScene(
            "Stage", alone ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive));
        const engine::Scene* stage = engine::SceneManager::GetSceneByName("Stage");
        ASSERT_TRUE(stage);
        bool ownActive = false;
        bool menuActive = false;
        for (engine::GameObject* root : stage->GetRootGameObjects()) {
            // Reads each object's own active flag, since the root objects are listed whether they
            // are switched on or not.
            if (root->name() == "OwnCamera") ownActive = root->activeSelf();
            if (root->name() == "MenuOverlay") menuActive = root->activeSelf();
        }
        EXPECT_EQ(ownActive, alone);
        EXPECT_EQ(menuActive, !alone);
        // Goes from the highest index down, so that removing a scene does not shift the ones still
        // to be visited.
        for (int i = engine::SceneManager::sceneCount() - 1; i >= 0; --i)
            engine::SceneManager::UnloadScene(engine::SceneManager::GetSceneAt(i));
    }
}

}  // namespace
