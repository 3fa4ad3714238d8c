/*
 * Fills the match scene's game data with dances, dancer models and cameras taken from the live
 * content, then builds the gameplay stage over that same data. The constructor drives it all:
 * LiveContentDances sorts the animation records through ListOf and wraps each in a StandInClip,
 * and UseSongCameras converts the first song's presets. The data has to be complete before the
 * stage is created, because the stage is handed the scene's game data at that point.
 */
#include "app/Play/PlayStage.h"

#include <vector>

#include "game_settings/VirtualCamera/CameraConfigList.h"

#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/Records/CVPGameData.h"
#include "match/Records/DanceConfig.h"
#include "match_flow/Scene/GameCoreStage.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/World.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Config/DanceAnimation.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/Song.h"
#include "profile/Config/VCamPreset.h"
#include "profile/Config/VCamScaledPreset.h"

namespace app {

namespace {

constexpr float kStandInClipSeconds = 4;

// Returns a pointer into the given config, valid only while that config lives, or null for a stage
// value outside the five cases.
std::vector<Match::DanceConfig::DanceAnimation>* ListOf(Match::DanceConfig& config,
                                                        LiveContent::DanceAnimationStage stage) {
    switch (stage) {
        case LiveContent::DanceAnimationStage::Idle:
            return &config.IdleDances;
        case LiveContent::DanceAnimationStage::Normal:
            return &config.NormalDances;
        case LiveContent::DanceAnimationStage::ShowTime:
            return &config.ShowTimeDances;
        case LiveContent::DanceAnimationStage::Win:
            return &config.WinDances;
        case LiveContent::DanceAnimationStage::Lose:
            return &config.LoseDances;
    }
    return nullptr;
}

}  // namespace

PlayStage::PlayStage(Match::CVPMatchScene& scene) {
    // The template is registered under a fixed name that outlasts this object, so a later stage
    // finds it and skips the registration.
    if (!engine::Prefabs::Has(DancerTemplate)) {
        engine::Prefabs::Register(DancerTemplate, [](engine::GameObject& root) {
            engine::GameObject::Create("Hips")->transform()->SetParent(root.transform(), false);
        });
    }
    Match::CVPGameData& data = *scene.gameData();
    data.SetDanceConfig(LiveContentDances());
    // One slot for the player and one for each bot, so two bots give three entries; assign
    // replaces whatever the list held.
    data.DancerObjectTemplates.assign(1 + MatchFlow::GameCoreStage::BotCount, engine::Prefab(DancerTemplate));
    const auto& songs = LiveContent::DataEditor::Songs();
    if (!songs.empty() && songs.front()) UseSongCameras(data, *songs.front());

    // The stage's components take their scene settings before they wake.
    engine::CreationBatch batch;
    engine::GameObject* root = engine::GameObject::Create("GameStage");
    // The creation batch is still open here and closes when the constructor returns, after the
    // stage has been built on the root.
    _stage = std::make_unique<MatchFlow::GameCoreStage>(
        root->transform(),
        MatchFlow::GameCoreStage::Assets{scene.context(), scene.gameData(), scene.vfxConfig(), {}});
}

// Defined here because the header only forward-declares GameCoreStage, and unique_ptr needs the
// complete type to delete it.
PlayStage::~PlayStage() = default;

std::shared_ptr<AnimationClipAsset> PlayStage::StandInClip(const LiveContent::DanceAnimation& animation) {
    return std::make_shared<AnimationClipAsset>(
        engine::AnimationClip{animation.ResourceId, kStandInClipSeconds, true});
}

void PlayStage::UseSongCameras(Match::CVPGameData& data, const LiveContent::Song& song) {
    // Only a song's first intro and outro count.
    auto first = [](const std::vector<std::shared_ptr<const LiveContent::VCamScaledPreset>>& uses) {
        return uses.empty() || !uses.front()
                   ? nullptr
                   : std::make_shared<GameSettings::CameraConfigList>(
                         BalancyDataBindingExtensions::ToCameraConfigList(*uses.front()));
    };
    data.IntroCamera = first(song.IntroVCam());
    data.OutroCamera = first(song.OutroVCam());
    // Cleared first, so a second call replaces the shots instead of adding to them. A null preset
    // keeps its place as a null entry: A, null, B gives three entries, and B stays at index 2.
    data.ShowTimeCamera.clear();
    for (const auto& preset : song.ShowTimeVCams()) {
        data.ShowTimeCamera.push_back(
            preset ? std::make_shared<GameSettings::CameraConfigList>(
                         BalancyDataBindingExtensions::ToCameraConfigList(preset->Items()))
                   : nullptr);
    }
}

std::shared_ptr<Match::DanceConfig> PlayStage::LiveContentDances() {
    auto config = std::make_shared<Match::DanceConfig>();
    for (const auto& animation : LiveContent::DataEditor::DanceAnimations()) {
        // The resource id becomes the clip's name, so a record without one is left out.
        if (!animation || animation->ResourceId.empty()) continue;
        // A record whose stage matches no list is dropped here.
        if (auto* list = ListOf(*config, animation->Stage))
            list->push_back({StandInClip(*animation), animation->Tempo, animation->Type});
    }
    return config;
}

}  // namespace app
