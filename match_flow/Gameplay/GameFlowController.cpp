/*
 * Takes a song from its content record to a running match and back to the home screen.
 * CreateGameParams describes the song, FindMatch adds the players and the matchmaking screen, and
 * the start downloads the media, writes them into the shared _gameData asset and loads the
 * gameplay scene. FindMatch and StartGame hold _isStartingMatch while they run; the Unguarded
 * methods do the work without testing it. PlayerInfoList must be filled before a start, which
 * copies from it. The result methods at the end pass on to a GameResult built from the
 * controller's current state.
 */
#include "match_flow/Gameplay/GameFlowController.h"

#include <fmt/format.h>

#include <algorithm>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "game_settings/Gameplay/GameConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match_flow/Gameplay/DanceConfigBuilder.h"
#include "match_flow/Gameplay/GameDownloadHelper.h"
#include "match_flow/Gameplay/GameParamsWithLinks.h"
#include "match_flow/Gameplay/GameParamsWithLocal.h"
#include "match_flow/Gameplay/SongCover.h"
#include "match_flow/Gameplay/TutorialProgress.h"
#include "platform/Async/Waits.h"
#include "platform/Async/WhenAll.h"
#include "platform/Core/SceneManager.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Config/SongList.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Profile/DataSingleton.h"
#include "screens/UI/Popups/ConfirmPopup.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/FindMatchScreen.h"
#include "screens/UI/Screens/GameScreen.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/LoadingScreen.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"
#include "view_framework/Extensions/EnumerableExtension.h"

namespace MatchFlow {
namespace {

// The first entry's preset and time scale; only the first counts.
GameParams::VCamWithScale FirstOf(
    const std::vector<std::shared_ptr<const LiveContent::VCamScaledPreset>>& uses) {
    GameParams::VCamWithScale camera;
    // With no first entry the camera keeps its defaults. An entry without a preset still passes on
    // its time scale, with VCamId left unset.
    if (uses.empty() || !uses.front()) return camera;
    const auto& use = *uses.front();
    if (const auto preset = use.Preset()) camera.VCamId = preset->ResourceId;
    camera.TimeScale = use.TimeScale;
    return camera;
}

// The id of a uniformly random record; empty, without a draw, for an empty list.
template <typename TRecord>
std::string RandomId(const LiveContent::ModelList<TRecord>& records) {
    if (records.empty()) return {};
    const auto& record =
        records[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(records.size())))];
    return record ? record->Id : std::string();
}

std::string RandomBotName() {
    const auto& names = LiveContent::DataEditor::BotNames();
    if (engine::Random::value() < GameFlowController::ListedBotNameChance && !names.empty()) {
        const auto& row =
            names[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(names.size())))];
        // A null row gives an empty name and does not fall back to a numbered one.
        if (row) return row->Name;
        return {};
    }
    // The upper bound is left out here too, so the numbers run from 1000 to 9998.
    return fmt::format("Player#{}", engine::Random::Range(1000, 9999));
}

ProgressionSection* CurrentProgression() {
    const auto& profile = Profile::Instance();
    return profile ? profile->Progression.get() : nullptr;
}

using GameEventTracking = GameSettings::GameEventTracking;

void ShowProgress(float progress, float duration) {
    // Progress reported while no loading screen exists is dropped, so callers need no check of
    // their own.
    if (Screens::LoadingScreen* screen = Screens::LoadingScreen::Instance())
        screen->ShowProgress(progress, duration);
}

std::string DisplayName(LiveContent::SongDifficulty difficulty) {
    return BalancyDataBindingExtensions::GetDisplayName(difficulty);
}

int32_t PlayerLevel() {
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    // Without a profile the level counts as 1.
    return profile && profile->Progression ? profile->Progression->Level() : 1;
}

int32_t SongOrderOf(const std::string& songId) {
    const auto list = BalancyDataBinding::GetSongList(BalancyDataBinding::CurrentSongListId());
    // Without a current song list the order is -1.
    if (!list) return -1;
    return Keltonar::Vantrel::EnumerableExtension::IndexOf(
        list->Songs(),
        [&](const std::shared_ptr<const LiveContent::Song>& song) { return song && song->Id == songId; });
}

}  // namespace

