#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/OutsideService.h"
#include "platform/Services/ServiceAnswer.h"

namespace engine {

// The stand-in of the outside attribution SDK: initialised with a developer key and a receiver of its
// conversion-data callbacks, a debug switch, its own device id, the customer user id, additional data,
// start, in-app events with text values, and ad revenue. Every call is recorded in order; after start the
// conversion data arrive (or fail) as the settings say.
class AttributionService final : public OutsideService {
public:
    // Text keys and values in the order they were given.
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    enum class Conversion { DataReceived, DataFailed, AppOpenAttribution, AppOpenAttributionFailed };
    using ConversionListener = std::function<void(Conversion kind, const std::string& text)>;

    struct Settings {
        // The SDK's device id.
        std::string attributionId = "1718000000000-4242424242424242424";
        // When the conversion data arrive after start; one that does not succeed reports its failure.
        ServiceAnswer conversionData;
        std::string conversionDataText = R"({"af_status":"Organic","is_first_launch":"true"})";
        std::string conversionFailure = "no conversion data for this install";
        // An in-app event the SDK refuses: sending it throws std::invalid_argument. None when empty.
        std::string rejectedEvent;

        void FromJson(const JsonReader& reader);
    };

    struct InAppEvent {
        std::string name;
        TextMap values;

        bool operator==(const InAppEvent&) const = default;
    };

    struct AdRevenue {
        std::string monetizationNetwork;
        int32_t mediationNetwork = 0;
        std::string currency;
        double revenue = 0;
        TextMap additionalParameters;
    };

    AttributionService();
    explicit AttributionService(Settings settings);
    ~AttributionService() override;

    void Configure(Settings settings);

    void InitSDK(const std::string& devKey, ConversionListener listener);
    void SetIsDebug(bool isDebug);
    std::string GetAppsFlyerId();
    void SetCustomerUserId(const std::string& userId);
    void SetAdditionalData(const TextMap& data);
    void StartSDK();
    void SendEvent(const std::string& name, const TextMap& values);
    void LogAdRevenue(const AdRevenue& revenue);

    // What it has received.
    std::vector<InAppEvent> events() const;
    std::vector<AdRevenue> adRevenues() const;
    bool isStarted() const;

    // "{"k":"v",...}" in the map's order.
    static std::string TextMapJson(const TextMap& values);

private:
    mutable std::mutex _stateMutex;
    Settings _settings;
    ConversionListener _listener;
    bool _started = false;
    std::vector<InAppEvent> _events;
    std::vector<AdRevenue> _adRevenues;
};

}  // namespace engine
