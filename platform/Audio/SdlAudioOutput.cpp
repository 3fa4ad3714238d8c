/*
 * Passes sound from the main thread to SDL's audio thread through a queue guarded by a mutex.
 * Submit appends at one end, and Pull, reached through the static Callback, takes from the other.
 * Open starts SDL and then the device; the destructor closes the device before it lets SDL go.
 */
#include "platform/Audio/SdlAudioOutput.h"

#include <algorithm>

#include "platform/Audio/SdlAudioLibrary.h"
#include "platform/Log/Debug.h"

namespace engine {
namespace {

// Quits SDL as a whole once nothing else of it is in use, which also frees its hints.
void QuitAudio(const SdlAudioLibrary& sdl) {
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
    if (sdl.WasInit(SDL_INIT_EVERYTHING) == 0) sdl.Quit();
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(const std::string& driver) {
    std::string missing;
    const SdlAudioLibrary* library = SdlAudioLibrary::Load(missing);
    if (!library) {
        Debug::LogErrorFormat("[Audio] Cannot start SDL audio: {}", missing);
        return nullptr;
    }
    const SdlAudioLibrary& sdl = *library;
    // The hint must be set before the audio subsystem starts, as that is when SDL picks its
    // driver.
    if (!driver.empty()) sdl.SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogErrorFormat("[Audio] Cannot start SDL audio: {}", sdl.GetError());
        QuitAudio(sdl);
        return nullptr;
    }
    // Made before the device because the callback needs its address. If opening fails, _device
    // stays 0 and the destructor does nothing, so that path calls QuitAudio itself.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(sdl));
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    output->_device = sdl.OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (output->_device == 0) {
        Debug::LogErrorFormat("[Audio] Cannot open an audio output device: {}", sdl.GetError());
        QuitAudio(sdl);
        return nullptr;
    }
    // SDL opens a device paused; callbacks start from here.
    sdl.PauseAudioDevice(output->_device, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (_device == 0) return;
    // Closing waits for the audio thread, so no callback runs on a freed object.
    _sdl.CloseAudioDevice(_device);
    QuitAudio(_sdl);
}

void SdlAudioOutput::Submit(std::span<const float> interleaved) {
    // 0.25 s × 48000 × 2 channels is 24000 floats, a whole number of frames, so trimming down to
    // it keeps left and right in place.
    const auto limit = static_cast<size_t>(kMaxQueuedSeconds * kFrequency) * static_cast<size_t>(kChannels);
    const std::lock_guard lock(_mutex);
    _queue.insert(_queue.end(), interleaved.begin(), interleaved.end());
    if (_queue.size() > limit)
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<ptrdiff_t>(_queue.size() - limit));
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int length) {
    static_cast<SdlAudioOutput*>(self)->Pull(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float)));
}

void SdlAudioOutput::Pull(std::span<float> out) {
    size_t taken = 0;
    {
        const std::lock_guard lock(_mutex);
        taken = std::min(out.size(), _queue.size());
        std::copy_n(_queue.begin(), taken, out.begin());
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<ptrdiff_t>(taken));
    }
    // SDL plays whatever the buffer holds, so the part the queue could not fill must be zeroed.
    // That silence is not counted below.
    std::fill(out.begin() + static_cast<ptrdiff_t>(taken), out.end(), 0.0f);
    _pulledFrames += static_cast<int64_t>(taken) / kChannels;
}

}  // namespace engine
