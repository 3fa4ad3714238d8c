/*
 * Holds the global volume and pause flag, and samples the recent mix. GetOutputData has
 * AudioSource mix into a stereo buffer and picks one channel; GetSpectrumData takes its signal
 * from there and passes it to AudioSpectrum. Both use the same static buffers, so two threads
 * calling them at once would overwrite each other's samples.
 */
#include "platform/Audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/Audio/AudioSettings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Log/Debug.h"

#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

struct ListenerState {
    float volume = 1;
    bool pause = false;
};

// Kept between calls so a visualiser's steady sampling allocates nothing.
struct MixBuffers {
    std::vector<float> mix;
    std::vector<float> signal;
    AudioSpectrum spectrum;
};

MixBuffers& buffers() {
    static MixBuffers mix;
    return mix;
}

ListenerState& state() {
    static ListenerState listener;
    return listener;
}

// Initialising this constant is what registers Reset with the runtime, before any call to the
// setters is needed.
const bool kInstalled = [] {
    Runtime::AddSystem(AudioListener::Reset, AudioListener::Reset);
    return true;
}();

}  // namespace

float AudioListener::volume() {
    return state().volume;
}

void AudioListener::setVolume(float volume) {
    (void)kInstalled;
    // NaN would pass the clamp.
    state().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    return state().pause;
}

void AudioListener::setPause(bool pause) {
    (void)kInstalled;
    state().pause = pause;
}

void AudioListener::GetOutputData(std::span<float> samples, int32_t channel) {
    constexpr int32_t channels = 2;
    auto& mix = buffers().mix;
    mix.assign(samples.size() * channels, 0.0f);
    AudioSource::MixRecentAll(mix, channels, AudioSettings::outputSampleRate());
    // Frames are interleaved in pairs: for channel 1, output sample 3 comes from mix[3 * 2 + 1],
    // which is mix[7].
    const size_t picked = static_cast<size_t>(std::clamp(channel, 0, channels - 1));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = mix[i * channels + picked];
}

void AudioListener::GetSpectrumData(std::span<float> spectrum, int32_t channel, FFTWindow window) {
    if (!AudioSpectrum::IsValidSize(spectrum.size())) {
        Debug::LogError(
            fmt::format("GetSpectrumData: {} bins is not a power of two from 64 to 8192", spectrum.size()));
        return;
    }
    auto& state = buffers();
    // The transform takes two samples per bin, so 64 bins are computed from the last 128 frames.
    state.signal.resize(2 * spectrum.size());
    GetOutputData(state.signal, channel);
    state.spectrum.Compute(state.signal, spectrum, window);
}

// Restores volume and pause only; the mix buffers keep their capacity.
void AudioListener::Reset() {
    state() = ListenerState{};
}

}  // namespace engine
