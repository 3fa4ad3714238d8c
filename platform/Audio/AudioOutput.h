#pragma once

#include <memory>

#include "platform/Audio/AudioOutputDevice.h"

namespace engine {

// The engine's sound output. Off unless a device is opened: then every frame, just before the playheads
// move, the sources that play are mixed over the frame's unscaled time at the device's rate and submitted,
// so what is heard follows the headless audio clock. Main thread only.
//
// The engine opens the system's device through SDL when it starts with the environment variable
// ENGINE_AUDIO_OUTPUT set to 1 (SDL_AUDIODRIVER chooses SDL's driver as usual); tests and CI leave it unset.
class AudioOutput {
public:
    static constexpr const char* kEnvironmentVariable = "ENGINE_AUDIO_OUTPUT";

    // Replaces the device in use (null closes it).
    static void Open(std::unique_ptr<AudioOutputDevice> device);
    static void Close();
    static AudioOutputDevice* device();

    // Mixes and submits the span of sound for one frame of unscaledDeltaTime; nothing without a device.
    static void Render(float unscaledDeltaTime);
};

}  // namespace engine
