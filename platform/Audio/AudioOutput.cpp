#include "platform/Audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/SdlAudioOutput.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

struct OutputState {
    std::unique_ptr<AudioOutputDevice> device;
    // Fraction of a sample frame carried to the next frame, so rounding never drifts from the clock.
    double carry = 0;
    std::vector<float> buffer;
};

OutputState& state() {
    static OutputState output;
    return output;
}

void OpenFromEnvironment() {
    const char* value = std::getenv(AudioOutput::kEnvironmentVariable);
    if (!value || std::string_view(value) != "1") return;
    AudioOutput::Open(SdlAudioOutput::Open());
}

const bool kInstalled = [] {
    Runtime::AddSystem(OpenFromEnvironment, AudioOutput::Close);
    return true;
}();

}  // namespace

void AudioOutput::Open(std::unique_ptr<AudioOutputDevice> device) {
    (void)kInstalled;
    state().device = std::move(device);
    state().carry = 0;
}

void AudioOutput::Close() {
    Open(nullptr);
}

AudioOutputDevice* AudioOutput::device() {
    return state().device.get();
}

void AudioOutput::Render(float unscaledDeltaTime) {
    OutputState& output = state();
    if (!output.device || !(unscaledDeltaTime > 0)) return;
    const int32_t channels = output.device->channels();
    const int32_t frequency = output.device->frequency();
    if (channels <= 0 || frequency <= 0) return;
    // A long stall (a breakpoint, a suspended host) is not worth more than a second of catching up; capping
    // the time first also keeps an infinite one from leaving a NaN carry behind.
    const double seconds = std::min(static_cast<double>(unscaledDeltaTime), 1.0);
    const double exact = output.carry + seconds * frequency;
    const double whole = std::floor(exact);
    output.carry = exact - whole;
    const double frames = std::min(whole, static_cast<double>(frequency));
    if (frames <= 0) return;
    output.buffer.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    AudioSource::MixAll(output.buffer, channels, frequency);
    for (float& sample : output.buffer)
        sample = std::clamp(sample, -1.0f, 1.0f);
    output.device->Submit(output.buffer);
}

}  // namespace engine
