#pragma once

#include <cstdint>
#include <span>

#include "platform/Audio/AudioSpectrum.h"

namespace engine {

// The one ear of the game: a master volume over every source's sound and a pause that holds every
// playhead where it is. Both are global and return to full volume, unpaused, with each runtime start.
class AudioListener {
public:
    // 0..1, multiplied into every source's effective volume.
    static float volume();
    static void setVolume(float volume);
    // While set, no source's playhead moves (a delayed play does not count down) and nothing is mixed;
    // the sources still count as playing.
    static bool pause();
    static void setPause(bool pause);

    // The last samples.size() frames of the whole mix that is heard, at the output rate, as one channel of
    // the stereo output (0 left, 1 right; others are clamped). Silence while paused.
    static void GetOutputData(std::span<float> samples, int32_t channel);
    // The spectrum of that mix (AudioSpectrum); a size the engine does not take logs an error and leaves
    // spectrum as it is.
    static void GetSpectrumData(std::span<float> spectrum, int32_t channel, FFTWindow window);

    static void Reset();
};

}  // namespace engine
