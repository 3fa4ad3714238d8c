/*
 * Looks up an event's declaration by name and has it validate the parameters sent. The lookup
 * table is built from lstEvent on first use and then reused.
 */
#include "services_sdk/Analytics/AnalyticQualityAsset.h"

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

const std::unordered_map<std::string, EventQuality>& AnalyticQualityAsset::DictEvent() const {
    if (_dictEvent) return *_dictEvent;
    auto& index = _dictEvent.emplace();
    // The table holds copies, so later edits to lstEvent go unseen until FromJson resets it.
    for (const auto& event : lstEvent) {
        if (!index.emplace(event.eventName, event).second)
            QTXDebug::LogWarningOnce("Duplicate event: " + event.eventName);
    }
    return index;
}

void AnalyticQualityAsset::CheckEventQuality(const std::string& eventName,
                                             const QTXDictionary& parameters) const {
    const auto& index = DictEvent();
    const auto found = index.find(eventName);
    // Without a declaration there is nothing to compare, so the parameters stay unchecked.
    if (found == index.end()) {
        QTXDebug::LogWarningOnce("Event not found in AnalyticQuality: " + eventName);
        return;
    }
    found->second.ValidateParams(eventName, parameters);
}

}  // namespace QTX
