/*
 * Counts show calls and their results, and answers whether a new show comes too soon after the
 * last success. CountCall is for the start of a show and CountResult for its end; both take the
 * time from the caller, while IsCapped reads the clock itself. The totals outlive a run through
 * the JSON pair.
 */
#include "services_sdk/Ad/AdStat.h"

#include <cmath>

#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/Utils/StoredCounter.h"

namespace QTX {

// With a loaded successTotal of 3 and no success yet, lastSuccessTime is 0, so a cappingTime of 30
// also caps the first 30 seconds of a run.
bool KelQTX::AdStat::IsCapped(float cappingTime) const {
    return successTotal > 0 && QTXUtils::RealtimeNow() - lastSuccessTime < cappingTime;
}

void KelQTX::AdStat::CountCall(double now) {
    // Must come before the next line, which overwrites the older time.
    prevCallTime = currentCallTime;
    currentCallTime = static_cast<float>(now);
    callCount = StoredCounter::Next(callCount, "[Ad] call count");
}

void KelQTX::AdStat::CountResult(bool succeeded, double now) {
    if (!succeeded) {
        failed = StoredCounter::Next(failed, "[Ad] failed count");
        failedTotal = StoredCounter::Next(failedTotal, "[Ad] failed total");
        return;
    }
    success = StoredCounter::Next(success, "[Ad] success count");
    successTotal = StoredCounter::Next(successTotal, "[Ad] success total");
    lastSuccessTime = static_cast<float>(std::floor(now));
}

void KelQTX::AdStat::FromJson(const engine::JsonReader& reader) {
    reader.Read("successTotal", successTotal);
    reader.Read("failedTotal", failedTotal);
    // Loaded totals go through the counter check before anything counts on from them.
    successTotal = StoredCounter::Checked(successTotal, "[Ad] success total");
    failedTotal = StoredCounter::Checked(failedTotal, "[Ad] failed total");
}

void KelQTX::AdStat::ToJson(engine::JsonWriter& writer) const {
    writer.Write("successTotal", successTotal);
    writer.Write("failedTotal", failedTotal);
}

}  // namespace QTX
