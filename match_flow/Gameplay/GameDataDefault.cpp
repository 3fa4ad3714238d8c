/*
 * Completes a shared match data asset from scene defaults and then hands its song to the rhythm
 * engine. Init fills the gaps at once but leaves the song setup to the context's OnInitDone event,
 * so DoSetupSong reads the asset after the gaps are filled. Values already present in the asset
 * win over the scene's.
 */
#include "match_flow/Gameplay/GameDataDefault.h"

#include "platform/Events/Delegate.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"

namespace MatchFlow {

namespace {

bool IsEmpty(const std::shared_ptr<GameSettings::CameraConfigList>& list) {
    return !list || list->CameraConfigs.empty();
}

}  // namespace

std::shared_ptr<GameSettings::CameraConfigList> GameDataDefault::GetVCamPreset(
    const std::shared_ptr<GameSettings::VCamPresetObject>& preset, float timeScale) {
    if (!preset) return nullptr;
    return std::make_shared<GameSettings::CameraConfigList>(
        GameSettings::CameraConfigList::ScaledCopy(preset->List, timeScale, false, "GameDataDefault"));
}

void GameDataDefault::FillGaps(Match::CVPGameData& data) const {
    if (!data.SongAudio) data.SongAudio = _songAudio;
    if (!data.SongEndingStartAudio) data.SongEndingStartAudio = _songEndingStartAudio;
    if (!data.SongEndingLoopAudio) data.SongEndingLoopAudio = _songEndingLoopAudio;
    if (data.SongJson.empty() && _songJson) data.SongJson = std::string(_songJson->text());
    // The idle list decides for the whole config: when it is empty, the other dance lists are
    // replaced along with it.
    if (!data.DanceConfig() || data.DanceConfig()->IdleDances.empty()) data.SetDanceConfig(_danceConfig);
    if (data.SongTitle.empty()) data.SongTitle = _songTitle;
    if (data.SongArtist.empty()) data.SongArtist = _songArtist;
    if (data.SongDifficulty.empty()) data.SongDifficulty = _songDifficulty;
    // A tempo of 0 counts as not set.
    if (data.SongTempo == 0) data.SongTempo = _songTempo;
    if (IsEmpty(data.IntroCamera)) data.IntroCamera = GetVCamPreset(_introCamera, _introCameraTimeScale);
    if (IsEmpty(data.OutroCamera)) data.OutroCamera = GetVCamPreset(_outroCamera, _outroCameraTimeScale);
    if (data.ShowTimeCamera.empty()) {
        // A null preset adds a null entry, so positions match those of _showTimeCamera.
        for (const auto& preset : _showTimeCamera)
            data.ShowTimeCamera.push_back(GetVCamPreset(preset, 1));
    }
    if (data.DancerObjectTemplates.empty()) data.DancerObjectTemplates = _dancerObjectTemplates;
    if (data.MatchPlayerInfoList.empty()) data.MatchPlayerInfoList = _matchPlayerInfoList;
}

void GameDataDefault::Init() {
    RhythmBehaviour::Init();
    if (_gameData) FillGaps(*_gameData);
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    const engine::Delegate<> handler(this, &GameDataDefault::DoSetupSong);
    // Removing the handler before adding it keeps a repeated Init from setting the song up twice
    // per event.
    rhythm->OnInitDone -= handler;
    rhythm->OnInitDone += handler;
}

void GameDataDefault::DoSetupSong() {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !_gameData) return;
    if (Rhythm::RhythmGame* game = rhythm->game.get())
        game->SetupSong(_gameData->SongJson, _gameData->SongAudio);
}

}  // namespace MatchFlow
