#include "services_sdk/Utils/QTXFileUtils.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/App/Application.h"
#include "platform/Storage/AtomicFile.h"
#include "platform/Text/Unicode.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace fs = std::filesystem;

namespace QTX {

namespace {

// Lives for the whole process, never destroyed, so a worker still sleeping at exit touches nothing freed.
struct Store {
    std::mutex pendingMutex;
    std::unordered_map<std::string, std::string> pendingWrites;
    std::vector<std::pair<std::string, std::string>> itemsToWrite = [] {
        std::vector<std::pair<std::string, std::string>> items;
        items.reserve(8);
        return items;
    }();
    std::recursive_mutex fileLock;
    std::atomic<int32_t> isProcessing{0};
    std::atomic<int32_t> passes{0};
    std::mutex pathMutex;
    std::string basePath;
    std::mutex waitMutex;
    std::function<void()> passWait;
};

Store& store() {
    static Store* instance = new Store();
    return *instance;
}

void DropPending(std::string_view name) {
    auto& s = store();
    std::lock_guard lock(s.pendingMutex);
    s.pendingWrites.erase(std::string(name));
}

bool PendingEmpty() {
    auto& s = store();
    std::lock_guard lock(s.pendingMutex);
    return s.pendingWrites.empty();
}

void WaitBeforePass() {
    auto& s = store();
    std::function<void()> wait;
    {
        std::lock_guard lock(s.waitMutex);
        wait = s.passWait;
    }
    if (wait) {
        wait();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(QTXFileUtils::kPassWaitMilliseconds));
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) throw std::runtime_error("cannot read " + path.string());
    return text.str();
}

void AppendText(std::string_view fileName, const std::string& text) {
    const auto path = QTXFileUtils::GetPath(fileName);
    if (!path) return;
    try {
        std::lock_guard lock(store().fileLock);
        std::ofstream stream(*path, std::ios::binary | std::ios::app);
        if (!stream) throw std::runtime_error("cannot open the file for appending");
        stream << text;
        stream.flush();
        if (!stream) throw std::runtime_error("cannot append to the file");
    } catch (...) {
        QTXDebug::LogWarningOnce(*path + "\n" + QTXUtils::ExceptionText(std::current_exception()));
    }
}

}  // namespace

std::string QTXFileUtils::basePath() {
    auto& s = store();
    std::lock_guard lock(s.pathMutex);
    if (!s.basePath.empty()) return s.basePath;
    const fs::path persistent = engine::Application::persistentDataPath();
    const fs::path folder =
        engine::Application::isEditor() ? fs::current_path() / "Library" / "KelQTX" : persistent / "KelQTX";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        QTXDebug::LogError("[QTXFileUtils] Failed to create directory: " + error.message());
        s.basePath = persistent.string();
    } else {
        s.basePath = folder.string();
    }
    return s.basePath;
}

std::optional<std::string> QTXFileUtils::GetPath(std::string_view fileName) {
    if (fileName.empty()) return std::nullopt;
    const fs::path name = fs::path(std::string(fileName)).filename();
    if (name.empty()) return std::nullopt;
    return (fs::path(basePath()) / name).string();
}

bool QTXFileUtils::Exist(std::string_view fileName) {
    const auto path = GetPath(fileName);
    if (!path) return false;
    std::lock_guard lock(store().fileLock);
    std::error_code error;
    return fs::is_regular_file(*path, error);
}

int32_t QTXFileUtils::writePendingCount() {
    auto& s = store();
    std::lock_guard lock(s.pendingMutex);
    return static_cast<int32_t>(s.pendingWrites.size());
}

bool QTXFileUtils::HasAnyWritePending() {
    return !PendingEmpty() || store().isProcessing.load() != 0;
}

bool QTXFileUtils::IsWritePending(std::string_view fileName) {
    if (fileName.empty()) return false;
    auto& s = store();
    std::lock_guard lock(s.pendingMutex);
    return s.pendingWrites.contains(std::string(fileName));
}

