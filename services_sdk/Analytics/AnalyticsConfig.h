/*
 * Holds the analytics switches with their starting values and reads them from JSON, handing the
 * nested quality settings to their own reader.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Analytics/AnalyticQualityConfig.h"

namespace QTX {

// The analytics module's settings, the "analytics" member of the SDK's configuration asset.
struct AnalyticsConfig {
    bool showAnalyticsLog = false;
    // For parameter keys, true means AddParam reports a key that normalization would change but
    // keeps it; false means it stores the changed key.
    bool normalizeEventName = true;
    bool checkMigrationIntegrity = true;
    bool migrateAccumulatedCount = true;
    bool enableEventStat = false;
    bool autoFlushEventDetail = true;
    std::vector<std::string> immediatelyLoggedEvents{"ad_impression", "ad_impression_kel",
                                                     "fullads_impression", "videoads_impression"};
    // Its own enable flag starts as false, so events go unchecked until it is set and an asset is
    // loaded.
    AnalyticQualityConfig quality;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("showAnalyticsLog", showAnalyticsLog);
        reader.Read("normalizeEventName", normalizeEventName);
        reader.Read("checkMigrationIntegrity", checkMigrationIntegrity);
        reader.Read("migrateAccumulatedCount", migrateAccumulatedCount);
        reader.Read("enableEventStat", enableEventStat);
        reader.Read("autoFlushEventDetail", autoFlushEventDetail);
        reader.Read("immediatelyLoggedEvents", immediatelyLoggedEvents);
        reader.Read("quality", quality);
    }
};

}  // namespace QTX
