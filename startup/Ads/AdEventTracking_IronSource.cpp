/*
 * Translates ad activity into analytics events. AutoStart registers for the SDK's adapter
 * announcement; when the IronSource one arrives, OnAdapterReady hooks free functions to the SDK's
 * show events and to the adapter's mediation. Most of those functions send through LogAdEvent,
 * which adds the common keys, while the load-success and impression events carry RevenueParams and
 * go straight to analytics. Impressions with a revenue are also passed to the listeners of
 * _onAdImpression. The shared state is that listener event and the _hasInited flag.
 */
#include "startup/Ads/AdEventTracking_IronSource.h"

#include <optional>

#include "platform/Text/AsciiCase.h"
#include "platform/Util/SecretMask.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "startup/Adapters/IronSourceAdapter.h"

namespace Startup {

namespace {

using AdInfoPtr = engine::AdMediationService::AdInfoPtr;
using AdError = engine::AdMediationService::AdError;
using QTX::KelQTX;
using QTX::QTXDictionary;
using Tracking = AdEventTracking_IronSource;

constexpr const char* kAdImpression = GameSettings::GameEventTracking::AdsMon::AD_IMPRESSION;
constexpr const char* kAdImpressionKel = "ad_impression_kel";
constexpr const char* kInterImpression = "fullads_impression";
constexpr const char* kRewardImpression = "videoads_impression";
// The mediation parameter of LogAdEvent. RevenueParams sends "ironSource", with a capital S, as
// ad_platform, so the two texts differ for a case-sensitive reader.
constexpr const char* kMediation = "ironsource";

// A blank text leaves the key out altogether, unlike Nullable below, with which the key is set to
// an empty payload.
void AddText(QTXDictionary& params, const char* key, const std::string& value) {
    if (!GameSettings::GameEventTracking::IsBlank(value)) params.Set(key, value);
}

// A text the SDK may leave out: a missing one goes as none, which the pipeline drops.
engine::Payload Nullable(const std::optional<std::string>& text) {
    return text ? engine::Payload(*text) : engine::Payload();
}

// Straight to the attribution adapter, past the common keys; queued, not accumulated.
void LogAttributionEvent(const char* eventName) {
    KelQTX::Analytics::LogEvent(eventName).OnlyTo({KelQTX::AdapterID::AppsFlyer});
}

// A show call: the context's keys, the whole seconds since the format's previous call and the calls in this
// session.
void LogShowCalled(const char* event, QTXDictionary params, int32_t sinceLastCall, int32_t callsInSession) {
    params.Set("time_diff_last_fire", sinceLastCall);
    params.Set("count_in_session", callsInSession);
    Tracking::LogAdEvent(event, std::move(params));
}

void LogNotReady(const char* event, QTXDictionary params, QTX::AdShowReadyStatus status) {
    // Set without a blank check, so a status that GetReason has no name for still puts the key in,
    // with an empty text.
    params.Set("reason", Tracking::GetReason(status));
    Tracking::LogAdEvent(event, std::move(params));
}

// Interstitials: the SDK's dispatcher events, then the mediation's.

void OnInterRequest() {
    Tracking::LogAdEvent(Tracking::INTER_REQUEST);
}

void OnInterShowCalled() {
    LogShowCalled(Tracking::INTER_SHOW_CALLED, Tracking::GetMoreParamForInter(),
                  KelQTX::Ads::TimeSinceLastInterstitialShowCalled(),
                  KelQTX::Ads::InterstitialShowCalledInSession());
}

void OnInterShowReady() {
    Tracking::LogAdEvent(Tracking::INTER_SHOW_READY, Tracking::GetMoreParamForInter());
}

void OnInterShowNotReady(QTX::AdShowReadyStatus status) {
    LogNotReady(Tracking::INTER_SHOW_NOTREADY, Tracking::GetMoreParamForInter(), status);
}

// Like the request event, this one carries no song keys; LogAdEvent still adds the common ones.
void OnInterLoadFailed(AdError) {
    Tracking::LogAdEvent(Tracking::INTER_REQUEST_FAILED);
}

void OnInterReady(AdInfoPtr adInfo) {
    Tracking::OnAdReady(adInfo);
}

// The opened event counts as the impression here. It is logged twice: with the song keys through
// LogAdEvent, and under a second name, without parameters, for the attribution adapter alone.
void OnInterOpened(AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::INTER_IMPRESSION, Tracking::GetMoreParamForInter());
    LogAttributionEvent(Tracking::AF_INTER_DISPLAYED);
}

void OnInterShowFailed(AdError, AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::INTER_SHOW_FAILED, Tracking::GetMoreParamForInter());
}

void OnInterClicked(AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::INTER_CLICK, Tracking::GetMoreParamForInter());
}

void OnInterClosed(AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::INTER_CLOSE, Tracking::GetMoreParamForInter());
}

// Rewarded videos.

void OnRewardShowCalled() {
    LogShowCalled(Tracking::REWARD_SHOW_CALLED, Tracking::GetMoreParamForReward(),
                  KelQTX::Ads::TimeSinceLastVideoRewardShowCalled(),
                  KelQTX::Ads::RewardVideoShowCalledInSession());
}

