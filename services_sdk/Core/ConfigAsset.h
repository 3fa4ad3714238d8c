#pragma once

#include <string>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Ad/AdModuleConfig.h"
#include "services_sdk/Analytics/AnalyticsConfig.h"
#include "services_sdk/Core/RemoteConfigConfig.h"
#include "services_sdk/Fps/FPSConfig.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

// The SDK's common settings.
struct SDKConfig {
    LogLevel logLevel = LogLevel::Warning;
    // Answers an empty 204 response when the device is really online.
    std::string internetCheckUrl = "https://connectivitycheck.gstatic.com/generate_204";
    // Base addresses of the server-time and country services; the services' own paths are appended.
    std::string timeApiUrl = "https://worldtimeapi.org";
    std::string timePageUrl = "https://www.worldtimeserver.com";
    std::string geoLocationUrl = "https://api.country.is";

    void FromJson(const engine::JsonReader& reader);
};

// Editor data that fills each adapter's own init order; not read at run time.
struct InitOrder {
    std::string id;
    int32_t order = 0;

    void FromJson(const engine::JsonReader& reader);
};

// The SDK's configuration asset, the packaged resource "KelQTXConfig". The game subclasses it with one field
// per adapter, named like the adapter's id and registered with QTXReflection so that Adapter2::Register
// finds it. The module settings of the ads, analytics, remote-configuration and frame-rate modules join it
// with those modules.
class ConfigAsset : public engine::Asset {
public:
    static constexpr const char* kResourceName = "KelQTXConfig";

    AdModuleConfig ad;
    bool simpleOrder = true;
    std::vector<InitOrder> initOrder;
    SDKConfig common;
    RemoteConfigConfig remoteConfig;
    bool enableAudioModule = true;
    bool autoGetConsent = true;
    FPSConfig fpsConfig;
    bool enableGeoLocation = false;
    bool enableServerTime = false;
    AnalyticsConfig analytics;

    void FromJson(const engine::JsonReader& reader);
};

}  // namespace QTX
