#pragma once

#include <cstdint>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "services_sdk/Ad/AdStat.h"
#include "services_sdk/Ad/AdType.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX {

// The per-format show counters, kept in the SDK file "AdsData" (only the lifetime totals).
class KelQTX::AdsData {
public:
    static constexpr const char* kClassName = "AdsData";

    AdStat interstitial;
    AdStat reward;

    // The rewarded counters for every format but Interstitial.
    AdStat& GetStat(AdType type);
    const AdStat& GetStat(AdType type) const;
    int32_t ShowCallCount(AdType type) const;
    // Whole seconds between the show in progress of this format and the call before it; 0 for the first call.
    int32_t TimeSinceLastShowCalled(AdType type) const;
    // Whole seconds since the last success of this run (since start-up without one).
    int32_t TimeSinceLastShowSuccess(AdType type) const;
    // A deferred write of the file store.
    void Save() const;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace QTX
