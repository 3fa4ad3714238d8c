#pragma once

#include <ctime>
#include <deque>
#include <mutex>
#include <string>

#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Utils/StringBuilder.h"

namespace QTX {

// The per-run statistics file: one tab-separated line per event sent, appended after each pump step.
class KelQTX::Analytics::SessionStat {
public:
    // Named after the local date and time of creation.
    SessionStat();

    const std::string& fileName() const { return _fileName; }
    // Any thread.
    void Queue(EventStat row);
    void DropWaitingRows();
    // Appends the waiting rows (and the header the first time) to the file, under the file store's lock.
    void Save();

    static std::string FileNameFor(const std::tm& localTime);

private:
    std::string _fileName;
    bool _isFirstSave = true;
    StringBuilder _contents{8192};
    std::mutex _mutex;
    std::deque<EventStat> _lastFrameEventStats;
};

}  // namespace QTX