std::shared_ptr<GameParams> GameFlowController::CreateGameParams(const LiveContent::Song& song,
                                                                 Match::SongPlayType songPlayType) {
    // The concrete type matters: StartGameUnguarded casts to it to decide that the media must be
    // downloaded.
    auto params = std::make_shared<GameParamsWithLinks>();
    params->SongId = song.Id;
    params->SongTitle = song.Title;
    params->SongArtist = song.Artist;
    params->SongDifficulty = song.Difficulty;
    params->SongAudioLink = song.AudioLink;
    params->SongEndingStartLink = song.EndingStartLink;
    params->SongEndingLoopLink = song.EndingLoopLink;
    params->SongJsonLink = song.JsonLink;
    params->SongTempo = song.Tempo;

    const ProgressionSection* progression = CurrentProgression();
    // Without a profile the song counts as not played, hence unique. The start adds the song to
    // the played list later, so the first match with a song is still marked unique.
    const bool played = progression && progression->IsSongPlayed(song.Id);
    params->SongUniqueType = played ? Match::SongUniqueType::non_unique : Match::SongUniqueType::unique;
    params->SongPlayType = songPlayType;

    params->ShowTimeDances = song.ShowTimeAnimations();
    params->IntroVCam = FirstOf(song.IntroVCam());
    params->OutroVCam = FirstOf(song.OutroVCam());
    for (const auto& preset : song.ShowTimeVCams())
        params->ShowTimeVCams.push_back(preset ? preset->ResourceId : std::string());
    if (progression) params->DancerIds = {progression->CurrentDancer};

    SongCover::Load(song,
                    [record = std::weak_ptr<GameParams>(params)](std::shared_ptr<engine::Sprite> sprite) {
                        if (const auto live = record.lock()) live->SongCoverImage = std::move(sprite);
                    });
    return params;
}

void GameFlowController::CreatePlayers() {
    // The list ends up with the local player first and the two bots after. Without a profile the
    // player entry keeps its default values, and its default level is the base for the bots.
    PlayerInfoList.clear();
    const ProgressionSection* progression = CurrentProgression();
    Match::MatchPlayerInfo player;
    if (progression) {
        player.UserName = progression->UserName;
        player.UserAvatar = progression->UserAvatar;
        player.Level = progression->Level();
        player.Dancer = progression->CurrentDancer;
        player.FrameId = progression->UserFrame;
    }
    PlayerInfoList.push_back(player);

    const std::string* overrides[] = {&GameSettings::GameConfig::BotDancer1,
                                      &GameSettings::GameConfig::BotDancer2};
    for (const std::string* override : overrides) {
        Match::MatchPlayerInfo bot = CreateBot(player.Level);
        // A non-empty setting replaces the dancer that CreateBot chose; the bot's other fields
        // stay random.
        if (!override->empty()) bot.Dancer = *override;
        PlayerInfoList.push_back(std::move(bot));
    }
}

Match::MatchPlayerInfo GameFlowController::CreateBot(int32_t playerLevel) const {
    Match::MatchPlayerInfo bot;
    bot.UserName = RandomBotName();
    const auto dancers = BalancyDataBinding::MainDancerList();
    bot.UserAvatar = RandomId(LiveContent::DataEditor::Avatars());
    // With the upper bound left out, the level is at most one away from the player's: level 5
    // gives 4, 5 or 6. Level 1 gives 0, 1 or 2, and the next line lifts the 0 to 1.
    const int32_t level = engine::Random::Range(playerLevel - 1, playerLevel + 2);
    bot.Level = level < 2 ? 1 : level;
    bot.Dancer = RandomId(dancers);
    bot.FrameId = RandomId(LiveContent::DataEditor::Frames());
    // A dancer without a stage model is swapped for the default profile's dancer, or for an empty
    // id when no default is set.
    if (!HasStageModel(bot.Dancer))
        bot.Dancer = BalancyDataBinding::GetDefaultProfileData("dancer").value_or("");
    return bot;
}

bool GameFlowController::HasStageModel(const std::string& dancerId) const {
    // Without a hub the answer is false, so CreateBot then gives each bot the default dancer.
    return _dancerHub && _dancerHub->HasModel(BalancyDataBinding::GetDancer(dancerId));
}

bool GameFlowController::RefuseWhileStarting(const char* what) const {
    // True means refused. The callers then end normally without throwing, so whoever awaits them
    // sees a refusal only in the log.
    if (!_isStartingMatch) return false;
    engine::Debug::LogWarning(std::string("[GameFlowController] ") + what +
                              " refused: a match is already being started");
    return true;
}

