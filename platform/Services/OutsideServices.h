#pragma once

#include <filesystem>
#include <memory>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/AdMediationService.h"
#include "platform/Services/AdQualityService.h"
#include "platform/Services/AnalyticsService.h"
#include "platform/Services/AttributionService.h"
#include "platform/Services/LiveOpsService.h"
#include "platform/Services/RemoteConfigService.h"

namespace engine {

// The outside SDKs the application is built with, as their static entry points: one stand-in of each,
// made on first use with default settings. Any thread.
class OutsideServices final {
public:
    // Each stand-in's settings, as the host's data gives them.
    struct Settings {
        AnalyticsService::Settings analytics;
        AttributionService::Settings attribution;
        RemoteConfigService::Settings remoteConfig;
        AdMediationService::Settings adMediation;
        LiveOpsService::Settings liveOps;

        void FromJson(const JsonReader& reader);
    };

    static std::shared_ptr<AnalyticsService> Analytics();
    static std::shared_ptr<AttributionService> Attribution();
    static std::shared_ptr<RemoteConfigService> RemoteConfig();
    static std::shared_ptr<AdMediationService> AdMediation();
    static std::shared_ptr<AdQualityService> AdQuality();
    static std::shared_ptr<LiveOpsService> LiveOps();

    static void Configure(const Settings& settings);
    // Each stand-in writes its record to "<name>.jsonl" in the folder from now on; false when a file
    // cannot be opened.
    static bool WriteRecordsTo(const std::filesystem::path& folder);

    // Fresh stand-ins with default settings (a new process, in tests). Holders of the old ones keep them.
    static void Reset();
};

}  // namespace engine
