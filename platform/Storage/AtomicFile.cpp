/*
 * Replaces a file by writing a temporary beside it, flushing that, renaming it over the target and
 * flushing the folder, so a reader of the path finds the old contents or the new, not a part.
 * Temporary names carry the writer's process id, which the clean-up functions parse to tell a live
 * writer's file from an abandoned one.
 */
#include "platform/Storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "platform/Storage/FileDescriptor.h"
#include "platform/Util/ProcessId.h"

namespace engine {
namespace {

constexpr std::string_view kSuffix = ".tmp";

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Could not write", path);
        }
        // write may take fewer bytes than asked: if 4096 of 10000 go, the loop goes on with the
        // remaining 5904.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The writer's process id of a temporary name "<file>.<pid>-<n>.tmp".
std::optional<long> WriterOf(std::string_view fileName) {
    // For "save.json.4211-7.tmp" the suffix goes first, the last dot and dash then enclose 4211,
    // and 7 must parse as a number too. "save.tmp" has neither mark and gives nothing.
    if (!fileName.ends_with(kSuffix)) return std::nullopt;
    fileName.remove_suffix(kSuffix.size());
    const std::size_t dot = fileName.rfind('.');
    const std::size_t dash = fileName.rfind('-');
    if (dot == std::string_view::npos || dot == 0 || dash == std::string_view::npos || dash < dot)
        return std::nullopt;
    const auto pid = ProcessId::Parse(fileName.substr(dot + 1, dash - dot - 1));
    if (!pid || !ProcessId::Parse(fileName.substr(dash + 1))) return std::nullopt;
    return pid;
}

// The temporary stays in the target's folder, since rename cannot cross file systems. The process
// id separates processes, and the atomic counter separates threads and repeated writes within one.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path) {
    static std::atomic<unsigned long> written{0};
    std::filesystem::path temporary = path;
    temporary +=
        "." + std::to_string(ProcessId::Current()) + "-" + std::to_string(++written) + std::string(kSuffix);
    return temporary;
}

// The rename itself lives in the folder's entry, so the folder is flushed too. A file system that cannot
// flush folders at all says so with EINVAL; anything else is a real failure.
void SyncFolderOf(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0) ThrowErrno("Could not open the folder to flush the new", path);
    if (::fsync(directory.get()) != 0 && errno != EINVAL) ThrowErrno("Could not flush the folder of", path);
}

// Removes the regular files of folder that stale says may go; returns how many went.
template <typename Stale>
int RemoveFilesWhere(const std::filesystem::path& folder, const Stale& stale) {
    int removed = 0;
    std::error_code error;
    // A folder that is missing or cannot be opened gives an empty walk and a count of zero.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || !stale(entry.path())) continue;
        if (std::filesystem::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
    const auto temporary = TemporaryPathOf(path);
    {
        // O_EXCL makes an existing file of that name an error, so nobody else's file is
        // overwritten.
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (file.get() < 0) ThrowErrno("Could not create", temporary);
        try {
            WriteAll(file.get(), contents, temporary);
            // The data must reach the disk before the rename; otherwise a power loss could leave
            // the new name on incomplete contents.
            if (::fsync(file.get()) != 0) ThrowErrno("Could not flush", temporary);
            // Closed explicitly, so that a failure here still stops the rename.
            if (!file.Close()) ThrowErrno("Could not close", temporary);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may change errno, so the rename's error is kept and restored for the message.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        ThrowErrno("Could not replace", path);
    }
    // If this throws, the new contents are already in place under path; only their survival of a
    // crash is in doubt.
    SyncFolderOf(path);
}

bool AtomicFile::IsTemporaryName(std::string_view fileName) {
    return WriterOf(fileName).has_value();
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    return RemoveFilesWhere(folder, [](const std::filesystem::path& file) {
        const auto writer = WriterOf(file.filename().string());
        // A temporary whose writer still runs may be in the middle of a Write and is kept.
        return writer && !ProcessId::IsRunning(*writer);
    });
}

int AtomicFile::RemoveFixedNameLeftovers(const std::filesystem::path& folder) {
    return RemoveFilesWhere(folder, [](const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        // Names that carry a process id are left to RemoveStaleTemporaries.
        if (!name.ends_with(kSuffix) || WriterOf(name)) return false;
        std::error_code error;
        // "save.json.tmp" goes only when "save.json" exists beside it; without that file it is
        // kept.
        return std::filesystem::is_regular_file(
            file.parent_path() / name.substr(0, name.size() - kSuffix.size()), error);
    });
}

}  // namespace engine