engine::Task<void> GameFlowController::FindMatch(std::shared_ptr<GameParams> gameParams) {
    if (!gameParams || RefuseWhileStarting("FindMatch")) co_return;
    // Set before the first wait, so a second call made while this one is suspended is refused.
    // Both exits below clear it; a flag left set after an exception would block later starts.
    _isStartingMatch = true;
    try {
        co_await FindMatchUnguarded(std::move(gameParams));
    } catch (...) {
        _isStartingMatch = false;
        throw;
    }
    _isStartingMatch = false;
}

engine::Task<void> GameFlowController::FindMatchUnguarded(std::shared_ptr<GameParams> gameParams) {
    // A matchmaking still waiting is cancelled rather than left with a continuation nobody ends.
    if (_cts) _cts->Cancel();
    _cts = std::make_shared<engine::CancellationTokenSource>();
    // The local copy keeps this call's source and token usable while _cts may be reset or replaced
    // during the wait.
    const auto cts = _cts;
    // Done before the screen opens, so the player list is complete by the time it is shown.
    CreatePlayers();
    Match::BotMatchmakingService::PopulateRandomBotConfigs(_botConfigs, gameParams->SongDifficulty);
    if (!gameParams->IsSolo)
        GameEventTracking::CoreloopMatchMakings::LogMatchmakingStart(
            gameParams->SongId, gameParams->SongTitle, DisplayName(gameParams->SongDifficulty),
            std::string(Match::ToString(gameParams->SongPlayType)), PlayerLevel());
    auto screenData = std::make_shared<Screens::FindMatchScreen::Data>();
    screenData->GameParams = gameParams;
    Screens::GoToScreen::FindMatch(std::move(screenData));
    co_await engine::Delay(0.5, engine::DelayType::DeltaTime, cts->token());
    if (_cts == cts && cts->IsCancellationRequested()) {
        _cts.reset();
        co_return;
    }
    if (_cts == cts) _cts.reset();
    if (Screens::FindMatchScreen* screen = Screens::FindMatchScreen::Instance())
        co_await screen->WaitAndStartGame();
}

void GameFlowController::CancelFindMatch() {
    if (_cts) _cts->Cancel();
    _cts.reset();
}

engine::Task<void> GameFlowController::FinishFindMatch(std::shared_ptr<GameParams> gameParams) {
    // Skips the flag on purpose of order: FindMatch still holds it while its screen runs, and
    // going through StartGame would be refused. The params must not be null, as the null test sits
    // in the guarded methods.
    co_await StartGameUnguarded(std::move(gameParams));
}

engine::Task<void> GameFlowController::StartGame(std::shared_ptr<GameParams> gameParams) {
    if (!gameParams || RefuseWhileStarting("StartGame")) co_return;
    _isStartingMatch = true;
    try {
        co_await StartGameUnguarded(std::move(gameParams));
    } catch (...) {
        _isStartingMatch = false;
        throw;
    }
    _isStartingMatch = false;
}

