/*
 * Finds the server's clock in a web page by plain text search, without parsing the HTML.
 * ParseTimeStamp returns nullopt for a missing marker, a value that is not an integer or a time
 * out of range, and ParseResponse turns that into one error result.
 */
#include "services_sdk/Utils/TimePageTimeProvider.h"

#include <algorithm>
#include <stdexcept>

#include "platform/DateTime/TimeSpan.h"
#include "platform/Util/Parse.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX {

std::string TimePageTimeProvider::GetURL() const {
    const auto config = KelQTX::Config();
    return (config ? config->common.timePageUrl : SDKConfig{}.timePageUrl) + std::string(kPath);
}

std::optional<engine::DateTime> TimePageTimeProvider::ParseTimeStamp(std::string_view page) {
    const size_t marker = page.find(kMarker);
    if (marker == std::string_view::npos) return std::nullopt;
    std::string_view value = page.substr(marker + kMarker.size());
    // Without a closing quote or full stop the rest of the page is taken, and the number parser
    // decides. "1714566645123.4" is cut to 1714566645123.
    value = value.substr(0, std::min(value.find_first_of("\"."), value.size()));
    int64_t milliseconds = 0;
    if (value.empty() || !engine::Parse::TryParseInt64(value, milliseconds)) return std::nullopt;
    // This bound keeps the multiplication below from overflowing int64_t.
    constexpr int64_t kLimit = engine::DateTime::MaxTicks / engine::TimeSpan::TicksPerMillisecond;
    if (milliseconds > kLimit || milliseconds < -kLimit) return std::nullopt;
    try {
        return engine::DateTime::UnixEpoch().AddTicks(milliseconds * engine::TimeSpan::TicksPerMillisecond);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

ServerTimeData TimePageTimeProvider::ParseResponse(const std::string& text) const {
    if (const auto time = ParseTimeStamp(text)) return ServerTimeData(*time);
    return ServerTimeData(std::string("Error parsing time page data: no server time stamp in the page"));
}

}  // namespace QTX
