#pragma once

#include <memory>

#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "startup/Adapters/AppsFlyerAdapter.h"
#include "startup/Adapters/FirebaseAnalyticsAdapter.h"
#include "startup/Adapters/FirebaseRemoteConfigAdapter.h"
#include "startup/Adapters/IronSourceAdapter.h"

// The game's SDK configuration asset, the resource "KelQTXConfig": the SDK's settings plus one adapter object
// per outside service, each field named exactly like the adapter's id, which is how the SDK's registration
// finds it. An adapter the document leaves out keeps its defaults.
class KelQTXConfigAsset final : public QTX::ConfigAsset {
public:
    std::shared_ptr<AppsFlyerAdapter> AppsFlyer = std::make_shared<AppsFlyerAdapter>();
    std::shared_ptr<FirebaseAnalyticsAdapter> FirebaseAnalytics =
        std::make_shared<FirebaseAnalyticsAdapter>();
    std::shared_ptr<FirebaseRemoteConfigAdapter> FirebaseRemoteConfig =
        std::make_shared<FirebaseRemoteConfigAdapter>();
    std::shared_ptr<IronSourceAdapter> IronSource = std::make_shared<IronSourceAdapter>();

    void FromJson(const engine::JsonReader& reader);

    // Loads the resource as this asset (so the SDK, which asks for its base, gets it) and makes the adapter
    // fields findable by name; null when the resource is missing or broken.
    static std::shared_ptr<KelQTXConfigAsset> Load();
    static void RegisterFields();
};
