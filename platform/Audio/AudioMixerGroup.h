#pragma once

#include <memory>
#include <string>

#include "platform/Core/Object.h"

namespace engine {

class AudioMixer;

// An output of a mixer that sources route to. Its level is one exposed parameter of the mixer, read each
// time, so a SetFloat on the mixer reaches every source of the group at once.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixer> mixer, std::string volumeParameter);

    const std::shared_ptr<AudioMixer>& audioMixer() const { return _mixer; }
    const std::string& volumeParameter() const { return _volumeParameter; }

    // The group's level in dB: its parameter's value, 0 when it has none or the mixer does not expose it.
    float levelDb() const;
    // The linear gain a source of this group is multiplied by.
    float attenuation() const;

private:
    std::shared_ptr<AudioMixer> _mixer;
    std::string _volumeParameter;
};

}  // namespace engine