void QTXFileUtils::Save(const std::string& fileName, std::string content, bool immediately) {
    if (fileName.empty()) return;
    if (immediately) {
        DropPending(fileName);
        WriteFileDirectly(fileName, content);
        return;
    }
    {
        auto& s = store();
        std::lock_guard lock(s.pendingMutex);
        s.pendingWrites.insert_or_assign(fileName, std::move(content));
    }
    CheckSpawnThread();
}

void QTXFileUtils::WriteFileDirectly(std::string_view fileName, std::string_view content) {
    const auto path = GetPath(fileName);
    if (!path) return;
    std::lock_guard lock(store().fileLock);
    engine::AtomicFile::Write(*path, content);
}

void QTXFileUtils::CheckSpawnThread() {
    int32_t expected = 0;
    if (!store().isProcessing.compare_exchange_strong(expected, 1)) return;
    // Worked out here, on the saving thread, so the worker never asks the engine for folders.
    basePath();
    std::thread(&QTXFileUtils::ProcessWriteQueue).detach();
}

void QTXFileUtils::ProcessWriteQueue() {
    auto& s = store();
    while (!PendingEmpty()) {
        WaitBeforePass();
        std::lock_guard fileLock(s.fileLock);
        s.itemsToWrite.clear();
        {
            std::lock_guard lock(s.pendingMutex);
            for (auto& entry : s.pendingWrites)
                s.itemsToWrite.emplace_back(entry.first, std::move(entry.second));
            s.pendingWrites.clear();
        }
        size_t written = 0;
        try {
            for (; written < s.itemsToWrite.size(); ++written)
                WriteFileDirectly(s.itemsToWrite[written].first, s.itemsToWrite[written].second);
        } catch (const std::exception& failure) {
            QTXDebug::LogError(std::string("[QTXFileUtils] Write queue error: ") + failure.what());
        }
        ++s.passes;
        if (written == s.itemsToWrite.size()) continue;
        // What this pass could not write goes back, unless a newer save of the file has arrived since.
        {
            std::lock_guard lock(s.pendingMutex);
            for (size_t i = written; i < s.itemsToWrite.size(); ++i)
                s.pendingWrites.try_emplace(s.itemsToWrite[i].first, std::move(s.itemsToWrite[i].second));
        }
        break;
    }
    s.itemsToWrite.clear();
    s.isProcessing.exchange(0);
    if (!PendingEmpty()) CheckSpawnThread();
}

void QTXFileUtils::SaveAppend(std::string_view fileName, std::string_view content) {
    if (engine::Unicode::IsEmptyOrWhiteSpace(fileName)) {
        QTXDebug::LogWarningOnce("File name must not be null or empty");
        return;
    }
    if (engine::Unicode::IsEmptyOrWhiteSpace(content))
        QTXDebug::LogWarningOnce("Content for " + std::string(fileName) + " is empty");
    AppendText(fileName, std::string(content));
}

void QTXFileUtils::SaveAppend(std::string_view fileName, const std::vector<std::string>& lines) {
    if (engine::Unicode::IsEmptyOrWhiteSpace(fileName)) {
        QTXDebug::LogWarningOnce("File name must not be null or empty");
        return;
    }
    if (lines.empty()) QTXDebug::LogWarningOnce("Content for " + std::string(fileName) + " is empty");
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    AppendText(fileName, text);
}

std::string QTXFileUtils::Load(std::string_view fileName) {
    if (fileName.empty()) return {};
    {
        auto& s = store();
        std::lock_guard lock(s.pendingMutex);
        const auto found = s.pendingWrites.find(std::string(fileName));
        if (found != s.pendingWrites.end()) return found->second;
    }
    const auto path = GetPath(fileName);
    if (!path) return {};
    try {
        std::lock_guard lock(store().fileLock);
        if (!fs::is_regular_file(*path)) return {};
        return ReadWhole(*path);
    } catch (const std::exception& failure) {
        QTXDebug::LogError("[QTXFileUtils] Failed to read " + std::string(fileName) + ": " + failure.what());
        return {};
    }
}

