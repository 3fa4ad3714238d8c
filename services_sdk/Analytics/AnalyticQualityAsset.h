#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Analytics/EventQuality.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// Declarations of what each event carries, compared with every event sent. Findings are only logged.
class AnalyticQualityAsset : public engine::Asset {
public:
    std::vector<EventQuality> lstEvent;

    // The declarations by name, built on first use; a repeated name warns once and the first stays.
    const std::unordered_map<std::string, EventQuality>& DictEvent() const;
    void CheckEventQuality(const std::string& eventName, const QTXDictionary& parameters) const;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("lstEvent", lstEvent);
        _dictEvent.reset();
    }

private:
    mutable std::optional<std::unordered_map<std::string, EventQuality>> _dictEvent;
};

}  // namespace QTX
