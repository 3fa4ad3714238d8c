#pragma once

#include <memory>
#include <string>

#include "platform/Assets/Asset.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixerGroup.h"

namespace Keltonar::Vantrel::Audio2 {

// One sound of a library, found by its id.
class AudioContent : public engine::Asset {
public:
    std::string audioIdString;
    std::shared_ptr<engine::AudioClip> clip;
    // 0..1, the playback volume of an effect.
    float volume = 1;
    // None: the master's default output.
    std::shared_ptr<engine::AudioMixerGroup> output;
};

}  // namespace Keltonar::Vantrel::Audio2
