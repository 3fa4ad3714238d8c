/*
 * Keeps a table of named decibel values, each beside its default, and converts decibels to linear
 * gain. A name has to go through ExposeParameter before SetFloat, GetFloat or ClearFloat can find
 * it. Groups made by CreateGroup share ownership of the mixer they are given.
 */
#include "platform/Audio/AudioMixer.h"

#include <cmath>

#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Log/Debug.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : Asset(std::move(name)) {}

// Exposing a name again replaces both the value and the default, so an earlier SetFloat is lost.
void AudioMixer::ExposeParameter(const std::string& name, float defaultDb) {
    _parameters.insert_or_assign(name, Parameter{defaultDb, defaultDb});
}

bool AudioMixer::HasParameter(std::string_view name) const {
    return _parameters.contains(name);
}

bool AudioMixer::SetFloat(std::string_view name, float valueDb) {
    const auto found = _parameters.find(name);
    if (found == _parameters.end()) {
        Debug::LogErrorFormat("[AudioMixer] \"{}\" has no exposed parameter \"{}\"", this->name(), name);
        return false;
    }
    found->second.value = valueDb;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& valueDb) const {
    const auto found = _parameters.find(name);
    if (found == _parameters.end()) return false;
    valueDb = found->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const auto found = _parameters.find(name);
    if (found == _parameters.end()) return false;
    found->second.value = found->second.defaultValue;
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::CreateGroup(const std::shared_ptr<AudioMixer>& mixer,
                                                         std::string name, std::string volumeParameter) {
    return std::make_shared<AudioMixerGroup>(std::move(name), mixer, std::move(volumeParameter));
}

float AudioMixer::DecibelsToLinear(float decibels) {
    // Written as a negated comparison so that NaN also ends as silence. Above the limit, -20 dB
    // gives 0.1 and 0 dB gives 1.
    if (!(decibels > kSilenceDb)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
