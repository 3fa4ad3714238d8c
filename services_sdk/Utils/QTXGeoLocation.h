#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services_sdk/Utils/IGeoLocationProvider.h"

namespace QTX {

// The user's country code: the one set from the user record, else asked of the lookup provider. Main
// thread only.
class QTXGeoLocation {
public:
    using CountryCallback = std::function<void(std::optional<std::string>)>;

    QTXGeoLocation();
    QTXGeoLocation(const QTXGeoLocation&) = delete;
    QTXGeoLocation& operator=(const QTXGeoLocation&) = delete;

    // Both throw QTXException while the service is switched off in the configuration.
    const std::optional<std::string>& GetCountryCode() const;
    // With no local code, asks the provider and hands over its answer in upper case (not stored here).
    void GetCountryCode(CountryCallback callback);
    void SetCountryCode(std::string code) { localCountryCode = std::move(code); }
    void SetGeoLocationProvider(std::shared_ptr<IGeoLocationProvider> value);

private:
    static void ThrowIfDisabled();

    std::shared_ptr<IGeoLocationProvider> provider;
    std::optional<std::string> localCountryCode;
    // Answers hold it weakly, so those arriving after destruction are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QTX
