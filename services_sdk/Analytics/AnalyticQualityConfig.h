#pragma once

#include <memory>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Analytics/AnalyticQualityAsset.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// Whether and against which declarations sent events are checked.
struct AnalyticQualityConfig {
    bool enable = false;
    std::shared_ptr<AnalyticQualityAsset> qualityAsset;

    void CheckEventQuality(const std::string& eventName, const QTXDictionary& parameters) const {
        if (!enable || !qualityAsset) return;
        qualityAsset->CheckEventQuality(eventName, parameters);
    }

    // "qualityAsset" names the declarations' resource.
    void FromJson(const engine::JsonReader& reader);
};

}  // namespace QTX
