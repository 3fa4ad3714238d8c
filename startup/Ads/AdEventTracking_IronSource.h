#pragma once

#include <string>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Services/AdMediationService.h"
#include "services_sdk/Ad/AdShowReadyStatus.h"
#include "services_sdk/Core/QTXInternal.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace Startup {

// Turns the life of every interstitial and rewarded video into analytics events: the services SDK's ad
// dispatcher events (load requested, show called, ready, not ready) and the ad-mediation SDK's own ad events
// (load failed, ready, opened, show failed, clicked, closed, rewarded, impression data). It sends the
// catalogue's ad events with the show's context, the attribution-only displayed events and the ad-revenue
// events of each impression, and raises the SDK's ad-revenue hook for the attribution adapter. Started at
// load time; it listens once the SDK has announced the ad adapter. Main thread.
class AdEventTracking_IronSource final : public QTX::QTXInternal {
public:
    using AdsMon = GameSettings::GameEventTracking::AdsMon;

    static constexpr const char* INTER_REQUEST = AdsMon::FULLADS_REQUEST;
    static constexpr const char* INTER_REQUEST_FAILED = AdsMon::FULLADS_REQUEST_FAILED;
    static constexpr const char* INTER_REQUEST_SUCCESS = AdsMon::FULLADS_REQUEST_SUCCESS;
    static constexpr const char* INTER_SHOW_CALLED = AdsMon::FULLADS_SHOW_CALLED;
    static constexpr const char* INTER_SHOW_READY = AdsMon::FULLADS_SHOW_READY;
    static constexpr const char* INTER_SHOW_NOTREADY = AdsMon::FULLADS_SHOW_NOTREADY;
    static constexpr const char* INTER_IMPRESSION = AdsMon::FULLADS_SHOW;
    static constexpr const char* INTER_SHOW_FAILED = AdsMon::FULLADS_SHOW_FAILED;
    static constexpr const char* INTER_CLICK = "fullads_click";
    static constexpr const char* INTER_CLOSE = AdsMon::FULLADS_FINISH;
    static constexpr const char* REWARD_SHOW_CALLED = AdsMon::VIDEOADS_SHOW_CALLED;
    static constexpr const char* REWARD_SHOW_READY = AdsMon::VIDEOADS_SHOW_READY;
    static constexpr const char* REWARD_SHOW_NOTREADY = AdsMon::VIDEOADS_SHOW_NOTREADY;
    static constexpr const char* REWARD_IMPRESSION = AdsMon::VIDEOADS_SHOW;
    static constexpr const char* REWARD_SHOW_FAILED = AdsMon::VIDEOADS_SHOW_FAILED;
    static constexpr const char* REWARD_RECEIVED = AdsMon::VIDEOADS_FINISH;
    static constexpr const char* REWARD_CLOSED = "videoads_closed";
    static constexpr const char* REWARD_CLICK = AdsMon::VIDEOADS_CLICK;
    static constexpr const char* AF_INTER_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARD_DISPLAYED = "af_rewarded_displayed";

    static constexpr const char* PARAM_CONNECTION = GameSettings::GameEventTracking::PARAM_CONNECTION;
    static constexpr const char* PARAM_LOCATION = AdsMon::PARAM_LOCATION;
    static constexpr const char* PARAM_SONG_CXR_ID = "song_cxr_id";
    static constexpr const char* PARAM_SONG_NAME = AdsMon::PARAM_SONG_NAME;
    static constexpr const char* PARAM_SONG_UNLOCK_TYPE = "song_unlock_type";
    static constexpr const char* PARAM_REWARD = AdsMon::PARAM_REWARD;
    static constexpr const char* PARAM_MEDIATION = "mediation";

    // Subscribes OnAdapterReady to the SDK's adapter announcements, once.
    static void AutoStart();
    // Attaches every listener when the announced adapter is the ad adapter.
    static void OnAdapterReady(const std::string& adapterId);

    static void Inter_AddListeners(engine::AdMediationService& mediation);
    static void Reward_AddListeners(engine::AdMediationService& mediation);

    // The show's user data, then "connection", "location" and "mediation" unless present; sent as an
    // accumulated event.
    static void LogAdEvent(const std::string& adEvent, QTX::QTXDictionary customParams = {});
    // The context's song keys that say something; for rewarded videos its reward too.
    static QTX::QTXDictionary GetMoreParamForInter();
    static QTX::QTXDictionary GetMoreParamForReward();
    static std::string GetReason(QTX::AdShowReadyStatus status);

    // An interstitial is ready: its revenue keys as a plain queued event.
    static void OnAdReady(const engine::AdMediationService::AdInfoPtr& adInfo);
    // The revenue events of one impression, sent at once, and the ad-revenue hook when it has a revenue.
    static void OnImpressionDataReady(const engine::AdMediationService::AdInfoPtr& impressionData);

    // Not started (a fresh process, in tests).
    static void ResetStatics();

private:
    // The revenue keys of an ad's information or impression, in their order.
    static QTX::QTXDictionary RevenueParams(const engine::AdMediationService::AdInfo& adInfo);

    static inline bool _hasInited = false;
};

}  // namespace Startup
