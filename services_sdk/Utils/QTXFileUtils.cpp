/*
 * Keeps small text files in one folder, with a map of the newest unsaved contents in front of the
 * disk. A deferred Save fills that map and starts a detached worker if none runs; the worker moves
 * the map into a batch, writes it through WriteFileDirectly and ends once the map is empty. All
 * state sits in one Store behind several mutexes. Where both are held, fileLock is taken before
 * pendingMutex, and pendingMutex covers only short map operations, so looking up pending text
 * never waits for the disk. Record loading adds two outcomes for bad files: moved aside, or held
 * against overwriting.
 */
#include "services_sdk/Utils/QTXFileUtils.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/App/Application.h"
#include "platform/Storage/AtomicFile.h"
#include "platform/Storage/FileAside.h"
#include "platform/Storage/FileText.h"
#include "platform/Text/Unicode.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace fs = std::filesystem;

namespace QTX {

namespace {

// Lives for the whole process, never destroyed, so a worker still sleeping at exit touches nothing freed.
struct Store {
    std::mutex pendingMutex;
    // Keyed by the name exactly as the caller passed it, not by the path GetPath makes of it, so a
    // lookup needs the same spelling as the save.
    std::unordered_map<std::string, std::string> pendingWrites;
    // The worker's current batch. It has no lock of its own because isProcessing lets only one
    // worker run at a time.
    std::vector<std::pair<std::string, std::string>> itemsToWrite = [] {
        std::vector<std::pair<std::string, std::string>> items;
        items.reserve(8);
        return items;
    }();
    // Recursive because ProcessWriteQueue and Shutdown hold it while WriteFileDirectly locks it
    // again on the same thread.
    std::recursive_mutex fileLock;
    // 1 from the moment CheckSpawnThread claims the worker's place until that worker has finished
    // its loop, else 0.
    std::atomic<int32_t> isProcessing{0};
    // Counts finished passes, including those that stopped at a failed write.
    std::atomic<int32_t> passes{0};
    std::mutex pathMutex;
    std::string basePath;
    std::mutex waitMutex;
    std::function<void()> passWait;
    // Files by path that exist but could not be read: never overwritten in this process.
    std::mutex outcomeMutex;
    std::set<std::string> held;
    // The reason of each file's last failed save, by file name; a later write that succeeds clears it.
    std::map<std::string, std::string> failedSaves;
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

// The function is copied out and called without the lock, so SetPassWait can be used while a pass
// is waiting; the new function then applies from the next pass.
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

bool IsHeld(const std::string& path) {
    auto& s = store();
    std::lock_guard lock(s.outcomeMutex);
    return s.held.contains(path);
}

// A null failure means the save succeeded. Entries go by the last path component, as in GetPath,
// so "a/b.json" and "b.json" share one entry.
void NoteSave(std::string_view fileName, const std::string* failure) {
    auto& s = store();
    const std::string name = fs::path(std::string(fileName)).filename().string();
    std::lock_guard lock(s.outcomeMutex);
    if (failure)
        s.failedSaves.insert_or_assign(name, *failure);
    else
        s.failedSaves.erase(name);
}

// Refuses a save of a file that could not be read; reported once per file.
bool RefuseHeld(std::string_view fileName) {
    const auto path = QTXFileUtils::GetPath(fileName);
    if (!path || !IsHeld(*path)) return false;
    const std::string reason = "it could not be read, so it is kept as it is";
    auto& s = store();
    bool first = false;
    {
        std::lock_guard lock(s.outcomeMutex);
        // Must be looked up before NoteSave below adds the entry, or every refusal would look like
        // a repeat and none would be logged.
        first = !s.failedSaves.contains(fs::path(*path).filename().string());
    }
    NoteSave(fileName, &reason);
    if (first) QTXDebug::LogError("[QTXFileUtils] Not saving " + std::string(fileName) + ": " + reason);
    return true;
}

// Works on the file itself, past the pending map and without a temporary file. A failure is noted
// and logged but does not reach the caller.
void AppendText(std::string_view fileName, const std::string& text) {
    const auto path = QTXFileUtils::GetPath(fileName);
    if (!path) return;
    try {
        std::lock_guard lock(store().fileLock);
        std::ofstream stream(*path, std::ios::binary | std::ios::app);
        if (!stream) throw std::runtime_error("cannot open the file for appending");
        stream << text;
        // The stream buffers its output, so a full disk may show only when it is flushed; the
        // check after this line turns that into a noted failure.
        stream.flush();
        if (!stream) throw std::runtime_error("cannot append to the file");
        NoteSave(fileName, nullptr);
    } catch (const std::exception& failure) {
        const std::string reason = failure.what();
        NoteSave(fileName, &reason);
        QTXDebug::LogWarningOnce(*path + "\n" + QTXUtils::ExceptionText(std::current_exception()));
    }
}

}  // namespace

// The first call works out the folder and cleans it; later calls return the stored path. The mutex
// is held throughout, so two threads cannot both do that work. If the folder cannot be created,
// the persistent data folder itself is used, and there the fixed-name clean-up is left out because
// its files need not be the SDK's.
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
        // Every file here is the SDK's, so a "<file>.tmp" beside its file is an older build's leftover.
        engine::AtomicFile::RemoveFixedNameLeftovers(s.basePath);
    }
    // Writers killed in the middle of a write leave their temporary files; no live writer owns them.
    engine::AtomicFile::RemoveStaleTemporaries(s.basePath);
    return s.basePath;
}

