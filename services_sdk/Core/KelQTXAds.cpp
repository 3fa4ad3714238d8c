/*
 * Gives the game one entry point for interstitial, rewarded and banner ads and passes each request
 * to a single ad adapter. InitModule picks the adapter and StartModule begins loading, so a
 * full-screen request made before InitModule is refused, while a banner request is remembered. A
 * stored show context marks the one full-screen ad in progress, and Show refuses another until
 * ClearContext drops it. BeforeShow and AfterShow form a pair that silences and freezes the game
 * on iOS and then restores it. The timing and capping queries read the ad record loaded from file.
 */
#include "services_sdk/Core/KelQTXAds.h"

#include <algorithm>

#include "platform/App/Application.h"
#include "platform/Audio/AudioListener.h"
#include "platform/Loop/Time.h"
#include "platform/Math/Mathf.h"
#include "platform/Util/Format.h"
#include "services_sdk/Ad/AdLogic.h"
#include "services_sdk/Ad/AdShowContext.h"
#include "services_sdk/Ad/AdsData.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {

struct AdsState {
    std::shared_ptr<AdAdapter> adapter;
    std::optional<KelQTX::AdsData> localData;
    // Non-null while an interstitial or rewarded request is in progress; banners do not use it.
    std::shared_ptr<AdShowContext> context;
    // A negative value here or in savedTimeScale means that nothing is saved. Zero is never
    // stored, since BeforeShow saves positive values alone.
    float savedVolume = -1;
    float savedTimeScale = -1;
    // What the game asked for, not what the adapter confirmed: it can be true with no adapter.
    bool isBannerShowing = false;
};

AdsState& ads() {
    static AdsState state;
    return state;
}

void AddPermanentListener(const char* eventName, const QTXDispatcher::Listener& listener) {
    // No method here takes a listener off again; it stays until the dispatcher drops it, as
    // KelQTX::DestroyAndReset makes it do.
    KelQTX::dispatcher().AddListener(eventName, listener);
}

}  // namespace

void KelQTX::Ads::InitModule() {
    // More than one adapter is reported but not refused: the module goes on with the one
    // GetAdapter returns.
    if (Adapter2::GetAllAdapter<AdAdapter>().size() > 1)
        QTXDebug::LogError("Multiple AdAdapters is not supported!");
    ads().adapter = Adapter2::GetAdapter<AdAdapter>();
}

void KelQTX::Ads::StartModule() {
    auto& state = ads();
    if (!state.adapter) return;
    const auto& config = moduleConfig();
    if (config.enableInterstitial) state.adapter->interstitial().StartLoadAd();
    if (config.enableRewarded) state.adapter->rewardVideo().StartLoadAd();
    // Runs while an early banner request is still flagged, so PreloadBanner then steps back and
    // the real show below does the work.
    if (config.preloadBanner) PreloadBanner();
    // Replays a ShowBanner made before there was an adapter. The flag has to be lowered first,
    // because ShowBanner refuses while it is set.
    if (state.isBannerShowing) {
        state.isBannerShowing = false;
        ShowBanner();
    }
}

const std::shared_ptr<AdAdapter>& KelQTX::Ads::adapter() {
    return ads().adapter;
}

std::shared_ptr<AdShowContext> KelQTX::Ads::context() {
    return ads().context;
}

const AdModuleConfig& KelQTX::Ads::moduleConfig() {
    // Static, so the returned reference stays valid when there is no configuration.
    static const AdModuleConfig defaults;
    const auto config = KelQTX::Config();
    // Refers into the asset that the facade keeps alive. Read it afresh and do not store it, since
    // a reset releases the asset.
    return config ? config->ad : defaults;
}

KelQTX::AdsData& KelQTX::Ads::localData() {
    auto& data = ads().localData;
    // Read from file on first use; later calls answer from memory until Reset.
    if (!data) data = QTXFileUtils::LoadJsonFromFile<AdsData>();
    return *data;
}

AdLogic& KelQTX::Ads::Engine(AdType type) {
    // The adapter must not be null, which the callers here check first. Any type other than
    // VideoReward goes to the interstitial engine.
    return type == AdType::VideoReward ? ads().adapter->rewardVideo() : ads().adapter->interstitial();
}

// Returns null when there is no adapter or another full-screen ad is in progress. onAdResult is
// not called in either case, so the caller has to test the result.
std::shared_ptr<IAdCallback> KelQTX::Ads::Show(AdType type, const engine::Delegate<bool>& onAdResult,
                                               const std::string& placementName,
                                               std::shared_ptr<const QTXDictionary> userData) {
    auto& state = ads();
    if (!state.adapter) return nullptr;
    const double now = QTXUtils::RealtimeNow();
    if (state.context) {
        QTXDebug::LogWarning(
            engine::Format::String(
                "[AD] ShowRequest IGNORED as another ad is showing (elapsedTime: {0:n2}s):\n",
                now - state.context->showCallAt) +
            state.context->ToJsonText());
        return nullptr;
    }
    auto context =
        std::make_shared<AdShowContext>(type, placementName, std::move(userData), static_cast<float>(now));
    // StartShowAd takes no arguments, so the context is stored and given its callback before that
    // call.
    state.context = context;
    if (onAdResult) context->onAdResult.push_back(onAdResult);
    Engine(type).StartShowAd();
    // The local pointer keeps the context alive for the caller even if ClearContext has run in the
    // meantime.
    return context;
}

