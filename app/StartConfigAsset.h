#pragma once

#include <memory>
#include <string>

#include "app/StandInAdapters.h"
#include "services_sdk/Core/ConfigAsset.h"

namespace app {

// The host's "KelQTXConfig": the SDK's settings plus one field per adapter, named like the adapter's id.
class StartConfigAsset final : public QTX::ConfigAsset {
public:
    std::shared_ptr<StandInAnalyticsAdapter> AppsFlyer;
    std::shared_ptr<StandInAnalyticsAdapter> FirebaseAnalytics;
    std::shared_ptr<StandInRemoteConfigAdapter> FirebaseRemoteConfig;
    std::shared_ptr<StandInAdAdapter> IronSource;

    // Throws for settings it cannot use (an unknown completion name).
    void FromJson(const engine::JsonReader& reader);

    // Makes the adapter fields findable by name (once per process).
    static void RegisterFields();
};

}  // namespace app
