#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Sorvane::Profile {

// File steps of the persistent data objects that do not depend on the data type.
class PersistentFile {
public:
    // The whole file as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 and UTF-32 files (told by
    // their mark) are converted. Throws std::runtime_error naming the file when it cannot be read.
    static std::string ReadText(const std::filesystem::path& path);
    // Text that decodes from a byte-order-marked encoding, or the bytes themselves.
    static std::string DecodeText(std::string_view bytes);
    // Moves a file that could not be loaded out of the way, so that starting over never destroys it: the
    // first free name of path + ".unreadable", ".unreadable.1", ... Returns the new path, or an empty path
    // when the move failed (error says why).
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string& error);
};

}  // namespace Sorvane::Profile
