#pragma once

#include <memory>

#include "profile/AssetHubs/AnimationClipAsset.h"

namespace LiveContent {
class DanceAnimation;
class Song;
}  // namespace LiveContent
namespace Match {
class CVPGameData;
class CVPMatchScene;
class DanceConfig;
}  // namespace Match
namespace MatchFlow {
class GameCoreStage;
}  // namespace MatchFlow

namespace app {

// The gameplay scene's stage over the match scene of `game play`, which has no match flow to gather the
// dances, models and camera presets: every dance animation of the live content, sorted into the five lists by
// the stage it is made for, each as a stand-in clip, a stand-in model for each dancer, and the camera presets
// of the live content's first song (a chart file names no song).
class PlayStage {
public:
    // The stand-in model's template; its hips give the shadow something to follow.
    static constexpr const char* DancerTemplate = "PlayStageDancer";

    // Builds the stage in the current scene, before the scene's context initialises its components.
    explicit PlayStage(Match::CVPMatchScene& scene);
    ~PlayStage();
    PlayStage(const PlayStage&) = delete;
    PlayStage& operator=(const PlayStage&) = delete;

    const MatchFlow::GameCoreStage& stage() const { return *_stage; }

    // The clip the host packages for a dance animation record: a loop of a few seconds under its resource id.
    static std::shared_ptr<AnimationClipAsset> StandInClip(const LiveContent::DanceAnimation& animation);
    static std::shared_ptr<Match::DanceConfig> LiveContentDances();
    // The intro, outro and show-time shots of the song's presets, the intro and outro scaled by their time
    // scales, as the match flow copies them.
    static void UseSongCameras(Match::CVPGameData& data, const LiveContent::Song& song);

private:
    std::unique_ptr<MatchFlow::GameCoreStage> _stage;
};

}  // namespace app
