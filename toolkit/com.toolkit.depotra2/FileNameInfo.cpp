/*
 * Searches a list of file names by prefix and rewrites path text without touching the disk.
 */
#include "toolkit/com.toolkit.depotra2/FileNameInfo.h"

#include <algorithm>

namespace Toolkit::Depotra2 {

std::optional<std::string> FileNameInfo::GetFileNameWithPrefix(std::string_view prefix) const {
    if (fileNames.empty()) return std::string();
    // The match is case-sensitive and list order decides between several; an empty prefix takes
    // the first name.
    const auto found = std::find_if(fileNames.begin(), fileNames.end(),
                                    [prefix](const std::string& name) { return name.starts_with(prefix); });
    if (found == fileNames.end()) return std::nullopt;
    return *found;
}

std::string FileNameInfo::NormalizePathSeparator(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string FileNameInfo::RemoveExtension(std::string_view path) {
    // Without a "." rfind gives npos, which substr reads as everything; "a.tar.gz" gives "a.tar".
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace Toolkit::Depotra2
