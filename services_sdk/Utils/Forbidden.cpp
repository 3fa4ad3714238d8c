#include "services_sdk/Utils/Forbidden.h"

#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAnalytics.h"

namespace QTX {

void Forbidden::LoadPresetConfig() {
    auto& analytics = KelQTX::Analytics::config();
    presetLogLevel = KelQTX::logLevel();
    presetShowAnalyticsLog = analytics.showAnalyticsLog;
    presetEnableEventStat = analytics.enableEventStat;
    KelQTX::setLogLevel(LogLevel::Warning);
    analytics.showAnalyticsLog = true;
    analytics.enableEventStat = true;
}

void Forbidden::ReloadConfig() {
    auto& analytics = KelQTX::Analytics::config();
    KelQTX::setLogLevel(presetLogLevel);
    analytics.showAnalyticsLog = presetShowAnalyticsLog;
    analytics.enableEventStat = presetEnableEventStat;
}

void Forbidden::DestroyAndReset() {
    KelQTX::DestroyAndReset();
}

void Forbidden::ClearAnalyticsData() {
    KelQTX::Analytics::ClearData();
}

}  // namespace QTX
