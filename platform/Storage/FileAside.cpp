/*
 * Finds an unused sibling name by probing candidates in order, then gives the file that name with
 * a single rename.
 */
#include "platform/Storage/FileAside.h"

#include <string>
#include <system_error>

namespace engine {

std::filesystem::path FileAside::Move(const std::filesystem::path& path, std::string_view suffix) {
    const auto taken = [](const std::filesystem::path& candidate) {
        // A link to nothing still takes its name.
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(candidate, error));
    };
    std::filesystem::path target = path;
    target += suffix;
    for (int n = 1; taken(target); ++n) {
        // Starts again from path, so the numbers replace each other: ".corrupt.2", not
        // ".corrupt.1.2".
        target = path;
        target += std::string(suffix) + "." + std::to_string(n);
    }
    std::filesystem::rename(path, target);
    return target;
}

}  // namespace engine
