#include "app/Play/PlayFolder.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/Play/PlayError.h"
#include "platform/Util/ProcessId.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The owner's id of "game-play-<pid>-XXXXXX".
std::optional<long> OwnerOf(std::string_view name) {
    if (!name.starts_with(PlayFolder::kPrefix)) return std::nullopt;
    name.remove_prefix(PlayFolder::kPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || name.size() - dash - 1 != 6) return std::nullopt;
    return engine::ProcessId::Parse(name.substr(0, dash));
}

// A real folder of this user, not a link to one: the temporary folder is shared.
bool IsOwnFolder(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

}  // namespace

fs::path PlayFolder::Create() {
    std::error_code error;
    const fs::path root = fs::temp_directory_path(error);
    if (error) throw PlayError("cannot find the temporary folder: " + error.message());
    RemoveAbandoned(root);
    std::string pattern =
        (root / (std::string(kPrefix) + std::to_string(engine::ProcessId::Current()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw PlayError("cannot create a temporary folder for the session");
    return pattern;
}

int PlayFolder::RemoveAbandoned(const fs::path& root) {
    // Names are tested as read, before any path is made of them: a shared temporary folder may hold
    // thousands of entries, and a path for each cost more than the rest of the start-up.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(root.c_str()), &::closedir);
    if (!folder) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        const auto owner = OwnerOf(entry->d_name);
        if (!owner || engine::ProcessId::IsRunning(*owner)) continue;
        const fs::path path = root / entry->d_name;
        if (!IsOwnFolder(path)) continue;
        std::error_code removeError;
        if (fs::remove_all(path, removeError) > 0 && !removeError) ++removed;
    }
    return removed;
}

}  // namespace app
