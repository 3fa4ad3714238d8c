#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Async/Task.h"
#include "services_sdk/Utils/IGeoLocationProvider.h"

namespace QTX {

// A JSON country lookup service answering {"country": "VN", ...}.
class CountryLookupGeoLocationProvider final : public IGeoLocationProvider {
public:
    static constexpr std::string_view kPath = "/";

    void FetchGeoLocation(std::function<void(const GeoLocationData&)> callback) override;

    static std::string GetURL();
    static GeoLocationData ParseResponse(const std::string& text);

private:
    static engine::Task<void> FetchRoutine(std::function<void(const GeoLocationData&)> callback);
};

}  // namespace QTX
