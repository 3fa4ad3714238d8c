#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

// What one headless match is played from.
struct PlayOptions {
    std::filesystem::path chart;
    // Without it the song is a silent clip as long as the chart plus its ending.
    std::optional<std::filesystem::path> audio;
    bool autoplay = false;
    std::optional<std::filesystem::path> taps;
    int32_t seed = 0;
    // The bundled live content of dataDir when not given.
    std::optional<std::filesystem::path> liveContent;
    int32_t fps = 60;
    // The bundled data folder: resources, live content.
    std::filesystem::path dataDir;
};

}  // namespace app
