/*
 * Keeps the stored counters in plain lists for JSON and mirrors them in hash look-ups for fast
 * queries. Loading fills only the lists, so BuildCache has to run after FromJson and before Find
 * or the signature checks. Later additions go to list and look-up together, which keeps both in
 * step without another build.
 */
#include "services_sdk/Core/KelQTXAnalyticsData.h"

#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/StoredCounter.h"

namespace QTX {

void KelQTX::Analytics::EventDetail::FromJson(const engine::JsonReader& reader) {
    reader.Read("eventName", eventName);
    reader.Read("totalCount", totalCount);
    // The name must be read first, because the label for a warning about this count is built from
    // it.
    totalCount = StoredCounter::Checked(totalCount, CounterName(eventName));
}

std::string KelQTX::Analytics::EventDetail::CounterName(const std::string& eventName) {
    return "[Analytics] count of <" + eventName + ">";
}

void KelQTX::Analytics::EventDetail::ToJson(engine::JsonWriter& writer) const {
    writer.Write("eventName", eventName);
    writer.Write("totalCount", totalCount);
}

void KelQTX::Analytics::MigrationLog::FromJson(const engine::JsonReader& reader) {
    reader.Read("deviceId", deviceId);
    reader.Read("appVersion", appVersion);
    reader.Read("kelQTXVersion", kelQTXVersion);
    reader.Read("count", count);
    count = StoredCounter::Checked(count, "[Analytics] migration count");
}

void KelQTX::Analytics::MigrationLog::ToJson(engine::JsonWriter& writer) const {
    writer.Write("deviceId", deviceId);
    writer.Write("appVersion", appVersion);
    writer.Write("kelQTXVersion", kelQTXVersion);
    writer.Write("count", count);
}

void KelQTX::Analytics::AnalyticsData::BuildCache() {
    if (_cacheBuilt) QTXDebug::LogWarning("BuildCache should be called once!");
    _cacheBuilt = true;
    _index.clear();
    for (size_t i = 0; i < eventDetails.size(); ++i) {
        // For the names A, B, A the third emplace fails, so A keeps index 0. The repeated entry
        // stays in eventDetails and is written out again by ToJson.
        if (!_index.emplace(eventDetails[i].eventName, i).second)
            QTXDebug::LogWarning("Duplicated eventName <" + eventDetails[i].eventName +
                                 "> entry found in AnalyticData!");
    }
    _signatures = {funnelSignatures.begin(), funnelSignatures.end()};
}

// Lists and look-ups are emptied together, since an index left behind would point past the end of
// eventDetails. The dirty flag is left to the caller.
void KelQTX::Analytics::AnalyticsData::Clear() {
    funnelSignatures.clear();
    eventDetails.clear();
    _index.clear();
    _signatures.clear();
    migrationLog = MigrationLog{};
}

KelQTX::Analytics::EventDetail* KelQTX::Analytics::AnalyticsData::Find(const std::string& eventName) {
    const auto found = _index.find(eventName);
    // The pointer aims into the vector, so a later AddEventDetail may invalidate it. The index
    // holds positions, which survive reallocation.
    return found == _index.end() ? nullptr : &eventDetails[found->second];
}

const KelQTX::Analytics::EventDetail* KelQTX::Analytics::AnalyticsData::Find(
    const std::string& eventName) const {
    const auto found = _index.find(eventName);
    return found == _index.end() ? nullptr : &eventDetails[found->second];
}

KelQTX::Analytics::EventDetail* KelQTX::Analytics::AnalyticsData::AddEventDetail(EventDetail detail) {
    if (_index.contains(detail.eventName)) {
        QTXDebug::LogWarning("EventName <" + detail.eventName + "> existed!");
        return nullptr;
    }
    // Must precede the push_back: the size is still the new entry's position (3 when three
    // counters exist), and the name has not been moved away yet.
    _index.emplace(detail.eventName, eventDetails.size());
    eventDetails.push_back(std::move(detail));
    return &eventDetails.back();
}

bool KelQTX::Analytics::AnalyticsData::AddSignature(const std::string& signature) {
    // The set decides whether the signature is new, so the list receives it once and keeps the
    // order of first use.
    if (!_signatures.insert(signature).second) return false;
    funnelSignatures.push_back(signature);
    return true;
}

void KelQTX::Analytics::AnalyticsData::FromJson(const engine::JsonReader& reader) {
    reader.Read("funnelSignatures", funnelSignatures);
    reader.Read("migrationLog", migrationLog);
    reader.Read("eventDetails", eventDetails);
}

void KelQTX::Analytics::AnalyticsData::ToJson(engine::JsonWriter& writer) const {
    writer.Write("funnelSignatures", funnelSignatures);
    writer.Write("migrationLog", migrationLog);
    writer.Write("eventDetails", eventDetails);
}

}  // namespace QTX
