#include "app/Play/SongAudio.h"

#include <algorithm>
#include <cmath>

#include "app/Play/PlayError.h"

namespace app {

namespace {

// Silence needs no fidelity; a low rate keeps a long song's clip small.
constexpr int32_t kSilentFrequency = 8000;

}  // namespace

std::shared_ptr<engine::AudioClip> SongAudio::Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw PlayError("cannot read the audio " + path.string());
    auto clip = engine::AudioClip::Load(path);
    if (!clip) throw PlayError("the audio " + path.string() + " cannot be decoded");
    if (clip->samples() == 0) throw PlayError("the audio " + path.string() + " holds no sound");
    return clip;
}

std::shared_ptr<engine::AudioClip> SongAudio::Silent(float seconds) {
    const auto samples = static_cast<int32_t>(std::ceil(std::max(seconds, 0.0f) * kSilentFrequency));
    return engine::AudioClip::Create("silence", std::max(samples, 1), 1, kSilentFrequency);
}

}  // namespace app