void OnRewardShowReady() {
    Tracking::LogAdEvent(Tracking::REWARD_SHOW_READY, Tracking::GetMoreParamForReward());
}

void OnRewardShowNotReady(QTX::AdShowReadyStatus status) {
    LogNotReady(Tracking::REWARD_SHOW_NOTREADY, Tracking::GetMoreParamForReward(), status);
}

void OnRewardOpened(AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::REWARD_IMPRESSION, Tracking::GetMoreParamForReward());
    LogAttributionEvent(Tracking::AF_REWARD_DISPLAYED);
}

void OnRewardShowFailed(AdError, AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::REWARD_SHOW_FAILED, Tracking::GetMoreParamForReward());
}

void OnRewardClicked(AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::REWARD_CLICK, Tracking::GetMoreParamForReward());
}

void OnRewardClosed(AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::REWARD_CLOSED, Tracking::GetMoreParamForReward());
}

void OnRewardReceived(AdInfoPtr) {
    Tracking::LogAdEvent(Tracking::REWARD_RECEIVED, Tracking::GetMoreParamForReward());
}

void OnImpression(AdInfoPtr impressionData) {
    Tracking::OnImpressionDataReady(impressionData);
}

void OnAdapterAnnounced(std::string adapterId) {
    Tracking::OnAdapterReady(adapterId);
}

}  // namespace

void AdEventTracking_IronSource::AutoStart() {
    // A second call warns and leaves the registered callback as it is, until ResetStatics clears
    // the flag.
    if (_hasInited) {
        QTX::QTXDebug::LogWarning("AdEventTracking_IronSource already init!");
        return;
    }
    _hasInited = true;
    KelQTX::SetCallback_AdapterReady(&OnAdapterAnnounced);
}

void AdEventTracking_IronSource::OnAdapterReady(const std::string& adapterId) {
    if (adapterId != KelQTX::AdapterID::IronSource) return;
    const auto adapter = QTX::Adapter2::GetAdapterById<IronSourceAdapter>(adapterId);
    if (!adapter) return;
    // The mediation is taken from the adapter itself, so tracking hears the same object whose
    // events drive the ad engines.
    auto& mediation = *adapter->mediation();
    Inter_AddListeners(mediation);
    Reward_AddListeners(mediation);
    mediation.impressionDataReady.AddUnique(&OnImpression);
}

// The mediation's listeners are free functions, so a second announcement adds none twice. The show
// succeeded, and the rewarded video's load and availability events, send nothing.
void AdEventTracking_IronSource::Inter_AddListeners(engine::AdMediationService& mediation) {
    KelQTX::Ads::OnInter_Request(&OnInterRequest);
    KelQTX::Ads::OnInter_ShowCalled(&OnInterShowCalled);
    KelQTX::Ads::OnInter_ShowReady(&OnInterShowReady);
    KelQTX::Ads::OnInter_ShowNotReady(&OnInterShowNotReady);
    mediation.interstitialLoadFailed.AddUnique(&OnInterLoadFailed);
    mediation.interstitialReady.AddUnique(&OnInterReady);
    mediation.interstitialOpened.AddUnique(&OnInterOpened);
    mediation.interstitialShowFailed.AddUnique(&OnInterShowFailed);
    mediation.interstitialClicked.AddUnique(&OnInterClicked);
    mediation.interstitialClosed.AddUnique(&OnInterClosed);
}

void AdEventTracking_IronSource::Reward_AddListeners(engine::AdMediationService& mediation) {
    KelQTX::Ads::OnReward_ShowCalled(&OnRewardShowCalled);
    KelQTX::Ads::OnReward_ShowReady(&OnRewardShowReady);
    KelQTX::Ads::OnReward_ShowNotReady(&OnRewardShowNotReady);
    mediation.rewardedOpened.AddUnique(&OnRewardOpened);
    mediation.rewardedShowFailed.AddUnique(&OnRewardShowFailed);
    mediation.rewardedClicked.AddUnique(&OnRewardClicked);
    mediation.rewardedClosed.AddUnique(&OnRewardClosed);
    // The reward is logged by its own event, independently of the close, so the order of the two
    // in analytics follows the mediation's.
    mediation.rewardedRewarded.AddUnique(&OnRewardReceived);
}

// The parameters come by value, so keys added here don't reach the caller's dictionary. The
// adapter's user data is written after them and takes the place of a caller's value under the same
// key. Location and mediation come last; an empty location goes as none.
void AdEventTracking_IronSource::LogAdEvent(const std::string& adEvent, QTXDictionary customParams) {
    if (const auto& adapter = KelQTX::Ads::adapter()) {
        if (const auto userData = adapter->userData()) {
            for (const auto& [key, value] : *userData)
                customParams.Set(key, value);
        }
    }
    GameSettings::GameEventTracking::AddConnection(customParams);
    const std::string& location = KelQTX::Context().Location();
    customParams.Add(PARAM_LOCATION, location.empty() ? engine::Payload() : engine::Payload(location));
    customParams.Add(PARAM_MEDIATION, std::string(kMediation));
    KelQTX::Analytics::LogEvent(adEvent, customParams).SetAsAccumulated(false);
}