engine::Task<void> GameFlowController::StartGameUnguarded(std::shared_ptr<GameParams> gameParams) {
    // An open loading screen is reused. From here the bar moves to 0.1, to 0.2 after the media, up
    // to 0.5 with the animations, then to 0.6, 0.75 and 1 around the scene load. Failed downloads
    // and animations go home with a popup and return normally, so the caller gets no exception for
    // them.
    if (!Screens::LoadingScreen::Instance()) Screens::GoToScreen::Loading();
    co_await engine::Delay(0.1);
    ShowProgress(0.1f, 0);

    std::shared_ptr<engine::AudioClip> audio;
    std::shared_ptr<engine::AudioClip> endingStart;
    std::shared_ptr<engine::AudioClip> endingLoop;
    std::shared_ptr<std::string> json;
    // The type of the params selects the source of the media. Params of neither type leave all
    // four pointers null, and the asset then gets an empty SongJson.
    if (const auto links = std::dynamic_pointer_cast<GameParamsWithLinks>(gameParams)) {
        std::optional<std::string> failure;
        try {
            // The four downloads are awaited together, and their results come back in the order of
            // the arguments, so the tie must list its targets in the same order.
            std::tie(audio, endingStart, endingLoop, json) = co_await engine::WhenAll(
                GameDownloadHelper::DownloadAudioClip(links->SongAudioLink, false, _downloadTimeout),
                GameDownloadHelper::DownloadAudioClip(links->SongEndingStartLink, false, _downloadTimeout),
                GameDownloadHelper::DownloadAudioClip(links->SongEndingLoopLink, false, _downloadTimeout),
                GameDownloadHelper::DownloadJson(links->SongJsonLink, false, _downloadTimeout));
        } catch (const std::exception& error) {
            // Just the message is kept, and the popup is shown after the handler. Exceptions not
            // derived from std::exception pass on to the guarded caller, which clears the flag.
            failure = error.what();
        }
        if (failure) {
            engine::Debug::LogError("[GameFlowController] Download failed: " + *failure);
            ShowDownloadFailedPopup();
            co_return;
        }
        // The song audio and a non-empty chart are required. The two ending clips may be null, for
        // example when their links are empty, and GameDataDefault can then supply the scene's own.
        if (!audio || !json || json->empty()) {
            ShowDownloadFailedPopup();
            co_return;
        }
    } else if (const auto local = std::dynamic_pointer_cast<GameParamsWithLocal>(gameParams)) {
        audio = local->SongAudio;
        endingStart = local->SongEndingStartAudio;
        endingLoop = local->SongEndingLoopAudio;
        json = std::make_shared<std::string>(local->SongJson);
    }
    ShowProgress(0.2f, 0.5f);

    // The asset outlives a single match, so each field is overwritten even when the new value is
    // empty. These writes come before the animations load, so a failure there ends the start with
    // the song fields already replaced.
    Match::CVPGameData& data = *_gameData;
    CurrentSongId = gameParams->SongId;
    data.SongAudio = audio;
    data.SongEndingStartAudio = endingStart;
    data.SongEndingLoopAudio = endingLoop;
    data.SongJson = json ? *json : std::string();
    data.SongTitle = gameParams->SongTitle;
    // Takes the cover as it is now; a sprite that arrives later reaches the params but not the
    // asset.
    data.SongCoverImage = gameParams->SongCoverImage;
    data.SongId = gameParams->SongId;
    data.SongOrder = SongOrderOf(data.SongId);
    data.SongArtist = gameParams->SongArtist;
    data.SongPlayType = gameParams->SongPlayType;
    data.SongUniqueType = gameParams->SongUniqueType;
    data.SongDifficulty = DisplayName(gameParams->SongDifficulty);
    data.SongTempo = gameParams->SongTempo;
    data.IsSolo = gameParams->IsSolo;

    std::shared_ptr<Match::DanceConfig> danceConfig;
    std::optional<std::string> animationFailure;
    try {
        danceConfig =
            co_await CreateDanceConfig(gameParams->SongTempo, gameParams->ShowTimeDances, [](float p) {
                engine::Debug::LogFormat("Loading animations: {}", p);
                // Maps the load onto the part of the bar from 0.2 to 0.5: p = 0.5 gives 0.35 and p
                // = 1 gives 0.5. A negative p shows 0.2, and values above 1 are clamped. The
                // builder passes the callback to both of its loads, so this range can be run
                // through twice.
                ShowProgress(p < 0 ? 0.2f : 0.2f + 0.3f * std::clamp(p, 0.0f, 1.0f), 0.5f);
            });
    } catch (const std::exception& error) {
        animationFailure = error.what();
    }
    // Reached when a required show-time dance is lacking; the builder handles ordinary errors of
    // the optional ones itself and still returns a config.
    if (animationFailure) {
        engine::Debug::LogError("[GameFlowController] Failed to load animations: " + *animationFailure);
        ShowDownloadFailedPopup(AnimationFailedMessage);
        co_return;
    }
    data.SetDanceConfig(std::move(danceConfig));

    // A preset that is not found leaves the camera null, which GameDataDefault treats as a gap to
    // fill from the scene.
    data.IntroCamera = GetVCamPreset(gameParams->IntroVCam.VCamId, gameParams->IntroVCam.TimeScale);
    data.OutroCamera = GetVCamPreset(gameParams->OutroVCam.VCamId, gameParams->OutroVCam.TimeScale);
    data.ShowTimeCamera.clear();
    // Null results are added too. The list then counts as filled, so GameDataDefault leaves it as
    // it is.
    for (const std::string& id : gameParams->ShowTimeVCams)
        data.ShowTimeCamera.push_back(GetVCamPreset(id, 1));

    data.MatchPlayerInfoList.clear();
    for (const Match::MatchPlayerInfo& player : PlayerInfoList) {
        // Name, avatar and level are carried over, and the other fields of the entry keep their
        // defaults. PlayerInfoList keeps the full records for the match result.
        Match::MatchPlayerInfo entry;
        entry.UserName = player.UserName;
        entry.UserAvatar = player.UserAvatar;
        entry.Level = player.Level;
        data.MatchPlayerInfoList.push_back(std::move(entry));
    }
    // At most one of the two flags is true: the first tutorial goes before the PvP one, and once
    // both topics are done both flags are false.
    data.IsFirstTimeTutorial = !IsTutorialTopicDone(TutorialTopic::FirstGameplayTutorial);
    data.IsPvPTutorial =
        !data.IsFirstTimeTutorial && !IsTutorialTopicDone(TutorialTopic::GameplayPvPTutorial);
    LoadDancerObjectTemplates(*gameParams);

    ShowProgress(0.6f, 0.5f);
    // The asset must be complete before this line, since GameDataDefault in the gameplay scene
    // fills whatever is still empty when it initialises. Additive loading leaves the scenes
    // already open in place.
    co_await engine::SceneManager::LoadSceneAsync(GameSceneName, engine::LoadSceneMode::Additive);
    ShowProgress(0.75f, 0.5f);
    co_await engine::Delay(1);
    ShowProgress(1, 0.5f);
    co_await engine::Delay(0.5);

    if (const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
        profile && profile->Progression)
        profile->Progression->AddSongToPlayedList(data.SongId);
    const auto& slots = Match::BotMatchmakingService::cachedBotConfigs;
    // Logged for matches with opponents when at least two bot slots are cached; a null slot is
    // logged with an empty id.
    if (!gameParams->IsSolo && slots.size() > 1) {
        const auto idOf = [](const std::shared_ptr<Match::BotConfig>& slot) {
            return slot ? slot->BotId() : std::string();
        };
        GameEventTracking::CoreloopMatchMakings::LogMatchmakingEnterGameplay(
            idOf(slots[0]), idOf(slots[1]), data.SongId, data.SongTitle, data.SongDifficulty,
            std::string(Match::ToString(gameParams->SongPlayType)), PlayerLevel());
    }
    auto screenData = std::make_shared<Screens::GameScreen::Data>();
    screenData->SongName = data.SongTitle;
    screenData->SongAudio = audio;
    screenData->SongJson = data.SongJson;
    screenData->GameConfig = gameParams->GameConfig;
    Screens::GoToScreen::Game(std::move(screenData));
}

