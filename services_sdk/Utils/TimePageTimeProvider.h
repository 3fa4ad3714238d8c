#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services_sdk/Utils/BaseServerTimeProvider.h"

namespace QTX {

// A web page that carries the server's clock as a hidden field: id="serverTimeStamp" value="<Unix ms>".
class TimePageTimeProvider final : public BaseServerTimeProvider {
public:
    static constexpr std::string_view kPath = "/current_time_in_LA.aspx";
    static constexpr std::string_view kMarker = "id=\"serverTimeStamp\" value=\"";

    std::string GetURL() const override;
    ServerTimeData ParseResponse(const std::string& text) const override;

    // The digits after the marker, up to a double quote or full stop, as Unix milliseconds.
    static std::optional<engine::DateTime> ParseTimeStamp(std::string_view page);
};

}  // namespace QTX
