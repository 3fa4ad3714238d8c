#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/Async/Task.h"
#include "services_sdk/Ad/AdCallback.h"
#include "services_sdk/Ad/AdModuleConfig.h"
#include "services_sdk/Ad/AdShowContext.h"
#include "services_sdk/Ad/AdShowReadyStatus.h"
#include "services_sdk/Ad/AdType.h"
#include "services_sdk/Ad/LoadAdsState.h"
#include "services_sdk/Ad/ShowAdsState.h"
#include "services_sdk/Internal/QTXRoutine.h"

namespace QTX {

// The SDK side of one full-screen format: a load loop that keeps an ad ready, one show at a time through a
// fixed state machine, and a watchdog for ads whose closing callbacks never come. The adapter's engines
// derive from it, talk to the mediation and report back through the On... callbacks on the main thread.
class AdLogic {
public:
    // Set only, never cleared: the application lost focus, then regained it, during a show.
    struct FocusState {
        bool hasOutOfFocus = false;
        bool hasFocusAgain = false;
    };

    // The statuses raised as not-ready events.
    static const std::set<AdShowReadyStatus> NotReadyStatuses;

    AdLogic() = default;
    virtual ~AdLogic();
    AdLogic(const AdLogic&) = delete;
    AdLogic& operator=(const AdLogic&) = delete;

    virtual AdType adType() const = 0;
    // The mediation has an ad of this format ready to show now.
    virtual bool isAdReady() = 0;
    // Asks for one ad; the answer comes through OnAdLoadSuccess or OnAdLoadFailed.
    virtual void RequestAd() = 0;
    // Shows the ready ad; progress comes through the show callbacks.
    virtual void ShowAd() = 0;

    static const AdModuleConfig& adConfig();
    static std::shared_ptr<AdShowContext> context();
    // Whether the loop holds a ready ad; a stale Ready state is dropped and loading starts again.
    bool hasAd();
    // The platform reports the internet as reachable by some means.
    static bool HasLocalNetworkConnection();

    void StartLoadAd();
    void StopLoadAd();
    void StartShowAd();
    void StopShowAd();

    LoadAdsState loadState() const { return _loadState; }
    ShowAdsState showState() const { return _showState; }

    // Mediation callbacks, main thread.
    void OnAdOpen();
    void OnAdShowSucceeded();
    void OnAdShowFailed();
    void OnAdClicked();
    void OnAdReward();
    void OnAdClosed();
    void OnAdLoadSuccess();
    void OnAdLoadFailed(const std::string& error);

protected:
    bool _isInterstitial() const { return adType() == AdType::Interstitial; }

    bool _isRequesting = false;

private:
    engine::Task<void> LoadAdRoutine();
    engine::Task<void> ShowAdRoutine();
    engine::Task<void> HandleAdNotReady();
    // True when the wait ended the show itself (no internet).
    engine::Task<bool> WaitForAd(int32_t timeout);
    engine::Task<void> ExecuteShow();
    engine::Task<void> HandleAdActivityKilledSilently();

    void FailShow(AdShowReadyStatus status);
    void OnAdShowReadyStatus(bool ready, AdShowReadyStatus status);
    void CompleteShow(bool success);
    void AfterShow();
    void StopWatchdog();
    // Logs the callback, then marks the current show and calls its list; false without a show.
    bool MarkContext(const char* callbackName, AdCallback flag);
    void Dispatch(const char* interstitialEvent, const char* rewardEvent);
    template <typename T>
    void Dispatch(const char* interstitialEvent, const char* rewardEvent, T argument);
    std::string Tagged(std::string_view text) const;

    LoadAdsState _loadState = LoadAdsState::None;
    std::shared_ptr<QTXRoutine> _loadRoutine;
    std::shared_ptr<QTXRoutine> _handleAdActivityKilledRoutine;
    ShowAdsState _showState = ShowAdsState::None;
    std::shared_ptr<QTXRoutine> _showAdRoutine;
};

}  // namespace QTX
