/*
 * Turns shared host options into checked values, reporting unusable ones as UsageError.
 */
#include "app/HostArguments.h"

#include <string>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxFps = 1000;

}  // namespace

fs::path HostArguments::PersistentDir(const CommandLine& commandLine) {
    const fs::path folder = fs::absolute(commandLine.Require("persistent-dir"));
    std::error_code error;
    // The error code keeps a failed creation from throwing here; the folder check below decides,
    // and it also accepts a folder that already existed.
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder)) throw UsageError("cannot use the persistent folder " + folder.string());
    return folder;
}

fs::path HostArguments::DataDir(const CommandLine& commandLine) {
    const fs::path folder = commandLine.Get("data-dir").value_or(GAME_BUNDLED_DATA_DIR);
    if (!fs::is_directory(folder)) throw UsageError("no data folder at " + folder.string());
    return folder;
}

int32_t HostArguments::Fps(const CommandLine& commandLine) {
    const int fps = commandLine.GetInt("fps", 60);
    // Zero must not pass: GameHost divides 1.0 by this rate to get its frame length.
    if (fps < 1 || fps > kMaxFps)
        throw UsageError("--fps takes a frame rate of 1 to " + std::to_string(kMaxFps));
    return fps;
}

}  // namespace app
