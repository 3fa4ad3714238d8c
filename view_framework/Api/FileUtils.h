#pragma once

#include <string>
#include <string_view>

namespace Keltonar::Vantrel {

// The framework's data folder "VantrelSDK" and guarded file access in it. File-system failures are
// logged as "FileIO error at <path>\n<reason>" and never thrown. Main thread.
class FileUtils {
public:
    static constexpr const char* FolderName = "VantrelSDK";

    // The data folder, made when missing: under the persistent data folder on a device, under
    // "Library" in the working folder inside an editor.
    static std::string basePath();
    // basePath joined with the last part of fileName; "" when that part is empty, "." or "..".
    static std::string GetPath(std::string_view fileName);
    static bool Exists(const std::string& filePath);
    // "" for an empty path, a missing file or a failed read.
    static std::string ReadAllText(const std::string& filePath);
    // Like ReadAllText, but tells a failed read (false) from a missing file (true with "").
    static bool TryReadAllText(const std::string& filePath, std::string& content);
    // Replaces the file atomically (temporary file in the same folder, then rename): a failed write leaves
    // the old file as it was. False for an empty path or a failure.
    static bool WriteAllText(const std::string& filePath, std::string_view content);
    static void Delete(const std::string& filePath);
};

}  // namespace Keltonar::Vantrel
