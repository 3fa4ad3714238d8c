#pragma once

#include <filesystem>
#include <string_view>

namespace app {

// The temporary persistent folder of one play session, "game-play-<pid>-XXXXXX" in the temporary folder, so
// that no saved profile of an earlier run changes this one. A run that was killed cannot remove its own, so
// each new one first removes the folders of runs that no longer run.
class PlayFolder {
public:
    PlayFolder() = delete;

    // A new folder, after the abandoned ones are gone. Throws PlayError when it cannot be made.
    static std::filesystem::path Create();
    // Removes the session folders in root (this user's, named with a process id) whose process has ended;
    // returns how many went.
    static int RemoveAbandoned(const std::filesystem::path& root);

    static constexpr std::string_view kPrefix = "game-play-";
};

}  // namespace app