std::shared_ptr<IAdCallback> KelQTX::Ads::ShowInterstitial(const engine::Delegate<bool>& onAdResult,
                                                           const std::string& placementName,
                                                           std::shared_ptr<const QTXDictionary> userData) {
    return Show(AdType::Interstitial, onAdResult, placementName, std::move(userData));
}

std::shared_ptr<IAdCallback> KelQTX::Ads::ShowRewardedVideo(const engine::Delegate<bool>& onAdResult,
                                                            const std::string& placementName,
                                                            std::shared_ptr<const QTXDictionary> userData) {
    return Show(AdType::VideoReward, onAdResult, placementName, std::move(userData));
}

void KelQTX::Ads::ShowBanner() {
    auto& state = ads();
    const bool enabled = moduleConfig().enableBanner;
    if (!enabled) {
        QTXDebug::LogWarning("Banner not enabled! False");
        return;
    }
    if (state.isBannerShowing) {
        QTXDebug::LogWarning("Banner is showing!");
        return;
    }
    // Kept without an adapter: the module start replays it.
    state.isBannerShowing = true;
    if (!state.adapter) {
        QTXDebug::LogWarning("Adapter is null!");
        return;
    }
    // Raised just before the adapter call and not for a request that is merely remembered; such a
    // request raises it when StartModule replays it.
    KelQTX::dispatcher().Dispatch(KelQTX::Event::BANNER_SHOW);
    state.adapter->ShowBanner();
}

void KelQTX::Ads::HideBanner() {
    auto& state = ads();
    // Before an adapter exists, lowering the flag withdraws the remembered request, so StartModule
    // has nothing to replay.
    if (!moduleConfig().enableBanner || !state.isBannerShowing) return;
    state.isBannerShowing = false;
    if (state.adapter) state.adapter->HideBanner();
}

void KelQTX::Ads::PreloadBanner() {
    auto& state = ads();
    if (!moduleConfig().enableBanner) {
        QTXDebug::LogWarning("Banner not enabled! False");
        return;
    }
    if (!state.adapter) {
        QTXDebug::LogWarning("Adapter is null!");
        return;
    }
    if (state.isBannerShowing) {
        QTXDebug::LogWarning("Banner is showing!");
        return;
    }
    // Shown and hidden directly on the adapter, so the banner flag stays false and BANNER_SHOW is
    // not raised.
    state.adapter->ShowBanner();
    state.adapter->HideBanner();
}

void KelQTX::Ads::StopWaitForAd() {
    auto& state = ads();
    if (!state.adapter || !state.context) return;
    // The context's type picks the engine that is serving the request. This method does not drop
    // the context itself.
    Engine(state.context->adType).StopShowAd();
}

bool KelQTX::Ads::HasInterstitial() {
    return ads().adapter && ads().adapter->interstitial().hasAd();
}

bool KelQTX::Ads::HasRewardedVideo() {
    return ads().adapter && ads().adapter->rewardVideo().hasAd();
}

bool KelQTX::Ads::IsBannerShowing() {
    return ads().isBannerShowing;
}

bool KelQTX::Ads::IsAdShowing() {
    // True from the moment Show accepts a request, so it also covers the time spent waiting for an
    // ad.
    return ads().context != nullptr;
}

bool KelQTX::Ads::IsInterstitialShowing() {
    return ads().context && ads().context->adType == AdType::Interstitial;
}

bool KelQTX::Ads::IsRewardedVideoShowing() {
    return ads().context && ads().context->adType == AdType::VideoReward;
}

void KelQTX::Ads::SetUserId(const std::string& userId) {
    // Without an adapter the id is not kept, so it has to be given again after InitModule.
    if (ads().adapter) ads().adapter->SetUserId(userId);
}

void KelQTX::Ads::OnInter_Request(const engine::Delegate<>& callback) {
    AddPermanentListener(KelQTX::Event::INTER_REQUEST, callback);
}

void KelQTX::Ads::OnInter_ShowCalled(const engine::Delegate<>& callback) {
    AddPermanentListener(KelQTX::Event::INTER_SHOW_CALLED, callback);
}

void KelQTX::Ads::OnReward_ShowCalled(const engine::Delegate<>& callback) {
    AddPermanentListener(KelQTX::Event::REWARD_VIDEO_SHOW_CALLED, callback);
}

