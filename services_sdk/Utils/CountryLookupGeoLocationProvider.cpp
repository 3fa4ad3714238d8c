#include "services_sdk/Utils/CountryLookupGeoLocationProvider.h"

#include <stdexcept>

#include "platform/Net/WebRequest.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonSerializer.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

std::string CountryLookupGeoLocationProvider::GetURL() {
    const auto config = KelQTX::Config();
    return (config ? config->common.geoLocationUrl : SDKConfig{}.geoLocationUrl) + std::string(kPath);
}

void CountryLookupGeoLocationProvider::FetchGeoLocation(
    std::function<void(const GeoLocationData&)> callback) {
    QTXUtils::StartCoroutine([callback = std::move(callback)] { return FetchRoutine(callback); });
}

GeoLocationData CountryLookupGeoLocationProvider::ParseResponse(const std::string& text) {
    try {
        const engine::Json root = engine::JsonSerializer::Parse(text);
        if (!root.is_object()) throw std::invalid_argument("the answer is not a JSON object");
        // A missing or null "country" is an answer without a code, not a failure.
        std::optional<std::string> country;
        engine::JsonReader(root).Read("country", country);
        return {std::move(country), std::nullopt};
    } catch (const std::exception& failure) {
        return GeoLocationData::WithErrorMessage(std::string("Error parsing location data: ") +
                                                 failure.what());
    }
}

engine::Task<void> CountryLookupGeoLocationProvider::FetchRoutine(
    std::function<void(const GeoLocationData&)> callback) {
    const auto request = engine::WebRequest::Get(GetURL());
    co_await request->SendWebRequest();
    if (!callback) co_return;
    if (request->result() != engine::WebRequest::Result::Success) {
        callback(GeoLocationData::WithErrorMessage("Error fetching location: " + request->error()));
        co_return;
    }
    callback(ParseResponse(request->text()));
}

}  // namespace QTX
