#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "profile/AssetHubs/AnimationClipAsset.h"

namespace Match {

// The dance clips of one match, in five lists; the match flow gathers them before the gameplay scene loads.
class DanceConfig {
public:
    // One dance and what it was made for.
    struct DanceAnimation {
        std::shared_ptr<AnimationClipAsset> Clip;
        // The beats per minute the clip was made at.
        int32_t Tempo = 0;
        // The dance style the clip belongs to, compared with the chart's "danceStyle" values.
        int32_t Type = 0;
    };

    // While the dancer waits: at the start and after a miss.
    std::vector<DanceAnimation> IdleDances;
    // During play, chosen per action segment and dance style.
    std::vector<DanceAnimation> NormalDances;
    // The show-time stage, used in turn.
    std::vector<DanceAnimation> ShowTimeDances;
    // The winner's and the others' dances at the outro.
    std::vector<DanceAnimation> WinDances;
    std::vector<DanceAnimation> LoseDances;
};

}  // namespace Match
