#include "platform/Storage/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/Storage/FileDescriptor.h"

namespace engine {
namespace {

using Kind = FileText::Error::Kind;

[[noreturn]] void ThrowErrno(Kind kind, const char* what) {
    throw FileText::Error(kind, std::string(what) + ": " + std::strerror(errno));
}

// What stands at the path when it is no regular file.
[[noreturn]] void ThrowNotAFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto linked = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(linked)) throw FileText::Error(Kind::Missing, "does not exist");
    const auto target = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(target))
        throw FileText::Error(Kind::NotAFile, "is a folder, not a file");
    if (!std::filesystem::exists(target))
        throw FileText::Error(Kind::NotAFile, "is a link to nothing, not a file");
    throw FileText::Error(Kind::NotAFile, "is not a regular file");
}

}  // namespace

std::string FileText::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so a pipe put in the file's place never stalls the open; the kind is checked on the open
    // descriptor itself.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) ThrowNotAFile(path);
        ThrowErrno(Kind::ReadFailed, "cannot be opened");
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowErrno(Kind::ReadFailed, "cannot be examined");
    if (!S_ISREG(info.st_mode)) ThrowNotAFile(path);
    const auto tooLarge = [maxBytes] {
        return Error(Kind::TooLarge, "is larger than the limit of " + std::to_string(maxBytes) + " bytes");
    };
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();

    // The whole file in one read of its size, where the system gives it at once.
    std::string text(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t count = ::read(file.get(), text.data() + filled, text.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(Kind::ReadFailed, "cannot be read");
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    text.resize(filled);
    if (filled < static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))) return text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(Kind::ReadFailed, "cannot be read");
        }
        if (count == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (static_cast<std::size_t>(count) > maxBytes - text.size()) throw tooLarge();
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace engine
