/*
 * Assembles a playable match out of configuration, match data and scene objects, then loads songs
 * into it and maps notes to the screen. One constructor creates its own data and draws bots, the
 * other adopts shared assets; both end in BuildPlayfield, which needs the configuration and
 * context in place. After that the caller waits for IsReady, loads a chart or notes, and calls
 * Start. The position helpers read the context's audio clock, so their results move as the song
 * plays.
 */
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPGame.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Debug/BotMatchmakingDebugView.h"
#include "match/Gameplay/CVP/Debug/ScoreDebugView.h"
#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/Gameplay/CVP/Tile/CVPTileTemplates.h"
#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXTemplates.h"
#include "match/Records/CVPGameData.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/PhysicsRaycaster.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Rendering/Camera.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Profile/DataSingleton.h"
#include "rhythm_engine/Pool/TemplatePool.h"
#include "rhythm_engine/Rhythm/Components/AudioSourcePlayer.h"
#include "rhythm_engine/Rhythm/Core/PlayableNotes.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

namespace Match {

namespace {

// The camera looks from negative z at the playfield at z 0, so a positive depth puts the surface
// behind the tiles.
constexpr float kSurfaceDepth = 5;
// Samples per second of the silent clip; with one channel, a second takes 8000 samples.
constexpr int32_t kSilenceFrequency = 8000;

template <typename T>
std::string DrawId(const LiveContent::ModelList<T>& records, const std::string& fallback) {
    // Must come before the draw, since an empty list has no element to index. A null record yields
    // the fallback as well.
    if (records.empty()) return fallback;
    const auto& record =
        records[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(records.size())))];
    return record ? record->Id : fallback;
}

MatchPlayerInfo PlayerRecord() {
    MatchPlayerInfo player;
    player.UserName = "You";
    player.Level = 1;
    player.Dancer = "Default";
    // Without a profile or its progression the defaults above stand. With one, an empty name or
    // dancer still keeps its default, while avatar and level are taken as they are.
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    if (!profile || !profile->Progression) return player;
    const ProgressionSection& progression = *profile->Progression;
    if (!progression.UserName.empty()) player.UserName = progression.UserName;
    player.UserAvatar = progression.UserAvatar;
    if (!progression.CurrentDancer.empty()) player.Dancer = progression.CurrentDancer;
    player.Level = progression.Level();
    return player;
}

}  // namespace

CVPMatchScene::CVPMatchScene() : CVPMatchScene(Settings{}) {}

CVPMatchScene::CVPMatchScene(const Settings& settings) {
    _config = std::make_shared<CVPGameConfig>();
    _config->Init();
    _vfxConfig = settings.vfxConfig ? settings.vfxConfig : CVPGameplayVFXConfig::Shared();
    // Needs the initialised configuration, because it stores the bot slots there, and creates the
    // match data that the context is given below.
    BuildMatchData(settings);
    _context = std::make_shared<Rhythm::RhythmContext>(_config);
    _context->gameConfigs().push_back(_gameData);
    BuildPlayfield(settings);
}

CVPMatchScene::CVPMatchScene(const Settings& settings, SharedAssets shared)
    : _config(std::move(shared.config)),
      _context(std::move(shared.context)),
      _gameData(std::move(shared.gameData)),
      _botConfigs(std::move(shared.botConfigs)) {
    // Checks the members, not the parameter: the pointers in shared were moved from and are empty
    // by now.
    if (!_config || !_context || !_gameData)
        throw std::invalid_argument("a shared match needs its rhythm context, configuration and match data");
    _vfxConfig = settings.vfxConfig ? settings.vfxConfig : CVPGameplayVFXConfig::Shared();
    _config->SetBotConfigs(_botConfigs);
    if (_context->config() != _config) _context->setConfig(_config);
    auto& configs = _context->gameConfigs();
    // A shared context may already list this match data; the search keeps it from being entered
    // twice.
    if (std::find(configs.begin(), configs.end(), _gameData) == configs.end()) configs.push_back(_gameData);
    BuildPlayfield(settings);
}

