#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

// Reads whole files that come from outside. Only a regular file is read, at most a given number of bytes,
// and every failing read is reported (a stream read would end quietly at the first failing one, as if
// the file ended there).
class FileText {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    // Why a file gave no text. The message is a phrase to put after the file's name ("is a folder").
    class Error : public std::runtime_error {
    public:
        enum class Kind {
            // Nothing at the path (a link to nothing is not a file either, see NotAFile).
            Missing,
            // A folder, a link to nothing, a device, a pipe: nothing that holds a document.
            NotAFile,
            TooLarge,
            // A regular file whose opening or reading failed.
            ReadFailed,
        };
        Error(Kind kind, const std::string& phrase) : std::runtime_error(phrase), _kind(kind) {}
        Kind kind() const { return _kind; }

    private:
        Kind _kind;
    };

    // The file's bytes. Throws Error.
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes = kNoLimit);
};

}  // namespace engine
