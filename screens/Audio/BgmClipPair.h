#pragma once

#include <memory>

#include "platform/Audio/AudioClip.h"

namespace Screens {

// One piece of menu music: an intro played once, then a loop.
struct BgmClipPair {
    std::shared_ptr<engine::AudioClip> StartClip;
    std::shared_ptr<engine::AudioClip> LoopClip;
};

}  // namespace Screens