// Folders in the name are dropped: "a/b.json" becomes b.json in the SDK folder, while "a/" has no
// last component and gives nothing.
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
    // False for a folder of that name too, and the error_code form returns false instead of
    // throwing when the path cannot be examined.
    return fs::is_regular_file(*path, error);
}

int32_t QTXFileUtils::writePendingCount() {
    auto& s = store();
    std::lock_guard lock(s.pendingMutex);
    return static_cast<int32_t>(s.pendingWrites.size());
}

// The map alone is not enough: during a pass its entries have moved to the batch, and only
// isProcessing still tells that they are on their way to disk.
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
    if (RefuseHeld(fileName)) {
        // Contents remembered before the file was held go as well, since the worker could not
        // write them either.
        DropPending(fileName);
        return;
    }
    if (immediately) {
        // Dropped first, so the worker cannot later put an older deferred text over the one
        // written here.
        DropPending(fileName);
        WriteFileDirectly(fileName, content);
        return;
    }
    {
        auto& s = store();
        std::lock_guard lock(s.pendingMutex);
        // The newest text replaces an older one: three saves of one name during a single wait
        // leave one entry and cause one write.
        s.pendingWrites.insert_or_assign(fileName, std::move(content));
    }
    CheckSpawnThread();
}

// Throws for a held file, and notes a failed write before passing it on. The callers differ in
// what follows: an immediate Save lets it through, the worker ends its pass, and Shutdown logs it
// and goes on. A name without a last component is ignored.
void QTXFileUtils::WriteFileDirectly(std::string_view fileName, std::string_view content) {
    const auto path = GetPath(fileName);
    if (!path) return;
    if (IsHeld(*path))
        throw std::runtime_error(std::string(fileName) + " could not be read, so it is not overwritten");
    std::lock_guard lock(store().fileLock);
    try {
        engine::AtomicFile::Write(*path, content);
    } catch (const std::exception& failure) {
        const std::string reason = failure.what();
        NoteSave(fileName, &reason);
        throw;
    }
    NoteSave(fileName, nullptr);
}

