#include "services_sdk/Ad/AdStat.h"

#include <cmath>

#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

bool KelQTX::AdStat::IsCapped(float cappingTime) const {
    return successTotal > 0 && QTXUtils::RealtimeNow() - lastSuccessTime < cappingTime;
}

void KelQTX::AdStat::CountCall(double now) {
    prevCallTime = currentCallTime;
    currentCallTime = static_cast<float>(now);
    ++callCount;
}

void KelQTX::AdStat::CountResult(bool succeeded, double now) {
    if (!succeeded) {
        ++failed;
        ++failedTotal;
        return;
    }
    ++success;
    ++successTotal;
    lastSuccessTime = static_cast<float>(std::floor(now));
}

void KelQTX::AdStat::FromJson(const engine::JsonReader& reader) {
    reader.Read("successTotal", successTotal);
    reader.Read("failedTotal", failedTotal);
}

void KelQTX::AdStat::ToJson(engine::JsonWriter& writer) const {
    writer.Write("successTotal", successTotal);
    writer.Write("failedTotal", failedTotal);
}

}  // namespace QTX
