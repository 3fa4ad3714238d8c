/*
 * Finds the user's country code, from the locally set value or through a provider that answers by
 * callback. Both GetCountryCode forms check the configuration first; the setters do not.
 */
#include "services_sdk/Utils/QTXGeoLocation.h"

#include <algorithm>
#include <cctype>

#include "platform/Text/Unicode.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/CountryLookupGeoLocationProvider.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

QTXGeoLocation::QTXGeoLocation() : provider(std::make_shared<CountryLookupGeoLocationProvider>()) {}

void QTXGeoLocation::ThrowIfDisabled() {
    // A missing configuration counts as switched off.
    const auto config = KelQTX::Config();
    QTXUtils::ThrowIf(!config || !config->enableGeoLocation,
                      "GeoLocation is disabled, Please enable it in the KelQTXConfig");
}

const std::optional<std::string>& QTXGeoLocation::GetCountryCode() const {
    ThrowIfDisabled();
    return localCountryCode;
}

void QTXGeoLocation::GetCountryCode(CountryCallback callback) {
    ThrowIfDisabled();
    // A blank local code counts as none here and leads to the provider, while the other overload
    // returns it as it is.
    if (localCountryCode && !engine::Unicode::IsEmptyOrWhiteSpace(*localCountryCode)) {
        QTXUtils::SafeInvoke(callback, localCountryCode);
        return;
    }
    if (!provider) {
        QTXUtils::SafeInvoke(callback, std::nullopt);
        return;
    }
    // The callback is captured by value because the answer may come after this call has returned.
    provider->FetchGeoLocation(
        [alive = std::weak_ptr<bool>(_alive), callback](const GeoLocationData& answer) {
            if (alive.expired()) return;
            std::optional<std::string> code = answer.countryCode;
            // std::toupper needs a value in the range of unsigned char, hence the parameter type;
            // "us" becomes "US".
            if (code)
                std::transform(code->begin(), code->end(), code->begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            QTXUtils::SafeInvoke(callback, code);
            // An error is logged in addition to the callback, which has already run, with no code
            // if the answer held none.
            if (answer.errorMessage) QTXDebug::Log(*answer.errorMessage);
        });
}

void QTXGeoLocation::SetGeoLocationProvider(std::shared_ptr<IGeoLocationProvider> value) {
    provider = std::move(value);
}

}  // namespace QTX
