#pragma once

#include <cstdint>

#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Ad/AdCapping.h"

namespace QTX {

// The "ad" section of the SDK configuration asset.
struct AdModuleConfig {
    // -1 waits for ever.
    int32_t adLoadTimeoutInSecs = 30;
    // 0 fails at once; -1 waits for ever.
    int32_t adShowTimeoutInSecs = 5;
    bool checkInternet = true;
    bool enableInterstitial = true;
    bool enableRewarded = true;
    bool enableBanner = true;
    AdCapping interstitialCapping;
    // iOS only: silence and freeze the game while a full-screen ad covers it.
    bool autoMute = true;
    bool autoTimeScale = true;
    bool preloadBanner = false;
    // Read only by the game's editor engines.
    float rewardAdShowSuccessRate = 1;
    // Focused real time the watchdog grants after the application regains focus.
    float adCallBackTimeOut = 5;

    void FromJson(const engine::JsonReader& reader);
    bool operator==(const AdModuleConfig&) const = default;
};

}  // namespace QTX
