#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Assets/Asset.h"

namespace engine {

class AudioMixerGroup;

// A mixer asset: named parameters exposed to code, in decibels, that its groups read as their attenuation.
// Main thread only.
class AudioMixer : public Asset {
public:
    // The level at and below which a group is silent.
    static constexpr float kSilenceDb = -80.0f;

    explicit AudioMixer(std::string name = "AudioMixer");

    // Adds (or resets) an exposed parameter with its default level.
    void ExposeParameter(const std::string& name, float defaultDb = 0.0f);
    bool HasParameter(std::string_view name) const;
    // False, with a logged error and nothing changed, for a parameter that is not exposed.
    bool SetFloat(std::string_view name, float valueDb);
    // False, leaving value as it was, for a parameter that is not exposed.
    bool GetFloat(std::string_view name, float& valueDb) const;
    // Puts the parameter back to its default level; false when it is not exposed.
    bool ClearFloat(std::string_view name);

    // A group of this mixer whose level is the exposed parameter volumeParameter (none: always 0 dB).
    static std::shared_ptr<AudioMixerGroup> CreateGroup(const std::shared_ptr<AudioMixer>& mixer,
                                                        std::string name, std::string volumeParameter = {});

    // 10^(dB/20), and 0 at or below kSilenceDb.
    static float DecibelsToLinear(float decibels);

private:
    struct Parameter {
        float value;
        float defaultValue;
    };
    std::map<std::string, Parameter, std::less<>> _parameters;
};

}  // namespace engine
