#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services_sdk/Core/AnalyticsAdapter.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// The analytics queue: events may be queued from any thread and are handed to the analytics adapters on the
// main thread, once per frame from the module's start. Every event handed over is kept in the history.
class KelQTX::Analytics {
public:
    struct QueuedEvent {
        std::string name;
        QTXDictionary parameters;
        // When set, the event goes only to the adapter registered under this id.
        std::string onlyTo;
    };

    static void InitModule();
    static void StartModule();
    static void LogEvent(const std::string& eventName, QTXDictionary parameters = {},
                         std::string onlyTo = {});
    // Hands every queued event over now.
    static void Pump();

    static const std::vector<std::shared_ptr<AnalyticsAdapter>>& adapters();
    static std::vector<QueuedEvent> history();
    static void Reset();
};

}  // namespace QTX
