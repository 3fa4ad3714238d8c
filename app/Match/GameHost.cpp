/*
 * Brings up the engine and the services around it, builds the menus and the gameplay scene on
 * shared match objects, and drives the game frame by frame. The constructor prepares the runtime
 * and the media address; StartServicesSdk, BuildMenus and PackageAssets then add their parts, the
 * last needing the flow that BuildMenus sets. Step advances game time by one fixed frame and then
 * waits for outstanding answers, which keeps real-world speed out of the results. The destructor
 * takes everything down in a fixed order.
 */
#include "app/Match/GameHost.h"

#include <chrono>
#include <utility>

#include "app/OutsideServiceRecords.h"
#include "app/Play/MediaServer.h"
#include "app/Play/PlayError.h"
#include "app/Play/PlaySession.h"
#include "app/Play/PlayStage.h"
#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "match/Bot/BotConfig.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Gameplay/GameStateManager.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "platform/App/Application.h"
#include "platform/Async/BackgroundWork.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Loop/Clock.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Net/WebClient.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Services/OutsideServices.h"
#include "platform/Util/Random.h"
#include "profile/AssetHubs/AnimationClipAsset.h"
#include "profile/AssetHubs/AnimationHub.h"
#include "profile/AssetHubs/VCamHub.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/ServerClock.h"
#include "profile/Config/VCamPreset.h"
#include "profile/Profile/Profile.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "screens/Scene/MenuScene.h"
#include "services_sdk/Core/KelQTX.h"
#include "startup/Adapters/OutsideServiceAdapters.h"
#include "toolkit/com.toolkit.utility/KelEventBus.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Nothing listens here: the address of a media server that is down, or of none at all offline.
constexpr const char* kUnreachableMedia = "http://127.0.0.1:9";
constexpr auto kAnswerLimit = std::chrono::seconds(30);

}  // namespace

GameHost::GameHost(const Options& options) {
    _liveContent = options.dataDir / "LiveContent" / "LiveContent.json";
    OutsideServiceRecords::Configure(options.dataDir, options.persistentDir);
    engine::RuntimeOptions runtime;
    // Each frame lasts the same game time however long it really takes: 1/60 s at 60 fps.
    runtime.clock = std::make_unique<engine::FixedClock>(1.0 / options.fps);
    runtime.resourcesRoot = options.dataDir / "Resources";
    runtime.streamingAssetsPath = options.dataDir / "Resources";
    runtime.persistentDataPath = options.persistentDir;
    engine::Runtime::Initialize(std::move(runtime));
    // Seeded before any scene is built, so that random choices made from here on repeat for the
    // same seed.
    engine::Random::InitState(options.seed);
    // Stays on for the host's whole life; the destructor switches it off again.
    engine::BackgroundWork::HoldFrames(true);
    LiveContent::ServerClock::Set(PlaySession::SessionServerTime);

    // Three cases follow. Offline keeps this dead address and also reports the network as
    // unreachable. A server that is down keeps the dead address but leaves the reported
    // reachability alone. Otherwise a media server is started and its address replaces this one.
    // Offline wins when both flags are set.
    _mediaUrl = kUnreachableMedia;
    if (options.offline) {
        engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    } else if (!options.serverDown) {
        _media = std::make_unique<MediaServer>(options.dataDir, options.serverDelay);
        _mediaUrl = _media->baseUrl();
    }
}

GameHost::~GameHost() {
    engine::BackgroundWork::HoldFrames(false);
    // Reset by hand because members are destroyed after this body, and the menu scene would then
    // outlive the runtime it lives in. The media server goes after the runtime, so its address
    // still answers while the engine shuts down.
    _menus.reset();
    Profile::Shutdown();
    LiveContent::ServerClock::Reset();
    engine::Runtime::Shutdown();
    _media.reset();
    engine::OutsideServices::Reset();
}

void GameHost::StartServicesSdk() {
    // The adapters are in place before the SDK object exists, so the SDK can find them when it
    // starts. A missing configuration ends the run here instead of in a later frame.
    Startup::OutsideServiceAdapters::AutoStart();
    engine::GameObject::Create("KelQTX")->AddComponent<QTX::KelQTX>();
    if (!QTX::KelQTX::Config()) throw PlayError("[KelQTX] KelQTXConfig not found in Resources!");
}