void CVPMatchScene::BuildPlayfield(const Settings& settings) {
    // The camera comes first because the swipe surface is handed _camera.
    BuildCamera(settings);
    BuildDriver();
    BuildSwipeSurface();
    _stageEffects = CVPStageEffects::Build(_context, _context->tileParent(), _vfxConfig);
}

CVPMatchScene::~CVPMatchScene() = default;

void CVPMatchScene::BuildMatchData(const Settings& settings) {
    _gameData = std::make_shared<CVPGameData>();
    const MatchPlayerInfo player = PlayerRecord();
    _gameData->MatchPlayerInfoList.push_back(player);
    // Starts with the player's name and grows by each bot, so every draw is given the names
    // already taken.
    std::set<std::string> names{player.UserName};
    for (int32_t i = 0; i < settings.botCount; ++i) {
        MatchPlayerInfo bot;
        bot.UserName = BotScoreManager::GetUniqueBotName(names);
        names.insert(bot.UserName);
        bot.UserAvatar = DrawId(BalancyDataBinding::Avatars(), std::string());
        bot.Level = player.Level;
        bot.Dancer = DrawId(BalancyDataBinding::Dancers(), "Default");
        _gameData->MatchPlayerInfoList.push_back(std::move(bot));
        // Keeps the slots in step with the participants: bot i has slot i and participant entry i
        // + 1, as entry 0 is the player.
        _botConfigs.push_back(std::make_shared<BotConfig>());
    }
    // Runs after the loop because it fills the slots created there.
    BotMatchmakingService::PopulateRandomBotConfigs(_botConfigs, settings.songDifficulty);
    _config->SetBotConfigs(_botConfigs);
}

void CVPMatchScene::BuildCamera(const Settings& settings) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform()->setPosition({0, 0, -settings.cameraDistance});
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // An orthographic size is half the visible height, so the view spans exactly screenHeight
    // world units from top to bottom.
    camera->orthographicSize = _config->screenHeight / 2;
    camera->nearClipPlane = 0.1f;
    // Puts the far plane as far behind the playfield as the camera is in front. At the default
    // distance of 10 the view reaches z 10, which includes the swipe surface at 5; a distance
    // below 5 would leave it out.
    camera->farClipPlane = settings.cameraDistance * 2;
    cameraObject->AddComponent<engine::PhysicsRaycaster>();
    _camera = camera;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

void CVPMatchScene::BuildDriver() {
    CVPTileTemplates::Register();
    CVPTileTemplates::AddToPoolGroup(*_config->tilePoolGroup);
    CVPTileVFXTemplates::AddToPoolGroup(*_config->vfxPoolGroup, _vfxConfig);

    engine::GameObject* audioObject = engine::GameObject::Create("Audio");
    _audioSource = audioObject->AddComponent<engine::AudioSource>();
    Rhythm::AudioSourcePlayer* player = audioObject->AddComponent<Rhythm::AudioSourcePlayer>(_context);
    // The player and LoadNotes share this one source, so a clip set there is the clip this player
    // works with.
    player->source = _audioSource.get();
    _audioPlayer = player;
    _context->audioPlayer = player;

    engine::GameObject* gameObject = engine::GameObject::Create("Game");
    _pool = gameObject->AddComponent<Rhythm::TemplatePool>(_context);
    _game = gameObject->AddComponent<CVPGame>(_context, _gameData);
    gameObject->AddComponent<ScoreDebugView>(_context);
    BotMatchmakingDebugView::InstallDebugPanelHook();
}

void CVPMatchScene::BuildSwipeSurface() {
    // Behind the playfield and wider than the view: a press that hits no tile lands here.
    engine::GameObject* surface = engine::GameObject::Create("SwipeSurface");
    // Kept inactive until the manager has its context and camera, so that it does not wake up
    // without them.
    surface->SetActive(false);
    surface->transform()->setPosition({0, 0, kSurfaceDepth});
    surface->AddComponent<engine::BoxCollider>()->size = {_config->screenWidth * 4, _config->screenHeight * 2,
                                                          0.1f};
    GlobalSwipeInputManager* manager = surface->AddComponent<GlobalSwipeInputManager>();
    manager->setContext(_context);
    manager->mainCamera = _camera.get();
    _swipeInput = manager;
    surface->SetActive(true);
}

