#include "match_flow/Gameplay/GameFlowController.h"

#include <fmt/format.h>

#include <algorithm>

#include "game_settings/Gameplay/GameConfig.h"
#include "match_flow/Gameplay/GameParamsWithLinks.h"
#include "match_flow/Gameplay/SongCover.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"

namespace MatchFlow {
namespace {

// The first entry's preset and time scale; only the first counts.
GameParams::VCamWithScale FirstOf(
    const std::vector<std::shared_ptr<const LiveContent::VCamScaledPreset>>& uses) {
    GameParams::VCamWithScale camera;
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
        if (row) return row->Name;
        return {};
    }
    return fmt::format("Player#{}", engine::Random::Range(1000, 9999));
}

ProgressionSection* CurrentProgression() {
    const auto& profile = Profile::Instance();
    return profile ? profile->Progression.get() : nullptr;
}

}  // namespace

std::shared_ptr<GameParams> GameFlowController::CreateGameParams(const LiveContent::Song& song,
                                                                 Match::SongPlayType songPlayType) {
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
        if (!override->empty()) bot.Dancer = *override;
        PlayerInfoList.push_back(std::move(bot));
    }
}

Match::MatchPlayerInfo GameFlowController::CreateBot(int32_t playerLevel) const {
    Match::MatchPlayerInfo bot;
    bot.UserName = RandomBotName();
    const auto dancers = BalancyDataBinding::MainDancerList();
    bot.UserAvatar = RandomId(LiveContent::DataEditor::Avatars());
    const int32_t level = engine::Random::Range(playerLevel - 1, playerLevel + 2);
    bot.Level = level < 2 ? 1 : level;
    bot.Dancer = RandomId(dancers);
    bot.FrameId = RandomId(LiveContent::DataEditor::Frames());
    if (!HasStageModel(bot.Dancer))
        bot.Dancer = BalancyDataBinding::GetDefaultProfileData("dancer").value_or("");
    return bot;
}

bool GameFlowController::HasStageModel(const std::string& dancerId) const {
    return _dancerHub && _dancerHub->HasModel(BalancyDataBinding::GetDancer(dancerId));
}

}  // namespace MatchFlow
