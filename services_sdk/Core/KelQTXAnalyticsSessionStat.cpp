/*
 * Collects rows for sent events under a mutex and appends them to a tab-separated file in batches.
 * Queue may run on other threads while Save takes the waiting batch and formats it.
 */
#include "services_sdk/Core/KelQTXAnalyticsSessionStat.h"

#include <array>
#include <chrono>

#include "services_sdk/Utils/QTXFileUtils.h"

namespace QTX {

namespace {
std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace

KelQTX::Analytics::SessionStat::SessionStat() : _fileName(FileNameFor(LocalNow())) {}

std::string KelQTX::Analytics::SessionStat::FileNameFor(const std::tm& localTime) {
    std::array<char, 32> stamp{};
    // The stamp takes 14 characters and fits the buffer. It resolves to seconds, so two instances
    // created within the same second share a file name.
    const size_t length = std::strftime(stamp.data(), stamp.size(), "_%y%m%d_%H%M%S", &localTime);
    return "SessionStat" + std::string(stamp.data(), length) + ".tsv";
}

void KelQTX::Analytics::SessionStat::Queue(EventStat row) {
    std::lock_guard lock(_mutex);
    _lastFrameEventStats.push_back(std::move(row));
}

void KelQTX::Analytics::SessionStat::DropWaitingRows() {
    std::lock_guard lock(_mutex);
    _lastFrameEventStats.clear();
}

void KelQTX::Analytics::SessionStat::Save() {
    std::deque<EventStat> rows;
    {
        std::lock_guard lock(_mutex);
        // Swapping keeps the lock short: formatting and writing happen outside it, and rows queued
        // meanwhile wait for the next Save.
        rows.swap(_lastFrameEventStats);
    }
    // The buffer and the first-save flag are not covered by the mutex, so calls to Save must not
    // overlap.
    _contents.Clear();
    if (_isFirstSave) {
        _isFirstSave = false;
        _contents.Append("EventName\tAdapters\tParameters").Append('\n');
    }
    for (const auto& row : rows) {
        _contents.Append(row.eventNameToSend).Append('\t');
        for (size_t i = 0; i < row.adapters.size(); ++i) {
            if (i > 0) _contents.Append(',');
            _contents.Append(row.adapters[i]);
        }
        _contents.Append('\t').Append(row.eventParamsInJSON).Append('\n');
    }
    QTXFileUtils::SaveAppend(_fileName, _contents.ToString());
}

}  // namespace QTX
