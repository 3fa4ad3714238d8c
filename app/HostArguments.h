#pragma once

#include <cstdint>
#include <filesystem>

#include "app/CommandLine.h"

namespace app {

// The options every host run through the menus reads the same way.
class HostArguments {
public:
    HostArguments() = delete;

    // --persistent-dir, made when missing and absolute (the download cache only reads copies it can place
    // inside it); a UsageError when it cannot be used.
    static std::filesystem::path PersistentDir(const CommandLine& commandLine);
    // --data-dir, the bundled data by default; a UsageError when it is no folder.
    static std::filesystem::path DataDir(const CommandLine& commandLine);
    // --fps, 60 by default, 1 to 1000.
    static int32_t Fps(const CommandLine& commandLine);
};

}  // namespace app
