#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Serialization/JsonSerializer.h"

namespace QTX {

// The SDK's file store: small record files lying flat in one "KelQTX" folder. A deferred save only keeps the
// newest content of a file in memory; one background worker at a time writes the collected contents in
// passes, each after a short wait, so bursts of saves of one file collapse into one write. Reads see pending
// contents first. Every rewrite goes through a temporary file that is renamed over the old one, so a file is
// always either its old or its new whole content.
class QTXFileUtils {
public:
    static constexpr int32_t kPassWaitMilliseconds = 500;

    // The SDK folder, created if missing.
    static std::string basePath();
    // The SDK folder joined with the name's last component; nothing for an empty name.
    static std::optional<std::string> GetPath(std::string_view fileName);
    // Whether the file is on disk (pending contents are not consulted).
    static bool Exist(std::string_view fileName);

    static int32_t writePendingCount();
    static bool HasAnyWritePending();
    static bool IsWritePending(std::string_view fileName);

    // Deferred: remembered and written by the worker. Immediate: any pending content of the name is dropped
    // and the file is written now; a failure reaches the caller.
    static void Save(const std::string& fileName, std::string content, bool immediately = false);
    static void WriteFileDirectly(std::string_view fileName, std::string_view content);
    static void CheckSpawnThread();
    static void ProcessWriteQueue();

    static void SaveAppend(std::string_view fileName, std::string_view content);
    static void SaveAppend(std::string_view fileName, const std::vector<std::string>& lines);

    // The pending content, else the file's text; "" when missing, unnamed, not a file or unreadable (the last
    // logged).
    static std::string Load(std::string_view fileName);
    // A file shipped in the streaming data folder; nothing when missing or unreadable.
    static engine::Task<std::optional<std::string>> LoadFromStreamingAssets(std::string fileName);

    static void Delete(std::string_view fileName);
    static void ClearCacheData();
    // Writes every pending entry now on the calling thread; also waits for a batch being written.
    static void Shutdown();

    // Fills a record from the file named after its class; the record keeps the values it had when there is
    // none. A file that cannot be used (empty, not a JSON object, not a file at all: a folder, a link to
    // nothing) is reported and set aside as "<name>.corrupt" (or ".corrupt.1", ...), so the next save starts
    // afresh without destroying it. A file that exists but cannot be read is reported and kept: no save
    // overwrites it in this process.
    template <typename T>
    static T& LoadJsonFromFile(T& record) {
        // Read into a copy so that a document failing half-way leaves the record as it was.
        LoadRecord(T::kClassName, [&](const engine::Json& document) {
            T filled = record;
            engine::JsonReader(document).ReadValue(filled);
            record = std::move(filled);
        });
        return record;
    }
    template <typename T>
    static T LoadJsonFromFile() {
        T record{};
        LoadJsonFromFile(record);
        return record;
    }
    template <typename T>
    static void SaveJsonToFile(const T& record, bool immediately = false) {
        SaveRecord(
            T::kClassName, [&] { return engine::JsonSerializer::ToJson(record); }, immediately);
    }

    // Files whose last save failed (written, appended, or refused because the file could not be read), by
    // name, with the reason; a later save that succeeds takes a file off.
    static std::map<std::string, std::string> failedSaves();

    // Test seams: what a pass waits on before taking its batch (500 ms of sleep by default; empty restores
    // it), and the number of batches written so far.
    static void SetPassWait(std::function<void()> wait);
    static int32_t passCount();
    // Forgets the folder and every pending entry (a fresh process); a running worker is waited for first.
    static void Reset();

private:
    static void LoadRecord(std::string_view className, const std::function<void(const engine::Json&)>& fill);
    static void SaveRecord(std::string_view className, const std::function<std::string()>& serialize,
                           bool immediately);
    // Marks the file at path as never to be overwritten, logging message.
    static void Hold(const std::string& path, const std::string& message);
    static void SetAside(std::string_view fileName, const std::string& reason);
};

}  // namespace QTX
