#pragma once

#include <functional>

#include "services_sdk/Utils/GeoLocationData.h"

namespace QTX {

// A source of the user's country. The callback is called once, later, on the main thread.
class IGeoLocationProvider {
public:
    virtual ~IGeoLocationProvider() = default;
    virtual void FetchGeoLocation(std::function<void(const GeoLocationData&)> callback) = 0;
};

}  // namespace QTX