// The exchange from 0 to 1 succeeds for one caller only; the others rely on the running worker to
// find their entries. An entry must therefore be in the map before this call, as a worker that
// finds the map empty ends at once.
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
        // Waits before taking fileLock, so reads and immediate saves can go on meanwhile. With the
        // default wait, a file saved at 0 ms and again at 300 ms is written once, at about 500 ms,
        // with the second text.
        WaitBeforePass();
        // Held from taking the batch to its last write. An immediate save made in between waits
        // here and so lands after the batch's older text.
        std::lock_guard fileLock(s.fileLock);
        s.itemsToWrite.clear();
        {
            std::lock_guard lock(s.pendingMutex);
            for (auto& entry : s.pendingWrites)
                s.itemsToWrite.emplace_back(entry.first, std::move(entry.second));
            s.pendingWrites.clear();
        }
        // Declared outside the try because the count is needed after a failure: if the third of
        // five items throws, it stays at 2, and the items at indexes 2 to 4 go back to the map.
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
        // Leaves the loop with entries pending again, so the check at the end starts a new worker,
        // which tries them after another wait.
        break;
    }
    // Emptied before the flag is released, because the next worker may start using the batch right
    // after that.
    s.itemsToWrite.clear();
    s.isProcessing.exchange(0);
    // A save made after the loop's last look at the map, but before the flag fell to 0, started no
    // worker of its own. This second look picks its entry up.
    if (!PendingEmpty()) CheckSpawnThread();
}

void QTXFileUtils::SaveAppend(std::string_view fileName, std::string_view content) {
    if (engine::Unicode::IsEmptyOrWhiteSpace(fileName)) {
        QTXDebug::LogWarningOnce("File name must not be null or empty");
        return;
    }
    // Blank content only causes a warning; it is still appended.
    if (engine::Unicode::IsEmptyOrWhiteSpace(content))
        QTXDebug::LogWarningOnce("Content for " + std::string(fileName) + " is empty");
    AppendText(fileName, std::string(content));
}

// Each line gets a line feed, the last one too: "a" and "b" append "a\nb\n". An empty list adds no
// text, but the file is still opened and so created if missing.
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
        // Entries already moved into a batch are no longer in the map. The worker keeps this lock
        // until its pass ends, so a read arriving then waits for those writes.
        std::lock_guard lock(store().fileLock);
        return engine::FileText::Read(*path);
    } catch (const engine::FileText::Error& failure) {
        if (failure.kind() == engine::FileText::Error::Kind::ReadFailed)
            QTXDebug::LogError("[QTXFileUtils] Failed to read " + std::string(fileName) + ": " +
                               failure.what());
        return {};
    }
}

// The name is joined whole to the streaming folder, so subfolders in it count, unlike in GetPath.
// It is taken by value to give the coroutine its own copy.
engine::Task<std::optional<std::string>> QTXFileUtils::LoadFromStreamingAssets(std::string fileName) {
    if (fileName.empty()) co_return std::nullopt;
    const fs::path path = fs::path(engine::Application::streamingAssetsPath()) / fileName;
    try {
        // There is no co_await under this lock, and none may be added: the coroutine could resume
        // on another thread, which must not release a mutex it does not own.
        std::lock_guard lock(store().fileLock);
        if (!fs::is_regular_file(path)) throw std::runtime_error("Could not find file " + path.string());
        co_return engine::FileText::Read(path);
    } catch (const std::exception& failure) {
        QTXDebug::LogError(std::string("[QTXFileUtils] StreamingAssets load error: ") + failure.what());
    }
    co_return std::nullopt;
}

