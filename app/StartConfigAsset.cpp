/*
 * Builds the start-up configuration from JSON: the base class reads its own settings first, then
 * one adapter is made per service from the section under that service's name. RegisterFields
 * separately publishes the same four fields by name, as pointers to the common adapter type, so
 * that code holding only a name can reach an adapter without knowing its concrete class.
 */
#include "app/StartConfigAsset.h"

#include "services_sdk/Utils/QTXReflection.h"

namespace app {

namespace {
StandInSettings ReadSettings(const engine::JsonReader& reader, const char* key,
                             bool sendEventByDefault = true) {
    StandInSettings settings;
    settings.sendEventByDefault = sendEventByDefault;
    // An absent key is not an error: the settings keep their defaults and the caller still makes
    // the adapter.
    if (const engine::Json* value = reader.Find(key)) engine::JsonReader(*value, key).ReadValue(settings);
    return settings;
}
}  // namespace

void StartConfigAsset::FromJson(const engine::JsonReader& reader) {
    ConfigAsset::FromJson(reader);
    // The attribution service takes only the events listed for it.
    AppsFlyer =
        std::make_shared<StandInAnalyticsAdapter>("attribution", ReadSettings(reader, "AppsFlyer", false));
    FirebaseAnalytics =
        std::make_shared<StandInAnalyticsAdapter>("analytics", ReadSettings(reader, "FirebaseAnalytics"));
    FirebaseRemoteConfig = std::make_shared<StandInRemoteConfigAdapter>(
        "remote configuration", ReadSettings(reader, "FirebaseRemoteConfig"));
    IronSource = std::make_shared<StandInAdAdapter>("ad mediation", ReadSettings(reader, "IronSource"));
}

void StartConfigAsset::RegisterFields() {
    using QTX::Adapter2;
    using QTX::QTXReflection;
    // The getter takes the asset as a parameter, so registering needs no instance. The pointer it
    // returns shares ownership with the field, and is null until FromJson has run on that asset.
    QTXReflection::RegisterField<StartConfigAsset, std::shared_ptr<Adapter2>>(
        "AppsFlyer",
        [](const StartConfigAsset& asset) { return std::shared_ptr<Adapter2>(asset.AppsFlyer); });
    QTXReflection::RegisterField<StartConfigAsset, std::shared_ptr<Adapter2>>(
        "FirebaseAnalytics",
        [](const StartConfigAsset& asset) { return std::shared_ptr<Adapter2>(asset.FirebaseAnalytics); });
    QTXReflection::RegisterField<StartConfigAsset, std::shared_ptr<Adapter2>>(
        "FirebaseRemoteConfig",
        [](const StartConfigAsset& asset) { return std::shared_ptr<Adapter2>(asset.FirebaseRemoteConfig); });
    QTXReflection::RegisterField<StartConfigAsset, std::shared_ptr<Adapter2>>(
        "IronSource",
        [](const StartConfigAsset& asset) { return std::shared_ptr<Adapter2>(asset.IronSource); });
}

}  // namespace app
