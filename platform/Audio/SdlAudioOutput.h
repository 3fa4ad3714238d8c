#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "platform/Audio/AudioOutputDevice.h"

namespace engine {

class SdlAudioLibrary;

// A real output device through SDL audio. SDL's audio thread pulls from a queue that Submit fills; what
// the device has not asked for yet is capped, so a host running faster than real time drops the oldest
// sound instead of growing without bound, and an empty queue plays silence.
class SdlAudioOutput : public AudioOutputDevice {
public:
    static constexpr int32_t kFrequency = 48000;
    static constexpr int32_t kChannels = 2;
    // The most sound kept waiting for the device, in seconds.
    static constexpr double kMaxQueuedSeconds = 0.25;

    // Opens the default device of driver (empty: SDL's choice, or the SDL_AUDIODRIVER variable). Null, with a
    // logged error naming SDL's reason, when no device can be opened.
    static std::unique_ptr<SdlAudioOutput> Open(const std::string& driver = {});
    ~SdlAudioOutput() override;

    // SDL converts to the device's own format, so these are what it is opened with.
    int32_t frequency() const override { return kFrequency; }
    int32_t channels() const override { return kChannels; }
    void Submit(std::span<const float> interleaved) override;

    // Submitted sample frames the device has taken so far.
    int64_t pulledFrames() const { return _pulledFrames.load(); }

private:
    explicit SdlAudioOutput(const SdlAudioLibrary& sdl) : _sdl(sdl) {}
    static void Callback(void* self, uint8_t* stream, int length);
    void Pull(std::span<float> out);

    const SdlAudioLibrary& _sdl;
    uint32_t _device = 0;
    std::mutex _mutex;
    std::deque<float> _queue;
    std::atomic<int64_t> _pulledFrames{0};
};

}  // namespace engine