engine::Task<std::optional<std::string>> QTXFileUtils::LoadFromStreamingAssets(std::string fileName) {
    if (fileName.empty()) co_return std::nullopt;
    const fs::path path = fs::path(engine::Application::streamingAssetsPath()) / fileName;
    try {
        std::lock_guard lock(store().fileLock);
        if (!fs::is_regular_file(path)) throw std::runtime_error("Could not find file " + path.string());
        co_return ReadWhole(path);
    } catch (const std::exception& failure) {
        QTXDebug::LogError(std::string("[QTXFileUtils] StreamingAssets load error: ") + failure.what());
    }
    co_return std::nullopt;
}

void QTXFileUtils::Delete(std::string_view fileName) {
    if (fileName.empty()) return;
    DropPending(fileName);
    const auto path = GetPath(fileName);
    if (!path) return;
    try {
        std::lock_guard lock(store().fileLock);
        if (fs::exists(*path)) fs::remove(*path);
    } catch (const std::exception& failure) {
        QTXDebug::LogError(std::string("[QTXFileUtils] Delete error: ") + failure.what());
    }
}

void QTXFileUtils::ClearCacheData() {
    {
        auto& s = store();
        std::lock_guard lock(s.pendingMutex);
        s.pendingWrites.clear();
    }
    const fs::path folder = basePath();
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    std::lock_guard lock(store().fileLock);
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::error_code removeError;
        fs::remove(entry.path(), removeError);
        if (removeError)
            QTXDebug::LogWarning("[QTXFileUtils] Failed to delete " + entry.path().string() + ": " +
                                 removeError.message());
    }
}

void QTXFileUtils::Shutdown() {
    auto& s = store();
    // Holding the lock also waits for a batch that a worker is writing.
    std::lock_guard fileLock(s.fileLock);
    for (;;) {
        std::pair<std::string, std::string> entry;
        {
            std::lock_guard lock(s.pendingMutex);
            if (s.pendingWrites.empty()) break;
            auto first = s.pendingWrites.begin();
            entry = {first->first, std::move(first->second)};
            s.pendingWrites.erase(first);
        }
        try {
            WriteFileDirectly(entry.first, entry.second);
        } catch (const std::exception& failure) {
            QTXDebug::LogError(std::string("[QTXFileUtils] Shutdown write error: ") + failure.what());
        }
    }
}

void QTXFileUtils::SetPassWait(std::function<void()> wait) {
    auto& s = store();
    std::lock_guard lock(s.waitMutex);
    s.passWait = std::move(wait);
}

int32_t QTXFileUtils::passCount() {
    return store().passes.load();
}

void QTXFileUtils::Reset() {
    auto& s = store();
    {
        std::lock_guard lock(s.pendingMutex);
        s.pendingWrites.clear();
    }
    while (s.isProcessing.load() != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard lock(s.pathMutex);
    s.basePath.clear();
    s.passes = 0;
}

void QTXFileUtils::LoadRecord(std::string_view className, const std::function<void(std::string_view)>& fill) {
    const std::string text = Load(className);
    if (text.empty()) return;
    try {
        fill(text);
    } catch (const std::exception& failure) {
        QTXDebug::LogError(std::string("[QTXFileUtils] JSON load error: ") + failure.what());
        KeepCorruptFile(className);
    }
}

void QTXFileUtils::SaveRecord(std::string_view className, const std::function<std::string()>& serialize,
                              bool immediately) {
    try {
        Save(std::string(className), serialize(), immediately);
    } catch (const std::exception& failure) {
        QTXDebug::LogError(std::string("[QTXFileUtils] JSON save error: ") + failure.what());
    }
}

void QTXFileUtils::KeepCorruptFile(std::string_view fileName) {
    const auto path = GetPath(fileName);
    if (!path) return;
    try {
        std::lock_guard lock(store().fileLock);
        if (!fs::is_regular_file(*path)) return;
        engine::AtomicFile::Write(*path + ".corrupt", ReadWhole(*path));
    } catch (const std::exception& failure) {
        QTXDebug::LogError("[QTXFileUtils] Failed to keep " + *path + ": " + failure.what());
    }
}

}  // namespace QTX