void QTXFileUtils::Delete(std::string_view fileName) {
    if (fileName.empty()) return;
    // Goes first, since a pending entry left in the map would make the worker create the file
    // again.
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

// Pending contents go before the files, so no later pass brings them back. Only regular files
// directly in the folder are removed; subfolders stay, and a file that cannot be deleted is logged
// and passed over.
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
    // Takes one entry at a time and releases pendingMutex during the write, so entries added
    // meanwhile are written too. A failed entry is logged and not put back, which lets the loop
    // end.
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

// Emptying the map first lets a running worker leave its loop. The wait for it holds no mutex,
// because the worker needs them to finish. With the stored path cleared, the next basePath call
// works out and cleans the folder again.
void QTXFileUtils::Reset() {
    auto& s = store();
    {
        std::lock_guard lock(s.pendingMutex);
        s.pendingWrites.clear();
    }
    while (s.isProcessing.load() != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        std::lock_guard lock(s.outcomeMutex);
        s.held.clear();
        s.failedSaves.clear();
    }
    std::lock_guard lock(s.pathMutex);
    s.basePath.clear();
    s.passes = 0;
}

std::map<std::string, std::string> QTXFileUtils::failedSaves() {
    auto& s = store();
    std::lock_guard lock(s.outcomeMutex);
    // Returns a copy made under the lock, so the caller can walk through it while the worker notes
    // further results.
    return s.failedSaves;
}

// Takes the pending text, else the file's, and hands the parsed object to fill. A missing file
// leaves the record alone, a failed read holds the file, and any other read error or unusable
// content sets it aside.
void QTXFileUtils::LoadRecord(std::string_view className,
                              const std::function<void(const engine::Json&)>& fill) {
    const std::string name(className);
    std::optional<std::string> text;
    {
        auto& s = store();
        std::lock_guard lock(s.pendingMutex);
        if (const auto found = s.pendingWrites.find(name); found != s.pendingWrites.end())
            text = found->second;
    }
    const auto path = GetPath(className);
    if (!path) return;
    if (!text) {
        try {
            std::lock_guard lock(store().fileLock);
            text = engine::FileText::Read(*path);
        } catch (const engine::FileText::Error& failure) {
            using Kind = engine::FileText::Error::Kind;
            if (failure.kind() == Kind::Missing) return;
            if (failure.kind() == Kind::ReadFailed) {
                Hold(*path, "[QTXFileUtils] Failed to read " + name + ": " + failure.what());
                return;
            }
            SetAside(className, name + " " + failure.what());
            return;
        }
    }
    try {
        if (text->empty()) throw std::runtime_error(name + " is empty");
        const engine::Json document = engine::JsonSerializer::Parse(*text);
        // Text such as [1, 2] is valid JSON but has no named members to fill a record from, so it
        // counts as unusable.
        if (!document.is_object())
            throw std::runtime_error(name + " holds " + std::string(document.type_name()) +
                                     ", not an object");
        // An exception from fill ends in the catch below as well, so a document whose values do
        // not fit the record is also set aside.
        fill(document);
    } catch (const std::exception& failure) {
        const std::string reason = failure.what();
        // Keeps the name from appearing twice: the messages thrown above already start with it,
        // while one from the parser gets it put in front.
        SetAside(className, reason.starts_with(name) ? reason : name + ": " + reason);
    }
}

void QTXFileUtils::SaveRecord(std::string_view className, const std::function<std::string()>& serialize,
                              bool immediately) {
    try {
        // The record is turned into text before Save runs, so if that fails, the file and any
        // pending text stay as they were. Failures of an immediate write end in this catch too and
        // do not reach the caller.
        Save(std::string(className), serialize(), immediately);
    } catch (const std::exception& failure) {
        QTXDebug::LogError(std::string("[QTXFileUtils] JSON save error: ") + failure.what());
    }
}

void QTXFileUtils::Hold(const std::string& path, const std::string& message) {
    {
        auto& s = store();
        std::lock_guard lock(s.outcomeMutex);
        // Stored as the full path from GetPath, which is what IsHeld is asked about. Only Reset
        // takes entries out.
        s.held.insert(path);
    }
    QTXDebug::LogError(message + "; it is kept as it is and not overwritten in this run");
}

void QTXFileUtils::SetAside(std::string_view fileName, const std::string& reason) {
    const auto path = GetPath(fileName);
    if (!path) return;
    const std::string message = "[QTXFileUtils] JSON load error: " + reason;
    try {
        std::lock_guard lock(store().fileLock);
        const fs::path kept = engine::FileAside::Move(*path, ".corrupt");
        QTXDebug::LogError(message + "; it was kept as " + kept.filename().string() +
                           " and the record starts from its defaults");
    } catch (const std::exception& failure) {
        // With the file still under its own name, the next save would replace it, so it is held
        // instead.
        Hold(*path, message + "; it could not be set aside (" + failure.what() + ")");
    }
}

}  // namespace QTX
