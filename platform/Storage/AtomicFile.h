#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Writes files that must survive a crash: the contents go to a temporary file next to the target, are
// flushed to the disk, and the temporary file is renamed over the target, so readers see either the old file
// or the whole new one.
class AtomicFile {
public:
    // The temporary file used for path.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
    // Throws std::system_error naming the file on failure; the target is then untouched.
    static void Write(const std::filesystem::path& path, std::string_view contents);
};

}  // namespace engine
