#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Events/Delegate.h"
#include "services_sdk/Ad/AdModuleConfig.h"
#include "services_sdk/Ad/AdShowReadyStatus.h"
#include "services_sdk/Ad/AdType.h"
#include "services_sdk/Ad/IAdCallback.h"
#include "services_sdk/Core/AdAdapter.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

class AdLogic;
class AdShowContext;

// The game's entry to ads: full-screen shows through the adapter's engines (one show at a time), the
// banner, readiness, the ad events, the show counters and capping.
class KelQTX::Ads {
public:
    // While false the load loops issue no requests.
    static inline bool allowAdRequest = true;

    // Takes the first registered ad adapter (none is allowed).
    static void InitModule();
    // Starts the enabled load loops and replays a banner asked for before the start.
    static void StartModule();
    static const std::shared_ptr<AdAdapter>& adapter();
    // The show in progress, or none.
    static std::shared_ptr<AdShowContext> context();
    // The "ad" settings of the configuration asset (the defaults without one).
    static const AdModuleConfig& moduleConfig();
    // The show counters, loaded from "AdsData" on first use.
    static AdsData& localData();

    // Null without an adapter or while another show is in progress (that request never calls back).
    static std::shared_ptr<IAdCallback> ShowInterstitial(const engine::Delegate<bool>& onAdResult = {},
                                                         const std::string& placementName = {},
                                                         std::shared_ptr<const QTXDictionary> userData = {});
    static std::shared_ptr<IAdCallback> ShowRewardedVideo(const engine::Delegate<bool>& onAdResult = {},
                                                          const std::string& placementName = {},
                                                          std::shared_ptr<const QTXDictionary> userData = {});
    static void ShowBanner();
    static void HideBanner();
    static void PreloadBanner();
    static void StopWaitForAd();

    static bool HasInterstitial();
    static bool HasRewardedVideo();
    static bool IsBannerShowing();
    static bool IsAdShowing();
    static bool IsInterstitialShowing();
    static bool IsRewardedVideoShowing();
    static void SetUserId(const std::string& userId);

    static void OnInter_Request(const engine::Delegate<>& callback);
    static void OnInter_ShowCalled(const engine::Delegate<>& callback);
    static void OnReward_ShowCalled(const engine::Delegate<>& callback);
    static void OnInter_ShowReady(const engine::Delegate<>& callback);
    static void OnReward_ShowReady(const engine::Delegate<>& callback);
    static void OnInter_ShowNotReady(const engine::Delegate<AdShowReadyStatus>& callback);
    static void OnReward_ShowNotReady(const engine::Delegate<AdShowReadyStatus>& callback);

    // Whole seconds and counts of the show counters.
    static int32_t TimeSinceLastInterstitialShowCalled();
    static int32_t TimeSinceLastVideoRewardShowCalled();
    static int32_t InterstitialShowCalledInSession();
    static int32_t RewardVideoShowCalledInSession();
    static int32_t TimeSinceLastInterstitialSucceed();
    static int32_t TimeSinceLastVideoRewardSucceed();
    static int32_t TimeSinceLastAdSucceed();
    // A recent success of either format, or too little time since start-up; caps default to the config's.
    static bool IsCapped(std::optional<float> interstitialCappingTime = {},
                         std::optional<float> rewardedVideoCappingTime = {});

    // Forgets every static state (a fresh process in tests).
    static void Reset();

private:
    friend class AdLogic;

    static std::shared_ptr<IAdCallback> Show(AdType type, const engine::Delegate<bool>& onAdResult,
                                             const std::string& placementName,
                                             std::shared_ptr<const QTXDictionary> userData);
    // The rewarded engine for VideoReward, the interstitial engine for any other format.
    static AdLogic& Engine(AdType type);
    static void ClearContext();
    // On iOS the game is silenced and frozen while a full-screen ad covers it.
    static void BeforeShow();
    static void AfterShow();
};

}  // namespace QTX
