/*
 * Looks up a group's decibel level in its mixer on each call and turns it into a linear gain.
 */
#include "platform/Audio/AudioMixerGroup.h"

#include "platform/Audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixer> mixer,
                                 std::string volumeParameter)
    : Object(std::move(name)), _mixer(std::move(mixer)), _volumeParameter(std::move(volumeParameter)) {}

float AudioMixerGroup::levelDb() const {
    // GetFloat leaves this untouched for a name it does not find, so the group then plays at gain
    // 1.
    float level = 0.0f;
    if (_mixer && !_volumeParameter.empty()) _mixer->GetFloat(_volumeParameter, level);
    return level;
}

float AudioMixerGroup::attenuation() const {
    return AudioMixer::DecibelsToLinear(levelDb());
}

}  // namespace engine
