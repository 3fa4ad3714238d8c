#include "app/Match/MatchSession.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/OutsideServiceRecords.h"
#include "app/Play/ChartFile.h"
#include "app/Play/EffectCounter.h"
#include "app/Play/MatchEventCounter.h"
#include "app/Play/MediaServer.h"
#include "app/Play/PlayError.h"
#include "app/Play/PlaySession.h"
#include "app/Play/TapPlayer.h"
#include "app/Play/TapScript.h"
#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Gameplay/GameStateManager.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "platform/App/Application.h"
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
#include "profile/Config/Main.h"
#include "profile/Config/ServerClock.h"
#include "profile/Config/VCamPreset.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "screens/Scene/MenuScene.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/Scene/UiDriver.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/ConfirmPopup.h"
#include "screens/UI/Popups/GameResultPopup.h"
#include "screens/UI/Popups/PopupIds.h"
#include "screens/UI/Screens/FTUECongratsScreen.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/ScreenIds.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXRemoteConfig.h"
#include "startup/Adapters/OutsideServiceAdapters.h"
#include "toolkit/com.toolkit.utility/KelEventBus.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Keltonar::Vantrel::KView;

// Nothing listens here: the address of a media server that is down, or of none at all offline.
constexpr const char* kUnreachableMedia = "http://127.0.0.1:9";
// Start-up waits for the outside SDKs' own threads, so it runs at a device's pace, at most this long.
constexpr double kStartLimitSeconds = 10;
constexpr auto kNetworkLimit = std::chrono::seconds(30);
// Frames of game time a run may take in all before the host gives up.
constexpr double kRunLimitSeconds = 600;
// The outro music of the gameplay scene (scene data the game does not ship): silence of this length.
constexpr float kOutroSeconds = 3;
constexpr const char* kClaimButton = "KView/Popup/GameResultPopup/Panel/ClaimButton";
// Song seconds into the match at which a forced end comes.
constexpr float kForceEndSongTime = 2;

// Views the menus do not build yet: bare views, so that navigation to them happens and is traced.
void BareView(engine::GameObject& root, const Screens::MenuAssets&) {
    Screens::UiBuilder::ViewRoot(root);
    root.AddComponent<Keltonar::Vantrel::KViewBaseView>();
}

std::vector<Screens::MenuViewTemplate> MenuViews() {
    std::vector<Screens::MenuViewTemplate> views = Screens::MenuTemplates::Views();
    const std::pair<const char*, Screens::MenuLayer> bare[] = {
        {Screens::ScreenIds::HomeScreen, Screens::MenuLayer::Screen},
        {Screens::ScreenIds::FTUECongratsScreen, Screens::MenuLayer::Screen},
        {Screens::PopupIds::GameResultPopup, Screens::MenuLayer::Popup}};
    for (const auto& [id, layer] : bare) {
        const bool built =
            std::any_of(views.begin(), views.end(), [&](const auto& view) { return view.name == id; });
        if (!built) views.push_back({id, layer, &BareView});
    }
    return views;
}