// Wires one set of match objects into both the menus' flow and the gameplay scene. Config,
// context, game data and bot configs must be the same instances on both sides, or what one writes
// the other would not see.
void GameHost::BuildMenus(std::function<void(MatchFlow::GameCoreScene&)> onGameCoreBuilt,
                          bool installPopupClose) {
    _config = std::make_shared<Match::CVPGameConfig>();
    Screens::MenuAssets assets = Screens::MenuAssets::CreateDefault();
    auto context = std::make_shared<Rhythm::RhythmContext>(_config);
    assets.gameContext = context;
    // Kept before the assets are moved into the menu settings below; the host, the menus and the
    // gameplay scene then share this controller.
    _flow = assets.gameFlowController;
    _flow->_rhythmContext = context;
    _flow->_gameData = std::make_shared<Match::CVPGameData>();
    _flow->_botConfigs = {std::make_shared<Match::BotConfig>(), std::make_shared<Match::BotConfig>()};

    MatchFlow::GameCoreScene::Assets scene;
    scene.context = context;
    scene.config = _config;
    scene.gameData = _flow->_gameData;
    scene.botConfigs = _flow->_botConfigs;
    scene.flow = _flow;
    scene.outroClip = Match::CVPMatchScene::SilentClip(OutroSeconds);
    scene.onBuilt = std::move(onGameCoreBuilt);
    // Registered ahead of the menu scene, so the gameplay scene is known by the time a menu can
    // start a match.
    MatchFlow::GameCoreScene::Register(std::move(scene));

    Screens::MenuScene::Settings settings;
    settings.assets = std::move(assets);
    settings.installPopupClose = installPopupClose;
    _menus = std::make_unique<Screens::MenuScene>(std::move(settings));
}

// Fills the flow's hubs from the loaded live content. The animation and camera hubs are created
// here, while the dancer hub must already be present on the flow.
void GameHost::PackageAssets() {
    MatchFlow::GameFlowController& flow = *_flow;
    flow._animationHub = std::make_shared<AnimationHub>();
    for (const auto& animation : LiveContent::DataEditor::DanceAnimations()) {
        if (!animation || animation->ResourceId.empty() ||
            flow._animationHub->LoadAnimation(animation->ResourceId))
            continue;
        flow._animationHub->animationFolder().assets.emplace_back(animation->ResourceId,
                                                                  PlayStage::StandInClip(*animation));
    }
    for (const auto& dancer : BalancyDataBinding::Dancers()) {
        // An id that already has a prefab is left out of the hub too, so of two dancers with one
        // ResourceId the first is used.
        if (!dancer || dancer->ResourceId.empty() || engine::Prefabs::Has(dancer->ResourceId)) continue;
        // The empty builder adds nothing to the object, which is enough for the id to resolve to a
        // model.
        engine::Prefabs::Register(dancer->ResourceId, [](engine::GameObject&) {});
        flow._dancerHub->modelFolder().assets.emplace_back(
            dancer->ResourceId, Keltonar::Vantrel::TemplateAsset::Create(engine::Prefab(dancer->ResourceId)));
    }
    flow._vCamHub = std::make_shared<VCamHub>();
    for (const auto& preset : LiveContent::DataEditor::VCamPresets()) {
        if (!preset || preset->ResourceId.empty()) continue;
        auto object = std::make_shared<GameSettings::VCamPresetObject>(preset->ResourceId);
        object->List = BalancyDataBindingExtensions::ToCameraConfigList(preset->Items()).CameraConfigs;
        flow._vCamHub->vCamPresetFolder().assets.emplace_back(preset->ResourceId, object);
    }
}

// Runs one frame in a fixed order: media clock, frame, network answers, outside SDK answers. The
// media server gets the game time reached by the previous frame, since the engine's time moves on
// within PlayerLoop::Step.
void GameHost::Step() {
    if (_media) _media->Advance(engine::Time::timeAsDouble());
    {
        // The inner block ends this hold right after the frame, before the waits below begin.
        const engine::BackgroundWork::FrameHold frame;
        engine::PlayerLoop::Step();
    }
    // Answers the media server is holding back are counted apart, because they are released by
    // game time, which stands still during the wait. With a delay of 2 s at 60 fps an answer stays
    // held for about 120 steps; waiting for it here would run into the time limit.
    const auto held = [this] { return _media ? _media->heldCount() : 0; };
    if (!engine::WebClient::Instance().WaitForOutcomes(held, kAnswerLimit))
        throw PlayError("a download did not finish within 30 s");
    if (!engine::BackgroundWork::WaitIdle(kAnswerLimit))
        throw PlayError("an outside SDK did not answer within 30 s");
}

void GameHost::ForceEndGame(int32_t rank) {
    // Sent over the event bus, so the caller needs no pointer to the match.
    Baseplex::Utility::KelEventBus::Trigger<int32_t>(
        Baseplex::Utility::KelEventHook(MatchFlow::GameStateManager::ForceEndGameHook), rank);
}

// Gives null without a gameplay scene, without a context, or while the context is not playing. The
// pointer is borrowed from the scene, so ask again after a Step instead of keeping it.
Rhythm::RhythmContext* GameHost::PlayingMatch() {
    MatchFlow::GameCoreScene* scene = MatchFlow::GameCoreScene::Current();
    if (!scene) return nullptr;
    Rhythm::RhythmContext* context = scene->match().context().get();
    return context && context->IsPlaying() ? context : nullptr;
}

}  // namespace app