std::shared_ptr<engine::AudioClip> CVPMatchScene::SilentClip(float seconds) {
    // A song lasts at most the engine's longest song plus its lead-in and ending; more is broken data.
    constexpr float kMaxSeconds = Rhythm::PlayableNotes::MaxSongTime + 60;
    // Written as a negated comparison because any comparison with NaN is false; a plain "greater
    // than" test would let NaN through to the integer conversion below.
    if (!(seconds <= kMaxSeconds))
        throw std::invalid_argument(fmt::format(
            "a silent song of {} s is longer than the {} s a song may last", seconds, kMaxSeconds));
    // Rounds up to whole samples, so the clip is not cut short: 0.5 s gives 4000. Zero or negative
    // lengths still give a clip of one sample.
    const int32_t samples =
        std::max(1, static_cast<int32_t>(std::ceil(std::max(seconds, 0.0f) * kSilenceFrequency)));
    return engine::AudioClip::Create("Silence", samples, 1, kSilenceFrequency);
}

bool CVPMatchScene::IsReady() const {
    // The context is used unchecked because both constructors guarantee one.
    return _context->isInitialized() && _pool && _pool->IsReady();
}

bool CVPMatchScene::LoadChart(std::string_view json, const std::shared_ptr<engine::AudioClip>& clip) {
    CVPGame* driver = game();
    // Also false when there is no driver. The clip is passed to the driver, whereas LoadNotes puts
    // it on the audio source itself.
    return driver && driver->SetupSong(json, clip);
}

void CVPMatchScene::LoadSong(const Rhythm::SongDataContainer& song,
                             const std::shared_ptr<engine::AudioClip>& clip) {
    LoadNotes(song.notes, clip);
}

void CVPMatchScene::LoadNotes(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes,
                              const std::shared_ptr<engine::AudioClip>& clip) {
    CVPGame* driver = game();
    if (!driver) return;
    // A null clip is set too, replacing the one of the previous song.
    if (engine::AudioSource* source = audioSource()) source->setClip(clip);
    // Without a clip no length is passed, rather than a length of 0.
    driver->ReloadSong(notes, clip ? std::optional<float>(clip->length()) : std::nullopt);
}

void CVPMatchScene::Start() {
    _context->StartGame();
}

engine::Vector3 CVPMatchScene::WorldPosition(int32_t lane, float songTime) const {
    const float x = _config->GetXFromLane1N(static_cast<float>(lane));
    // The height depends on the time left until the note: song time 12 at clock 10 is placed
    // GetY(2) above or below the perfect line's offset.
    const float y = _config->GetY(songTime - _context->audioTime()) + _config->currentPerfectY();
    const engine::Transform* parent = _context->tileParent();
    // The coordinates are local to the tile parent, so its transform applies; without a parent
    // they already count as world units.
    return parent ? parent->TransformPoint({x, y, 0}) : engine::Vector3(x, y, 0);
}

engine::Vector2 CVPMatchScene::WorldToScreen(const engine::Vector3& world) const {
    const engine::Camera* view = camera();
    // Without a camera the world x and y are returned unconverted, so callers then get world units
    // and not pixels.
    if (!view) return {world.x, world.y};
    const engine::Vector3 screen = view->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

engine::Vector2 CVPMatchScene::ScreenPosition(int32_t lane, float songTime) const {
    return WorldToScreen(WorldPosition(lane, songTime));
}

engine::Vector2 CVPMatchScene::PerfectLineScreenPosition(int32_t lane) const {
    // Passing the current clock makes the time left zero, which leaves the lane as the only thing
    // that varies.
    return ScreenPosition(lane, _context->audioTime());
}

}  // namespace Match
