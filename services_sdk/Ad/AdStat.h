#pragma once

#include <cstdint>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX {

// Show counters of one full-screen format. Times are real time since start-up; only the two totals are kept
// in the file, the rest starts at 0 with every run.
class KelQTX::AdStat {
public:
    float prevCallTime = 0;
    float currentCallTime = 0;
    int32_t callCount = 0;
    float lastSuccessTime = 0;
    int32_t success = 0;
    int32_t failed = 0;
    int32_t successTotal = 0;
    int32_t failedTotal = 0;

    // A show of this format succeeded before and the last success of this run is less than cappingTime ago.
    bool IsCapped(float cappingTime) const;

    void CountCall(double now);
    void CountResult(bool succeeded, double now);

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace QTX
