#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Moves a stored file that cannot be used out of the way, so that starting over never destroys it.
class FileAside {
public:
    // Renames whatever is at path (a file, a folder, a link) to the first free name of path + suffix,
    // path + suffix + ".1", ... and returns that name; earlier copies are never replaced. Throws
    // std::filesystem::filesystem_error when the rename fails.
    static std::filesystem::path Move(const std::filesystem::path& path, std::string_view suffix);
};

}  // namespace engine
