#pragma once

#include <optional>
#include <string>

namespace QTX {

// The outcome of one country lookup: a country code, or an error message.
struct GeoLocationData {
    std::optional<std::string> countryCode;
    std::optional<std::string> errorMessage;

    GeoLocationData(std::optional<std::string> code, std::optional<std::string> message)
        : countryCode(std::move(code)), errorMessage(std::move(message)) {}

    static GeoLocationData WithErrorMessage(std::string message) {
        return {std::nullopt, std::move(message)};
    }
};

}  // namespace QTX
