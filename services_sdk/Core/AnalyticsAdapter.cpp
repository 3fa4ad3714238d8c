/*
 * Chooses the filter by the adapter's default: NeverSend blocks names when events are sent by
 * default, otherwise only AlwaysSend names pass.
 */
#include "services_sdk/Core/AnalyticsAdapter.h"

#include <algorithm>

namespace QTX {

bool AnalyticsAdapter::IsForbidden(const std::string& eventName) {
    if (SendEventByDefault()) return std::ranges::find(NeverSend, eventName) != NeverSend.end();
    return std::ranges::find(AlwaysSend, eventName) == AlwaysSend.end();
}

}  // namespace QTX