engine::Task<std::shared_ptr<Match::DanceConfig>> GameFlowController::CreateDanceConfig(
    int32_t songTempo, std::vector<std::shared_ptr<const LiveContent::DanceAnimation>> showTimeDances,
    AnimationLoader::Progress progress) const {
    return DanceConfigBuilder::CreateDanceConfig(_animationHub, songTempo, std::move(showTimeDances),
                                                 std::move(progress));
}

std::shared_ptr<GameSettings::CameraConfigList> GameFlowController::GetVCamPreset(const std::string& id,
                                                                                  float timeScale) const {
    const auto preset = _vCamHub ? _vCamHub->GetVCamPreset(id) : nullptr;
    if (!preset) {
        engine::Debug::LogError("VCam preset " + id + " not found");
        return nullptr;
    }
    // The preset's shots are scaled in a copy, so the hub's preset keeps its own timing for the
    // next match. Unlike the scene defaults, the copy takes over the preset's Shuffled setting.
    return std::make_shared<GameSettings::CameraConfigList>(GameSettings::CameraConfigList::ScaledCopy(
        preset->List, timeScale, preset->Shuffled, "GameFlowController"));
}

void GameFlowController::LoadDancerObjectTemplates(const GameParams& gameParams) {
    std::vector<engine::Prefab> templates;
    // Ids without a dancer record or stage model are logged and skipped, so the templates can be
    // fewer than DancerIds. If none is left, GameDataDefault supplies the scene's templates.
    for (const std::string& id : gameParams.DancerIds) {
        const auto dancer = BalancyDataBinding::GetDancer(id);
        if (!dancer) {
            engine::Debug::LogError("Dancer " + id + " not found");
            continue;
        }
        const auto model = _dancerHub ? _dancerHub->LoadModel(*dancer) : nullptr;
        if (!model) {
            engine::Debug::LogError("[GameFlowController] No stage model found for dancer " + id);
            continue;
        }
        templates.push_back(model->prefab);
    }
    _gameData->DancerObjectTemplates = std::move(templates);
    // The caches are cleared last, after the prefabs have been taken from the loaded models and
    // stored in the asset.
    if (_dancerHub) _dancerHub->ClearCaches();
}

