#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Toolkit::Depotra2 {

// A list of resource file names with lookups by prefix.
class FileNameInfo {
public:
    FileNameInfo() = default;
    explicit FileNameInfo(std::vector<std::string> names) : fileNames(std::move(names)) {}

    // Empty text when the list is empty; otherwise the first name beginning with prefix, or none.
    std::optional<std::string> GetFileNameWithPrefix(std::string_view prefix) const;
    // The list lives only in memory; there is nothing to write.
    void SaveFileResourceInfor() const {}

    // Every "\" becomes "/".
    static std::string NormalizePathSeparator(std::string_view path);
    // The text before the last ".", or the whole text when it has none.
    static std::string RemoveExtension(std::string_view path);

    std::vector<std::string> fileNames;
};

}  // namespace Toolkit::Depotra2
