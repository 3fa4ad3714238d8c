#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "profile/Config/SongDifficulty.h"

namespace app {

// What one host run of a match through the menus is made of.
struct MatchOptions {
    // Keeps the profile, the SDK's files and the download cache from run to run.
    std::filesystem::path persistentDir;
    std::filesystem::path dataDir;
    // A chosen song; none with random for a random unlocked song.
    std::optional<std::string> songId;
    bool random = false;
    // Narrows a random song; none takes any difficulty.
    std::optional<LiveContent::SongDifficulty> difficulty;
    int32_t seed = 0;
    int32_t fps = 60;
    bool autoplay = false;
    std::optional<std::filesystem::path> taps;
    // No network: the songs come from the download cache of an earlier run, or not at all.
    bool offline = false;
    // Game seconds the media server holds each answer.
    double serverDelay = 0;
    // Nothing answers at the media server's address.
    bool serverDown = false;
    // Ends the match through the debug panel's hook with this player rank once it plays.
    std::optional<int32_t> forceEnd;
};

}  // namespace app
