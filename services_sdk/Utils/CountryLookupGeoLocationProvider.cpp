#include "services_sdk/Utils/CountryLookupGeoLocationProvider.h"

#include <stdexcept>

#include "platform/Net/WebRequest.h"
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
        const auto found = root.is_object() ? root.find("country") : root.end();
        if (found == root.end() || found->is_null()) return {std::nullopt, std::nullopt};
        if (!found->is_string()) throw std::invalid_argument("\"country\" is not a text");
        return {found->get<std::string>(), std::nullopt};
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