void KelQTX::Ads::OnInter_ShowReady(const engine::Delegate<>& callback) {
    AddPermanentListener(KelQTX::Event::INTER_SHOW_READY, callback);
}

void KelQTX::Ads::OnReward_ShowReady(const engine::Delegate<>& callback) {
    AddPermanentListener(KelQTX::Event::REWARD_VIDEO_SHOW_READY, callback);
}

void KelQTX::Ads::OnInter_ShowNotReady(const engine::Delegate<AdShowReadyStatus>& callback) {
    AddPermanentListener(KelQTX::Event::INTER_SHOW_NOT_READY, callback);
}

void KelQTX::Ads::OnReward_ShowNotReady(const engine::Delegate<AdShowReadyStatus>& callback) {
    AddPermanentListener(KelQTX::Event::REWARD_VIDEO_SHOW_NOT_READY, callback);
}

int32_t KelQTX::Ads::TimeSinceLastInterstitialShowCalled() {
    return localData().TimeSinceLastShowCalled(AdType::Interstitial);
}

int32_t KelQTX::Ads::TimeSinceLastVideoRewardShowCalled() {
    return localData().TimeSinceLastShowCalled(AdType::VideoReward);
}

int32_t KelQTX::Ads::InterstitialShowCalledInSession() {
    return localData().interstitial.callCount;
}

int32_t KelQTX::Ads::RewardVideoShowCalledInSession() {
    return localData().reward.callCount;
}

int32_t KelQTX::Ads::TimeSinceLastInterstitialSucceed() {
    return localData().TimeSinceLastShowSuccess(AdType::Interstitial);
}

int32_t KelQTX::Ads::TimeSinceLastVideoRewardSucceed() {
    return localData().TimeSinceLastShowSuccess(AdType::VideoReward);
}

int32_t KelQTX::Ads::TimeSinceLastAdSucceed() {
    // The more recent success is the smaller time: 40 seconds since an interstitial and 15 since a
    // rewarded video give 15.
    return std::min(TimeSinceLastInterstitialSucceed(), TimeSinceLastVideoRewardSucceed());
}

// One limit still running is enough to cap. An argument replaces its configured time, even when it
// is 0, but the app-open limit cannot be replaced: with sinceAppOpen at 30, a call at 12 seconds
// is capped whatever is passed.
bool KelQTX::Ads::IsCapped(std::optional<float> interstitialCappingTime,
                           std::optional<float> rewardedVideoCappingTime) {
    const AdCapping& capping = moduleConfig().interstitialCapping;
    const auto& data = localData();
    if (data.interstitial.IsCapped(interstitialCappingTime.value_or(capping.sinceLastInterstitial)))
        return true;
    if (data.reward.IsCapped(rewardedVideoCappingTime.value_or(capping.sinceLastVideoReward))) return true;
    return QTXUtils::RealtimeNow() < capping.sinceAppOpen;
}

void KelQTX::Ads::ClearContext() {
    ads().context.reset();
}

void KelQTX::Ads::BeforeShow() {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return;
    auto& state = ads();
    const auto& config = moduleConfig();
    const float volume = engine::AudioListener::volume();
    // A volume of 0.8 is saved and set to 0; a second call then reads 0 and leaves the saved 0.8
    // alone. A game that is already silent is not saved, so AfterShow does not turn its sound on.
    if (config.autoMute && volume > 0 && state.savedVolume < 0) {
        state.savedVolume = volume;
        engine::AudioListener::setVolume(0);
    }
    const float timeScale = engine::Time::timeScale();
    // A game already paused at scale 0 is likewise left out, so the end of the ad does not resume
    // it.
    if (config.autoTimeScale && timeScale > 0 && state.savedTimeScale < 0) {
        state.savedTimeScale = timeScale;
        engine::Time::setTimeScale(0);
    }
}

void KelQTX::Ads::AfterShow() {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return;
    auto& state = ads();
    const auto& config = moduleConfig();
    // Restores just while the volume is still about zero, so a volume the game set during the ad
    // is kept.
    if (config.autoMute && engine::Mathf::Approximately(engine::AudioListener::volume(), 0) &&
        state.savedVolume > 0) {
        engine::AudioListener::setVolume(state.savedVolume);
        // Marks the value as used, which lets the next BeforeShow save again.
        state.savedVolume = -1;
    }
    if (config.autoTimeScale && engine::Mathf::Approximately(engine::Time::timeScale(), 0) &&
        state.savedTimeScale > 0) {
        engine::Time::setTimeScale(state.savedTimeScale);
        state.savedTimeScale = -1;
    }
}

void KelQTX::Ads::Reset() {
    ads() = AdsState{};
    // Lives outside AdsState, so the assignment above does not restore it.
    allowAdRequest = true;
}

}  // namespace QTX
