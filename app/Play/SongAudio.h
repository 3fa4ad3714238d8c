#pragma once

#include <filesystem>
#include <memory>

#include "platform/Audio/AudioClip.h"

namespace app {

// The clip a play session's match runs on: its length and playhead drive the song clock.
class SongAudio {
public:
    SongAudio() = delete;

    // The decoded file; throws PlayError naming it when it is missing, cannot be decoded or holds no sound.
    static std::shared_ptr<engine::AudioClip> Load(const std::filesystem::path& path);
};

}  // namespace app
