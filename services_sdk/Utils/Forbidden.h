#pragma once

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

// Test support that resets the SDK within one process; nothing in the SDK calls it.
class Forbidden {
public:
    // What LoadPresetConfig found, for ReloadConfig.
    static inline LogLevel presetLogLevel = LogLevel::Warning;
    static inline bool presetShowAnalyticsLog = false;
    static inline bool presetEnableEventStat = false;

    // Remembers the configuration's log level and its analytics-log and event-statistics switches, then
    // sets the level to Warning and both switches on.
    static void LoadPresetConfig();
    // Puts the three remembered values back.
    static void ReloadConfig();
    // Destroys the facade and every other facade object, sets every registered adapter back to None,
    // forgets the configuration and the country lookup, empties the dispatcher, and leaves the facade in
    // None with start-up not allowed.
    static void DestroyAndReset();
    // Empties what analytics has counted and stored (funnels, counters, migration record), this run's
    // statistics not yet written and the queued events.
    static void ClearAnalyticsData();
};

}  // namespace QTX
