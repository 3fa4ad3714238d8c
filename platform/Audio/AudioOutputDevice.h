#pragma once

#include <cstdint>
#include <span>

namespace engine {

// Where mixed sound goes: the engine renders each frame's span of audio on the main thread (the headless
// playhead stays the clock) and hands it over as interleaved float samples.
class AudioOutputDevice {
public:
    virtual ~AudioOutputDevice() = default;

    virtual int32_t frequency() const = 0;
    virtual int32_t channels() const = 0;
    // Takes interleaved samples (a whole number of sample frames) to be heard next.
    virtual void Submit(std::span<const float> interleaved) = 0;
};

}  // namespace engine
