/*
 * Loads a song file as a clip and turns a missing, undecodable or empty one into a PlayError
 * naming the path, so callers never receive null.
 */
#include "app/Play/SongAudio.h"

#include "app/Play/PlayError.h"

namespace app {

std::shared_ptr<engine::AudioClip> SongAudio::Load(const std::filesystem::path& path) {
    std::error_code error;
    // With the error code passed in, a failed lookup returns false instead of throwing a
    // filesystem error.
    if (!std::filesystem::is_regular_file(path, error))
        throw PlayError("cannot read the audio " + path.string());
    auto clip = engine::AudioClip::Load(path);
    if (!clip) throw PlayError("the audio " + path.string() + " cannot be decoded");
    if (clip->samples() == 0) throw PlayError("the audio " + path.string() + " holds no sound");
    return clip;
}

}  // namespace app
