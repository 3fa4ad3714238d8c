/*
 * Routes questions about a format to one of two AdStat records and turns their float times into
 * whole seconds. GetStat makes the choice for the other queries, and the show context tells
 * whether a show of that format is in progress. Loading and saving pass both records on to
 * AdStat's own JSON methods.
 */
#include "services_sdk/Ad/AdsData.h"

#include "services_sdk/Ad/AdShowContext.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

KelQTX::AdStat& KelQTX::AdsData::GetStat(AdType type) {
    return type == AdType::Interstitial ? interstitial : reward;
}

const KelQTX::AdStat& KelQTX::AdsData::GetStat(AdType type) const {
    return type == AdType::Interstitial ? interstitial : reward;
}

int32_t KelQTX::AdsData::ShowCallCount(AdType type) const {
    return GetStat(type).callCount;
}

int32_t KelQTX::AdsData::TimeSinceLastShowCalled(AdType type) const {
    const AdStat& stat = GetStat(type);
    const auto context = Ads::context();
    if (context && context->adType == type) {
        // After one call prevCallTime is still 0, so the subtraction would give the time since
        // start-up.
        if (stat.callCount == 1) return 0;
        // Calls at 40 and 100 seconds leave 40 and 100 in the two fields, giving 60.
        return static_cast<int32_t>(stat.currentCallTime - stat.prevCallTime);
    }
    if (stat.callCount == 0) return 0;
    return static_cast<int32_t>(QTXUtils::RealtimeNow() - stat.prevCallTime);
}

int32_t KelQTX::AdsData::TimeSinceLastShowSuccess(AdType type) const {
    // The cast drops the fraction: a success stored as 12 and a clock at 15.9 give 3.
    return static_cast<int32_t>(QTXUtils::RealtimeNow() - GetStat(type).lastSuccessTime);
}

void KelQTX::AdsData::Save() const {
    QTXFileUtils::SaveJsonToFile(*this);
}

void KelQTX::AdsData::FromJson(const engine::JsonReader& reader) {
    reader.Read("interstitial", interstitial);
    reader.Read("reward", reward);
}

void KelQTX::AdsData::ToJson(engine::JsonWriter& writer) const {
    writer.Write("interstitial", interstitial);
    writer.Write("reward", reward);
}

}  // namespace QTX
