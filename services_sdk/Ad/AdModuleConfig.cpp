/*
 * Fills the module settings from JSON keys named like the fields, with the interstitial capping
 * read as one nested AdCapping.
 */
#include "services_sdk/Ad/AdModuleConfig.h"

#include <algorithm>

namespace QTX {

void AdModuleConfig::FromJson(const engine::JsonReader& reader) {
    reader.Read("adLoadTimeoutInSecs", adLoadTimeoutInSecs);
    reader.Read("adShowTimeoutInSecs", adShowTimeoutInSecs);
    reader.Read("checkInternet", checkInternet);
    reader.Read("enableInterstitial", enableInterstitial);
    reader.Read("enableRewarded", enableRewarded);
    reader.Read("enableBanner", enableBanner);
    reader.Read("interstitialCapping", interstitialCapping);
    reader.Read("autoMute", autoMute);
    reader.Read("autoTimeScale", autoTimeScale);
    reader.Read("preloadBanner", preloadBanner);
    // Only a value that was read is clamped: 1.7 becomes 1 and -0.2 becomes 0, while the default
    // of 1 is already in range.
    if (reader.Read("rewardAdShowSuccessRate", rewardAdShowSuccessRate))
        rewardAdShowSuccessRate = std::clamp(rewardAdShowSuccessRate, 0.0f, 1.0f);
    reader.Read("adCallBackTimeOut", adCallBackTimeOut);
}

}  // namespace QTX
