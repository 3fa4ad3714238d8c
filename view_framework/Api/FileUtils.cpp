/*
 * Resolves plain file names to paths inside one data folder and does the file work on those paths.
 * An empty path stands for an invalid name and passes through the calls without touching the disk.
 * File errors are logged and turned into return values, so callers need not catch them.
 */
#include "view_framework/Api/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/App/Application.h"
#include "platform/Log/Debug.h"
#include "platform/Storage/AtomicFile.h"

namespace Keltonar::Vantrel {
namespace {

namespace fs = std::filesystem;

void LogFileError(const std::string& path, const std::string& reason) {
    engine::Debug::LogWarning(fmt::format("FileIO error at <{0}>\n{1}", path, reason));
}

struct BaseCache {
    // The folders the cached path was made from; a host that moves them gets a new base path.
    std::string persistent;
    bool editor = false;
    std::string path;
};

}  // namespace

// Finds the data folder, creating it if needed, and remembers it until the persistent path or the
// editor state changes.
std::string FileUtils::basePath() {
    static BaseCache cache;
    const std::string persistent = engine::Application::persistentDataPath();
    const bool editor = engine::Application::isEditor();
    if (!cache.path.empty() && cache.persistent == persistent && cache.editor == editor) return cache.path;

    std::error_code error;
    const fs::path folder =
        editor ? fs::current_path(error) / "Library" / FolderName : fs::path(persistent) / FolderName;
    std::string base = folder.string();
    if (!fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) {
            engine::Debug::LogError("[QTXFileUtils] Failed to create directory: " + error.message());
            // Without the subfolder, files go straight into the persistent folder, in the editor
            // too. This fallback is cached like a normal result, so creation is not retried on
            // each call.
            base = persistent;
        }
    }
    cache = {persistent, editor, base};
    return base;
}

// Drops any directory part: "a/b.json" becomes "b.json" in the data folder, while "a/" gives an
// empty path.
std::string FileUtils::GetPath(std::string_view fileName) {
    // Only a plain file name stays inside the folder: "..", "." and a trailing separator name none.
    const fs::path name = fs::path(fileName).filename();
    if (name.empty() || name == "." || name == "..") return {};
    return (fs::path(basePath()) / name).string();
}

bool FileUtils::Exists(const std::string& filePath) {
    if (filePath.empty()) return false;
    std::error_code error;
    const bool exists = fs::is_regular_file(filePath, error);
    // A missing file is an ordinary answer and is not logged; other errors are, and count as not
    // existing.
    if (error && error != std::errc::no_such_file_or_directory) {
        LogFileError(filePath, error.message());
        return false;
    }
    return exists;
}

// Missing, unreadable and empty files all give an empty string here; TryReadAllText reports an
// unreadable one separately.
std::string FileUtils::ReadAllText(const std::string& filePath) {
    std::string content;
    return TryReadAllText(filePath, content) ? content : std::string();
}

// Returns false when a file that exists cannot be read, which FileEntry uses to block saving. An
// empty path or a missing file returns true with empty content. The old content is cleared in each
// case.
bool FileUtils::TryReadAllText(const std::string& filePath, std::string& content) {
    content.clear();
    if (filePath.empty()) return true;
    std::error_code error;
    if (!fs::exists(filePath, error)) return true;
    // Binary mode keeps line endings as they are stored.
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        LogFileError(filePath, "the file cannot be opened for reading");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        LogFileError(filePath, "the file cannot be read");
        return false;
    }
    content = text.str();
    return true;
}

// Returns false for an empty path without a log line, and for a failed write with one.
bool FileUtils::WriteAllText(const std::string& filePath, std::string_view content) {
    if (filePath.empty()) return false;
    try {
        engine::AtomicFile::Write(filePath, content);
        return true;
    } catch (const std::exception& e) {
        LogFileError(filePath, e.what());
        return false;
    }
}

void FileUtils::Delete(const std::string& filePath) {
    if (filePath.empty()) return;
    std::error_code error;
    // Removing a file that does not exist sets no error, so a repeated delete stays silent.
    fs::remove(filePath, error);
    if (error) LogFileError(filePath, error.message());
}

}  // namespace Keltonar::Vantrel