// The texts are read from the context when the event is logged, not when the ad was loaded. With a
// song name set and the other two texts blank, the result holds one key.
QTXDictionary AdEventTracking_IronSource::GetMoreParamForInter() {
    const auto& context = KelQTX::Context();
    QTXDictionary params;
    AddText(params, PARAM_SONG_CXR_ID, context.SongCXRid());
    AddText(params, PARAM_SONG_NAME, context.SongName());
    AddText(params, PARAM_SONG_UNLOCK_TYPE, context.SongUnlockType());
    return params;
}

// Builds on the interstitial set, so a song key added there shows up in the rewarded events too.
QTXDictionary AdEventTracking_IronSource::GetMoreParamForReward() {
    QTXDictionary params = GetMoreParamForInter();
    AddText(params, PARAM_REWARD, KelQTX::Context().Reward());
    return params;
}

std::string AdEventTracking_IronSource::GetReason(QTX::AdShowReadyStatus status) {
    switch (status) {
        case QTX::AdShowReadyStatus::Wifi3GDisabled:
            return "wifi3g_disabled";
        case QTX::AdShowReadyStatus::NoInternet:
            return "no_internet";
        case QTX::AdShowReadyStatus::TimeOut:
            return "timeout";
        default:
            return {};
    }
}

// Shared by the load-success and impression events, so a key added here appears in both. Missing
// texts go as none and a missing revenue as 0.0: an ad with a revenue of 0.012 and no country
// gives value 0.012 and an empty country. The currency is a fixed text, not read from the ad.
QTXDictionary AdEventTracking_IronSource::RevenueParams(const engine::AdMediationService::AdInfo& adInfo) {
    QTXDictionary params;
    params.Set("ad_platform", std::string("ironSource"));
    params.Set("ad_source", Nullable(adInfo.adNetwork));
    params.Set("ad_format", Nullable(adInfo.adUnit));
    params.Set("ad_unit_name", Nullable(adInfo.instanceName));
    params.Set("currency", std::string("USD"));
    params.Set("value", adInfo.revenue.value_or(0.0));
    params.Set("auction_id", Nullable(adInfo.auctionId));
    params.Set("ab", Nullable(adInfo.ab));
    params.Set("country", Nullable(adInfo.country));
    params.Set("instance_id", Nullable(adInfo.instanceId));
    params.Set("segment_name", Nullable(adInfo.segmentName));
    params.Set("precision", Nullable(adInfo.precision));
    params.Set("encrypted_cpm", Nullable(adInfo.encryptedCPM));
    // The app key is a service key: analytics get it masked, as the SDK's start-up event has it.
    const auto adapter = QTX::Adapter2::GetAdapterById<IronSourceAdapter>(KelQTX::AdapterID::IronSource);
    params.Set("ironsource_key", adapter ? engine::Payload(engine::SecretMask::Mask(adapter->AndroidAppKey))
                                         : engine::Payload());
    return params;
}

// Goes past LogAdEvent, so the user data, connection, location and mediation keys are not added to
// this event.
void AdEventTracking_IronSource::OnAdReady(const AdInfoPtr& adInfo) {
    if (!adInfo) return;
    KelQTX::Analytics::LogEvent(INTER_REQUEST_SUCCESS, RevenueParams(*adInfo));
}

// One impression becomes two events with the same parameters, a format event without parameters
// when the unit is a known one, and a call to the revenue listeners when a revenue is present. The
// events are logged immediately, unlike those sent through LogAdEvent.
void AdEventTracking_IronSource::OnImpressionDataReady(const AdInfoPtr& impressionData) {
    if (!impressionData) return;
    const QTXDictionary params = RevenueParams(*impressionData);
    KelQTX::Analytics::LogEvent(kAdImpression, params).LogImmediately();
    KelQTX::Analytics::LogEvent(kAdImpressionKel, params).LogImmediately();
    // Lower-casing lets "Rewarded_Video" match as well and send videoads_impression. A missing
    // unit becomes an empty text, matches neither name and sends no format event.
    const std::string unit = engine::AsciiCase::Lower(impressionData->adUnit.value_or(""));
    if (unit == "interstitial")
        KelQTX::Analytics::LogEvent(kInterImpression).LogImmediately();
    else if (unit == "rewarded_video")
        KelQTX::Analytics::LogEvent(kRewardImpression).LogImmediately();
    // Tests that a revenue is present, not that it is above zero: 0.0 still reaches the listeners,
    // while a missing one, which the events above report as value 0.0, does not.
    if (impressionData->revenue)
        _onAdImpression().Invoke(impressionData->adNetwork.value_or(""),
                                 std::string(KelQTX::AdapterID::IronSource), *impressionData->revenue);
}

// Clears the start-up flag alone; the adapter callback, the mediation's listeners and those of
// _onAdImpression stay. The next AutoStart registers the callback again, and AddUnique keeps the
// mediation's listeners from doubling.
void AdEventTracking_IronSource::ResetStatics() {
    _hasInited = false;
}

}  // namespace Startup
