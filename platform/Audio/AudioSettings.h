#pragma once

#include <cstdint>

namespace engine {

// The sound output's settings as game code reads them.
class AudioSettings {
public:
    // The mixing rate when no device is open (the headless engine mixes as a common phone does).
    static constexpr int32_t DefaultSampleRate = 48000;

    // Samples per second of the output: the open device's rate, else DefaultSampleRate.
    static int32_t outputSampleRate();
};

}  // namespace engine