// The packaged assets the live content names: a clip per dance animation resource, a stage model per dancer
// and a camera preset per live-content preset.
void PackageAssets(MatchFlow::GameFlowController& flow) {
    flow._animationHub = std::make_shared<AnimationHub>();
    for (const auto& animation : LiveContent::DataEditor::DanceAnimations()) {
        if (!animation || animation->ResourceId.empty() ||
            flow._animationHub->LoadAnimation(animation->ResourceId))
            continue;
        flow._animationHub->animationFolder().assets.emplace_back(
            animation->ResourceId,
            std::make_shared<AnimationClipAsset>(engine::AnimationClip{animation->ResourceId, 4, true}));
    }
    for (const auto& dancer : BalancyDataBinding::Dancers()) {
        if (!dancer || dancer->ResourceId.empty() || engine::Prefabs::Has(dancer->ResourceId)) continue;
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

MatchReport::ServiceEvents EventsOf(const engine::OutsideService& service, const std::string& method) {
    MatchReport::ServiceEvents events{service.name(), {}};
    for (const std::string& detail : service.Details(method)) {
        const size_t brace = detail.find(" {");
        MatchReport::SentEvent event{detail.substr(0, brace), {}};
        if (brace != std::string::npos) {
            const engine::Json parameters = engine::JsonSerializer::Parse(detail.substr(brace + 1));
            for (auto it = parameters.begin(); it != parameters.end(); ++it)
                event.keys.push_back(it.key());
        }
        events.events.push_back(std::move(event));
    }
    return events;
}

}  // namespace

MatchSession::MatchSession(MatchOptions options) : _options(std::move(options)) {
    if (_options.taps) _taps = TapScript::Load(*_options.taps, 4);
}

MatchSession::~MatchSession() {
    _tapPlayer.reset();
    _effects.reset();
    _events.reset();
    _menus.reset();
    Profile::Shutdown();
    LiveContent::ServerClock::Reset();
    engine::Runtime::Shutdown();
    _media.reset();
    engine::OutsideServices::Reset();
}

void MatchSession::StartServices() {
    OutsideServiceRecords::Configure(_options.dataDir, _options.persistentDir);
    engine::RuntimeOptions runtime;
    runtime.clock = std::make_unique<engine::FixedClock>(1.0 / _options.fps);
    runtime.resourcesRoot = _options.dataDir / "Resources";
    runtime.streamingAssetsPath = _options.dataDir / "Resources";
    runtime.persistentDataPath = _options.persistentDir;
    engine::Runtime::Initialize(std::move(runtime));
    engine::Random::InitState(_options.seed);

    std::string mediaUrl = kUnreachableMedia;
    if (_options.offline) {
        engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    } else if (!_options.serverDown) {
        _media = std::make_unique<MediaServer>(_options.dataDir, _options.serverDelay);
        mediaUrl = _media->baseUrl();
    }
    bool loaded = false;
    const fs::path content = _options.dataDir / "LiveContent" / "LiveContent.json";
    LiveContent::Main::Init({content, [&loaded](bool ready) { loaded = ready; }, mediaUrl});
    if (!loaded) throw PlayError("cannot load the live content " + content.string());
    LiveContent::ServerClock::Set(PlaySession::SessionServerTime);
    _profile = std::make_shared<ProfileObject>();
    Profile::Setup(_profile->Load());

    Startup::OutsideServiceAdapters::AutoStart();
    engine::GameObject::Create("KelQTX")->AddComponent<QTX::KelQTX>();
    if (!QTX::KelQTX::Config()) throw PlayError("[KelQTX] KelQTXConfig not found in Resources!");
    auto fetchEnded = std::make_shared<bool>(false);
    QTX::KelQTX::RemoteConfig::SetFetchCompleteCallback(
        engine::Delegate<QTX::KelQTX::RemoteConfigSource>::Lambda(
            [fetchEnded](QTX::KelQTX::RemoteConfigSource) { *fetchEnded = true; }));
    const auto start = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration<double>(1.0 / _options.fps);
    while (QTX::KelQTX::initSummary().empty() || !*fetchEnded) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kStartLimitSeconds))
            throw PlayError("the services SDK did not start within 10 s");
        engine::PlayerLoop::Step();
        std::this_thread::sleep_for(frame);
    }
    Profile::Instance()->Initialize(_profile);
    _profileBefore = engine::JsonWriter::ToValue(*Profile::Instance());
}

void MatchSession::StartMenus() {
    _config = std::make_shared<Match::CVPGameConfig>();
    _config->Init();
    Screens::MenuAssets assets = Screens::MenuAssets::CreateDefault();
    auto context = std::make_shared<Rhythm::RhythmContext>(_config);
    assets.gameContext = context;
    _flow = assets.gameFlowController;
    _flow->_rhythmContext = context;
    _flow->_gameData = std::make_shared<Match::CVPGameData>();
    _flow->_botConfigs = {std::make_shared<Match::BotConfig>(), std::make_shared<Match::BotConfig>()};
    PackageAssets(*_flow);

    MatchFlow::GameCoreScene::Assets scene;
    scene.context = context;
    scene.config = _config;
    scene.gameData = _flow->_gameData;
    scene.botConfigs = _flow->_botConfigs;
    scene.flow = _flow;
    scene.outroClip = Match::CVPMatchScene::SilentClip(kOutroSeconds);
    scene.onBuilt = [this](MatchFlow::GameCoreScene& built) { OnGameCoreBuilt(built); };
    MatchFlow::GameCoreScene::Register(std::move(scene));

    Screens::MenuScene::Settings settings;
    settings.assets = std::move(assets);
    settings.views = MenuViews();
    _menus = std::make_unique<Screens::MenuScene>(std::move(settings));
    _events = std::make_unique<MatchEventCounter>();
}

std::shared_ptr<MatchFlow::GameParams> MatchSession::ChooseSong() {
    ProgressionSection& progression = *Profile::Instance()->Progression;
    std::shared_ptr<const LiveContent::Song> song;
    Match::SongPlayType playType = Match::SongPlayType::specific;
    if (_options.songId) {
        song = BalancyDataBinding::GetSong(*_options.songId);
        if (!song) throw UsageError("no song " + *_options.songId + " in the live content");
    } else {
        song = progression.GetRandomUnlockedSong(_options.difficulty);
        playType = _options.difficulty ? Match::SongPlayType::random_diff : Match::SongPlayType::random_all;
        if (!song) throw UsageError("no unlocked song to draw from");
    }
    _songId = song->Id;
    return MatchFlow::GameFlowController::CreateGameParams(*song, playType);
}

void MatchSession::OnGameCoreBuilt(MatchFlow::GameCoreScene& scene) {
    _effects = std::make_unique<EffectCounter>(scene.match());
    if (_taps.empty()) return;
    const Match::CVPMatchScene* match = &scene.match();
    _tapPlayer = std::make_unique<TapPlayer>(
        _taps, [match](int32_t lane) { return match->PerfectLineScreenPosition(lane); },
        2 * scene.match().swipeInput()->correctDirectionMinDistance);
}