engine::Task<void> GameFlowController::StartTutorialGame() {
    const auto song = ProgressionSection::GetFTUESong();
    if (!song) {
        engine::Debug::LogError("No unlocked song found for tutorial");
        Screens::GoToScreen::Home();
        co_return;
    }
    // StartGame does not create players as FindMatch does, so the list is filled here, with the
    // local player and no bots. Without a profile it stays empty.
    PlayerInfoList.clear();
    if (const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
        profile && profile->Progression) {
        const ProgressionSection& progression = *profile->Progression;
        Match::MatchPlayerInfo player;
        player.UserName = progression.UserName;
        player.UserAvatar = progression.UserAvatar;
        player.Level = progression.Level();
        player.Dancer = progression.CurrentDancer;
        PlayerInfoList.push_back(std::move(player));
    }
    auto params = CreateGameParams(*song, Match::SongPlayType::specific);
    // Solo must be set before the start, which reads it for the asset and to leave out the
    // matchmaking event.
    params->IsSolo = true;
    co_await StartGame(std::move(params));
}

engine::Task<void> GameFlowController::StartGameplayPvPTutorial() {
    const auto song = ProgressionSection::GetFTUEPvpSong();
    if (!song) {
        engine::Debug::LogError("[GameFlowController] No song found for the first match");
        Screens::GoToScreen::Home();
        co_return;
    }
    GameEventTracking::FTUEEvents::LogS2MatchmakingStart(song->Id, song->Title,
                                                         DisplayName(song->Difficulty));
    auto params = CreateGameParams(*song, Match::SongPlayType::specific);
    // A gameplay scene still open has to go first, because the start loads the scene additively
    // and would put a second one beside it.
    co_await UnloadGameScene();
    co_await FindMatch(std::move(params));
}

engine::Task<bool> GameFlowController::UnloadGameScene() const {
    const engine::Scene* scene = engine::SceneManager::GetSceneByName(GameSceneName);
    // False when the scene is not loaded, so calling this with no match open does no harm to the
    // flow.
    if (!scene) co_return false;
    co_return co_await engine::SceneManager::UnloadSceneAsync(GameSceneName);
}

engine::Task<void> GameFlowController::EndGame() {
    // The home screen is requested after the unload has finished.
    co_await UnloadGameScene();
    Screens::GoToScreen::Home();
}

void GameFlowController::ShowDownloadFailedPopup(std::optional<std::string> message) const {
    // Going home comes first, so the popup is requested after the change of screen and not before
    // it.
    Screens::GoToScreen::Home();
    auto data = std::make_shared<Screens::ConfirmPopup::Data>();
    data->Title = DownloadFailedTitle;
    // Without a message of its own, the popup shows the text for failed game data; the animation
    // failure passes a different one.
    data->Message = message.value_or(GameDataFailedMessage);
    data->ConfirmButtonText = "OK";
    data->CancelButtonText.clear();
    data->OnConfirm = [] {};
    Screens::ShowPopup::Confirm(std::move(data));
}

GameResult GameFlowController::Result() const {
    // A new object for each call, so nothing one call stores in it reaches the next. FindMatch
    // replaces PlayerInfoList early, while CurrentSongId changes later in the start, so results of
    // a finished match must be taken before the next FindMatch.
    return GameResult(_rhythmContext, CurrentSongId, PlayerInfoList);
}

std::shared_ptr<Match::CVPMatchData> GameFlowController::GetCurrentMatchData() const {
    return Result().GetCurrentMatchData();
}

void GameFlowController::RecordGameResult() {
    Result().RecordGameResult();
}

void GameFlowController::OnGameStop() {
    Result().OnGameStop();
}

void GameFlowController::ShowGameResult() {
    Result().ShowGameResult();
}

Screens::GameResultPopup::Data GameFlowController::CreateGameResultData(Match::CVPMatchData& matchData) {
    return Result().CreateGameResultData(matchData);
}

std::vector<LocalResourceItem> GameFlowController::CreateRewardsFromPerformance(
    const std::vector<Match::RankData>& rankings, bool isWin) {
    return Result().CreateRewardsFromPerformance(rankings, isWin);
}

std::string GameFlowController::GetGradeRank(const Match::MaxScoreResult* maxScore, int32_t score) const {
    return Result().GetGradeRank(maxScore, score);
}

void GameFlowController::LogSongResult(Match::CVPMatchData* matchData,
                                       const std::vector<LocalResourceItem>& rewards) {
    Result().LogSongResult(matchData, rewards);
}

}  // namespace MatchFlow
