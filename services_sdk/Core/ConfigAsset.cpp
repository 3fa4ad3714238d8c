/*
 * Fills the configuration structures from JSON, with each key spelled like its member, so a key
 * changed here no longer matches assets already written.
 */
#include "services_sdk/Core/ConfigAsset.h"

namespace QTX {

void SDKConfig::FromJson(const engine::JsonReader& reader) {
    reader.Read("logLevel", logLevel);
    reader.Read("internetCheckUrl", internetCheckUrl);
    reader.Read("timeApiUrl", timeApiUrl);
    reader.Read("timePageUrl", timePageUrl);
    reader.Read("geoLocationUrl", geoLocationUrl);
}

void InitOrder::FromJson(const engine::JsonReader& reader) {
    reader.Read("id", id);
    reader.Read("order", order);
}

// Covers only the fields declared in ConfigAsset; the adapter fields that a game's subclass adds
// are not read here.
void ConfigAsset::FromJson(const engine::JsonReader& reader) {
    reader.Read("ad", ad);
    reader.Read("simpleOrder", simpleOrder);
    reader.Read("initOrder", initOrder);
    // The common settings sit one level down, under their own key.
    reader.Read("common", common);
    reader.Read("remoteConfig", remoteConfig);
    reader.Read("enableAudioModule", enableAudioModule);
    reader.Read("autoGetConsent", autoGetConsent);
    reader.Read("fpsConfig", fpsConfig);
    reader.Read("enableGeoLocation", enableGeoLocation);
    reader.Read("enableServerTime", enableServerTime);
    reader.Read("analytics", analytics);
}

}  // namespace QTX
