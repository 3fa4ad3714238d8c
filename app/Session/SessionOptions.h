#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

// What one launch of the game by the host is made of.
struct SessionOptions {
    // Keeps the profile, the SDK's files, the outside SDKs' records and the download cache from launch to
    // launch.
    std::filesystem::path persistentDir;
    std::filesystem::path dataDir;
    // None: the launch ends once start-up has shown its first screen.
    std::optional<std::filesystem::path> script;
    int32_t seed = 0;
    int32_t fps = 60;
};

}  // namespace app