void MatchSession::Step() {
    if (_media) _media->Advance(engine::Time::timeAsDouble());
    engine::PlayerLoop::Step();
    ++_frames;
    const auto held = [this] { return _media ? _media->heldCount() : 0; };
    if (!engine::WebClient::Instance().WaitForOutcomes(held, kNetworkLimit))
        throw PlayError("a download did not finish within 30 s");
    _trace->Update(engine::Time::timeAsDouble());
    _hud->Update(engine::Time::timeAsDouble());
}

void MatchSession::DriveMatch() {
    MatchFlow::GameCoreScene* scene = MatchFlow::GameCoreScene::Current();
    if (!scene) return;
    Rhythm::RhythmContext& context = *scene->match().context();
    if (!context.IsPlaying()) return;
    context.isAutoPlay = _options.autoplay;
    if (_tapPlayer) _tapPlayer->Update(context);
    if (_options.forceEnd && !_forcedEnd && context.audioTime() >= kForceEndSongTime) {
        _forcedEnd = true;
        Baseplex::Utility::KelEventBus::Trigger<int32_t>(
            Baseplex::Utility::KelEventHook(MatchFlow::GameStateManager::ForceEndGameHook),
            *_options.forceEnd);
    }
}

bool MatchSession::Finished() {
    if (_leaving) return _trace->Last("screen") == std::optional<std::string>(Screens::ScreenIds::HomeScreen);
    if (_claiming) {
        // The claim ends the match once the popup lets it (after an interstitial, when one is due).
        _leaving = static_cast<bool>(Screens::UiDriver::Tap(kClaimButton));
        return false;
    }
    const auto popup = KView::GetTopPopup();
    if (popup && popup->viewId == Screens::PopupIds::ConfirmPopup) {
        if (const auto data = Screens::ViewData::As<Screens::ConfirmPopup::Data>(popup);
            data && data->Title == MatchFlow::GameFlowController::DownloadFailedTitle) {
            _outcome = "downloadFailed";
            return true;
        }
    }
    std::vector<LocalResourceItem> rewards;
    if (popup && popup->viewId == Screens::PopupIds::GameResultPopup) {
        if (const auto data = Screens::ViewData::As<Screens::GameResultPopup::Data>(popup)) {
            rewards = data->Rewards;
            _resultRows = data->PlayerResults;
        }
        _outcome = "result";
    } else if (const auto screen = _menus->screenLayer()->currentDetail;
               screen && screen->viewId == Screens::ScreenIds::FTUECongratsScreen) {
        if (const auto data = Screens::ViewData::As<Screens::FTUECongratsScreen::Data>(screen))
            rewards = data->Rewards;
        _outcome = "firstRunResult";
    }
    if (_outcome.empty()) return false;
    _rewards = std::move(rewards);
    // The report's match is the one the result shows, read before the claim unloads the scene.
    if (MatchFlow::GameCoreScene* scene = MatchFlow::GameCoreScene::Current()) {
        const auto& data = *_flow->_gameData;
        const auto chart = ChartFile::Parse(data.SongJson, data.SongId);
        PlayReport report = PlayReport::Of(
            *chart, *scene->match().context(), data.SongAudio->length(), false, _events->Counts(),
            _effects ? _effects->Counts() : decltype(_effects->Counts()){}, _events->bestStreak());
        report.seed = _options.seed;
        report.fps = _options.fps;
        _match = std::move(report);
    }
    // The counters and the tap player read the match scene, which the claim or the way home destroys.
    _tapPlayer.reset();
    _effects.reset();
    if (_outcome == "result") {
        _claiming = true;
        return false;
    }
    // The congratulation screen's own button starts the next match; the run leaves the match instead.
    _leaving = true;
    _flow->EndGame().Forget();
    return false;
}

MatchReport MatchSession::Run() {
    StartServices();
    StartMenus();
    // The match starts from the same random state whatever start-up drew.
    engine::Random::InitState(_options.seed);
    _trace = std::make_unique<NavigationTrace>(engine::Time::timeAsDouble());
    _hud = std::make_unique<HudTrace>(engine::Time::timeAsDouble());
    auto params = ChooseSong();
    // The home page's play button starts the matchmaking.
    Screens::GoToScreen::Home();
    Step();
    auto matchmaking = _flow->FindMatch(std::move(params));
    const double limit = engine::Time::timeAsDouble() + kRunLimitSeconds;
    while (!Finished()) {
        if (engine::Time::timeAsDouble() > limit) throw PlayError("the match did not reach its result");
        Step();
        DriveMatch();
    }
    return Report();
}

MatchReport MatchSession::Report() const {
    MatchReport report;
    report.songId = _songId;
    report.outcome = _outcome;
    report.navigation = _trace->entries();
    report.hud = _hud->entries();
    report.analytics = {EventsOf(*engine::OutsideServices::Analytics(), "LogEvent"),
                        EventsOf(*engine::OutsideServices::Attribution(), "SendEvent")};
    report.match = _match;
    report.rewards = _rewards;
    report.resultRows = _resultRows;
    report.profile = MatchReport::Changes(_profileBefore, engine::JsonWriter::ToValue(*Profile::Instance()));
    report.seed = _options.seed;
    report.fps = _options.fps;
    return report;
}

}  // namespace app
