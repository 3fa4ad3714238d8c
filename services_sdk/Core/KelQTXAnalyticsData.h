#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "services_sdk/Core/KelQTXAnalytics.h"

namespace QTX {

// The persisted counters: every funnel signature sent, the migration record and one counter per event
// name, in order of first use. The look-ups are built after loading.
class KelQTX::Analytics::AnalyticsData {
public:
    static constexpr const char* kClassName = "AnalyticsData";

    std::vector<std::string> funnelSignatures;
    MigrationLog migrationLog;
    std::vector<EventDetail> eventDetails;
    bool dirty = false;

    // Indexes the names in list order; a repeated name warns and its first entry stays indexed.
    void BuildCache();
    // Empties the signatures and the counters with their look-up, and starts a new migration record.
    void Clear();
    // Null for a name without a counter.
    EventDetail* Find(const std::string& eventName);
    const EventDetail* Find(const std::string& eventName) const;
    // Adds a counter; a name already indexed warns and adds nothing.
    EventDetail* AddEventDetail(EventDetail detail);
    bool HasSignature(const std::string& signature) const { return _signatures.contains(signature); }
    // False when the signature was there already.
    bool AddSignature(const std::string& signature);
    int32_t totalEventDetailCount() const { return static_cast<int32_t>(eventDetails.size()); }

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

private:
    bool _cacheBuilt = false;
    std::unordered_map<std::string, size_t> _index;
    std::unordered_set<std::string> _signatures;
};

}  // namespace QTX
