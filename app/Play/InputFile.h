#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// Reads an input file named on the command line: a regular file only (not a folder or a device such as
// /dev/zero), up to a size limit.
class InputFile {
public:
    InputFile() = delete;

    // The file's text. Throws PlayError "cannot read <what> <path>: it ..." saying why.
    static std::string Read(const std::filesystem::path& path, std::string_view what, std::size_t maxBytes);
};

}  // namespace app
