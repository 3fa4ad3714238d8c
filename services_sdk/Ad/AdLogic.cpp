/*
 * Runs one ad format with three coroutines that share _loadState, _showState and the current show
 * context. The load loop requests until isAdReady() holds; the show routine goes from ShowCalled,
 * through WaitForAd if no ad is ready, to Showing, and finishes in CompleteShow(); the watchdog
 * runs beside a shown ad. Mediation callbacks don't resume these routines: they set flags on the
 * context and run its lists, or clear _isRequesting, and the routines poll for the change. There
 * are no locks, so everything has to stay on the main thread.
 */
#include "services_sdk/Ad/AdLogic.h"

#include <any>
#include <optional>

#include "platform/App/Application.h"
#include "platform/Async/Waits.h"
#include "platform/Util/Format.h"
#include "services_sdk/Ad/AdsData.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/Utils/WebUtils.h"

namespace QTX {

namespace {

std::string Flag(bool value) {
    return value ? "True" : "False";
}

engine::Task<void> WaitOneSecond() {
    return QTXUtils::WaitForSecondsRealtime(1);
}

}  // namespace

// WaitForAd is left out because the show is still undecided then: it reaches the callbacks on the
// context but raises no event.
const std::set<AdShowReadyStatus> AdLogic::NotReadyStatuses = {
    AdShowReadyStatus::NoInternet, AdShowReadyStatus::TimeOut, AdShowReadyStatus::Wifi3GDisabled};

AdLogic::~AdLogic() {
    // The routines point at this engine; stop them where they wait.
    for (const auto& routine : {_loadRoutine, _handleAdActivityKilledRoutine, _showAdRoutine}) {
        if (routine) routine->StopRoutine();
    }
}

const AdModuleConfig& AdLogic::adConfig() {
    return KelQTX::Ads::moduleConfig();
}

std::shared_ptr<AdShowContext> AdLogic::context() {
    return KelQTX::Ads::context();
}

bool AdLogic::HasLocalNetworkConnection() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// An ad can stop being showable after the load loop has ended, and the ended loop wouldn't notice.
// The state goes back to None first because StartLoadAd() refuses any other state.
bool AdLogic::hasAd() {
    if (_loadState == LoadAdsState::Ready && !isAdReady()) {
        QTXDebug::LogWarning("[Ad] Inconsistent Ready state (might caused by poor internet condition)");
        _loadState = LoadAdsState::None;
        StartLoadAd();
    }
    return _loadState == LoadAdsState::Ready;
}

std::string AdLogic::Tagged(std::string_view text) const {
    return "[Ad] " + std::string(ToString(adType())) + " " + std::string(text);
}

void AdLogic::Dispatch(const char* interstitialEvent, const char* rewardEvent) {
    KelQTX::dispatcher().Dispatch(_isInterstitial() ? interstitialEvent : rewardEvent);
}

// The argument travels as std::any, so a listener has to any_cast to exactly the type passed here:
// bool for the end of a show, AdShowReadyStatus for a show that isn't ready.
template <typename T>
void AdLogic::Dispatch(const char* interstitialEvent, const char* rewardEvent, T argument) {
    KelQTX::dispatcher().Dispatch(_isInterstitial() ? interstitialEvent : rewardEvent, {std::any(argument)});
}

// Load loop.

void AdLogic::StartLoadAd() {
    if (_loadState != LoadAdsState::None) {
        QTXDebug::LogWarning("[Ad] StartLoadAd() --> Invalid state: " + std::string(ToString(_loadState)));
        return;
    }
    QTXDebug::Log("[Ad] StartLoadAd");
    // A loop still waiting for its first request also reads None; one loop per engine.
    if (_loadRoutine) _loadRoutine->StopRoutine();
    _loadRoutine = QTXUtils::StartCoroutine([this] { return LoadAdRoutine(); });
}

void AdLogic::StopLoadAd() {
    QTXDebug::Log("[Ad] StopLoadAd");
    // Only Requesting is reset, so a Ready ad stays usable after the loop stops. Left at
    // Requesting, the state would make the next StartLoadAd() return early.
    if (_loadState == LoadAdsState::Requesting) _loadState = LoadAdsState::None;
    if (_loadRoutine) {
        _loadRoutine->StopRoutine();
        _loadRoutine.reset();
    }
}

engine::Task<void> AdLogic::LoadAdRoutine() {
    if (isAdReady()) {
        QTXDebug::Log("[Ad] LoadAdRoutine skipped because isAdReady = true!");
        _loadState = LoadAdsState::Ready;
        co_return;
    }
    QTXDebug::Log("[Ad] LoadAdRoutine start(): isAdReady = " + Flag(false));
    for (;;) {
        // The wait sits at the top so that each `continue` and each failed request passes through
        // it; otherwise a blocked loop would spin without yielding.
        co_await WaitOneSecond();
        const bool allowed = KelQTX::Ads::allowAdRequest;
        if (!allowed) QTXDebug::Log("[Ad] LoadAdRoutine: allowAdRequest = false");
        const bool hasInternet = HasLocalNetworkConnection();
        if (!hasInternet) QTXDebug::Log("[Ad] LoadAdRoutine: hasInternet = " + Flag(false));
        if (!allowed || !hasInternet) continue;

        _loadState = LoadAdsState::Requesting;
        // Set before RequestAd() for an engine that answers inside the call: setting it afterwards
        // would wipe out that answer and keep the loop waiting for the full timeout.
        _isRequesting = true;
        QTXDebug::Log("[Ad] LoadAdRoutine: RequestAd()");
        RequestAd();
        Dispatch(KelQTX::Event::INTER_REQUEST, KelQTX::Event::REWARD_REQUEST);

        int32_t counter = 0;
        const int32_t limit = adConfig().adLoadTimeoutInSecs;
        // With a limit of 30 and an answer during the third wait, the loop leaves at counter 3. An
        // answer given inside RequestAd() still costs one wait, while a limit of 0 skips the
        // waiting altogether.
        while (counter < limit || limit == -1) {
            if (counter > 0 && !_isRequesting) break;
            co_await WaitOneSecond();
            ++counter;
        }
        if (limit > 0 && counter >= limit)
            QTXDebug::Log("[Ad] LoadAdRoutine: RequestAd not responding (timeout) " + std::to_string(limit) +
                          " secs");
        else if (!isAdReady())
            QTXDebug::LogWarning(engine::Format::String(
                "[Ad] Request complete but failed! (load duration = {0} secs)", counter));

        // isAdReady() decides, not the callback or the timeout, so an ad that arrives right at the
        // limit is still taken. Otherwise the outer loop asks again, with the state left at
        // Requesting.
        if (isAdReady()) {
            _loadState = LoadAdsState::Ready;
            QTXDebug::Log("[Ad] LoadAdRoutine: Ad is ready!");
            co_return;
        }
    }
}

// Show machine.

void AdLogic::StartShowAd() {
    if (_showState != ShowAdsState::None)
        QTXDebug::LogWarning("[Ad] StartShowAd() --> Invalid _showState: " +
                             std::string(ToString(_showState)));
    QTXDebug::Log(Tagged("StartShowAd"));
    _showState = ShowAdsState::ShowCalled;
    KelQTX::Ads::localData().GetStat(adType()).CountCall(QTXUtils::RealtimeNow());
    Dispatch(KelQTX::Event::INTER_SHOW_CALLED, KelQTX::Event::REWARD_VIDEO_SHOW_CALLED);
    if (_showAdRoutine) _showAdRoutine->StopRoutine();
    _showAdRoutine = QTXUtils::StartCoroutine([this] { return ShowAdRoutine(); });
}

engine::Task<void> AdLogic::ShowAdRoutine() {
    StopWatchdog();
    // Gives the caller the rest of the frame to attach callbacks before the first ready status
    // goes out.
    co_await engine::WaitForEndOfFrame();
    if (isAdReady()) {
        co_await ExecuteShow();
        co_return;
    }
    co_await HandleAdNotReady();
    // FailShow() completes the show and moves the state on, so finding WaitForAd here means that
    // the show is still open and may go ahead.
    if (_showState == ShowAdsState::WaitForAd && isAdReady()) {
        co_await ExecuteShow();
        co_return;
    }
    QTXDebug::Log(engine::Format::String(
        "[Ad] Terminate ShowAdRoutine _showState ${0}  _loadState: {1} || isAdReady: {2}",
        ToString(_showState), ToString(_loadState), Flag(isAdReady())));
}

engine::Task<void> AdLogic::HandleAdNotReady() {
    // Left at Ready, the state would make StartLoadAd() refuse to run, and WaitForAd() would take
    // it for a loaded ad after one second.
    if (_loadState == LoadAdsState::Ready) {
        QTXDebug::LogWarning("[Ad] Inconsistent state report: isAdReady == false while _loadState == Ready");
        _loadState = LoadAdsState::None;
    }
    if (!HasLocalNetworkConnection()) {
        FailShow(AdShowReadyStatus::Wifi3GDisabled);
        co_return;
    }
    const int32_t timeout = adConfig().adShowTimeoutInSecs;
    if (timeout == 0) {
        FailShow(AdShowReadyStatus::TimeOut);
        co_return;
    }
    _showState = ShowAdsState::WaitForAd;
    OnAdShowReadyStatus(false, AdShowReadyStatus::WaitForAd);
    if (co_await WaitForAd(timeout)) co_return;
    // WaitForAd() returns false both for a timeout and for a ready ad, and the load loop may be up
    // to a second behind the engine, so the engine is asked directly.
    if (isAdReady()) co_return;
    QTXDebug::Log("[Ad] WaitForAd failed (timeout)  | timeout = " + std::to_string(timeout) + " secs");
    FailShow(AdShowReadyStatus::TimeOut);
}

engine::Task<bool> AdLogic::WaitForAd(int32_t timeout) {
    if (_loadState != LoadAdsState::Requesting) StartLoadAd();
    int32_t counter = 0;
    const bool checkInternet = adConfig().checkInternet;
    // Written by the probe whenever it answers, even after this wait has ended.
    auto probeAnswer = std::make_shared<std::optional<bool>>();
    if (checkInternet)
        WebUtils::CheckInternetConnection([probeAnswer](bool online) { *probeAnswer = online; });
    for (;;) {
        // A timeout of 5 allows five waits and gives up at counter 5; -1 never gives up here.
        if (counter >= timeout && timeout != -1) co_return false;
        co_await WaitOneSecond();
        ++counter;
        QTXDebug::Log(engine::Format::String("[Ad] Waiting for ad {0} secs", counter));
        // An empty optional isn't equal to false, so a probe that hasn't answered yet doesn't end
        // the wait.
        if (checkInternet && *probeAnswer == false) {
            QTXDebug::Log("[Ad] Stop WaitForAd : No internet!");
            FailShow(AdShowReadyStatus::NoInternet);
            co_return true;
        }
        if (_loadState == LoadAdsState::Ready) {
            QTXDebug::Log("[Ad] WaitForAd success after " + std::to_string(counter) +
                          " | timeout = " + std::to_string(timeout) + " secs");
            co_return false;
        }
    }
}

engine::Task<void> AdLogic::ExecuteShow() {
    _showState = ShowAdsState::Showing;
    OnAdShowReadyStatus(true, AdShowReadyStatus::Ready);
    KelQTX::Ads::BeforeShow();
    Dispatch(KelQTX::Event::INTER_SHOW_BEGIN, KelQTX::Event::REWARD_VIDEO_SHOW_BEGIN);
    if (const auto current = context()) AdShowContext::Invoke(current->onBeforeAdOpen);
    // Started before ShowAd() so that the focus listener can be in place before the ad takes the
    // focus.
    _handleAdActivityKilledRoutine =
        QTXUtils::StartCoroutine([this] { return HandleAdActivityKilledSilently(); });
    ShowAd();
    for (;;) {
        const auto current = context();
        // Close, Cancel and Fail end the show; Open, Click, Reward and Success don't, since the ad
        // may still be on screen. A context that is gone ends it as a failure.
        if (!current || current->potentiallyCompleted()) break;
        co_await engine::NextFrame();
    }
    // A reward reported just after the close still counts.
    if (const auto current = context(); current && !_isInterstitial() && current->hasClosed() &&
                                        !current->hasReward() && !current->hasFailedOrCancelled())
        co_await engine::NextFrame();
    const auto current = context();
    CompleteShow(current && current->isSuccess());
}

void AdLogic::FailShow(AdShowReadyStatus status) {
    _showState = ShowAdsState::ShowFail;
    OnAdShowReadyStatus(false, status);
    CompleteShow(false);
}

void AdLogic::OnAdShowReadyStatus(bool /*ready*/, AdShowReadyStatus status) {
    const auto current = context();
    if (!current) {
        QTXDebug::LogWarning("[Ad] OnAdShowReadyStatus() Something wrong - No AdContext");
        return;
    }
    current->adCallback |= AdCallback::ShowReadyStatus;
    AdShowContext::Invoke(current->onAdShowReadyStatus, status);
    if (status == AdShowReadyStatus::Ready)
        Dispatch(KelQTX::Event::INTER_SHOW_READY, KelQTX::Event::REWARD_VIDEO_SHOW_READY);
    else if (NotReadyStatuses.contains(status))
        Dispatch(KelQTX::Event::INTER_SHOW_NOT_READY, KelQTX::Event::REWARD_VIDEO_SHOW_NOT_READY, status);
}

void AdLogic::CompleteShow(bool success) {
    StopWatchdog();
    if (_loadState == LoadAdsState::Ready && !isAdReady()) {
        _loadState = LoadAdsState::None;
        StartLoadAd();
    }
    // AfterShow() reads this state to tell the end event whether the show succeeded, so it has to
    // be set before that call.
    _showState = success ? ShowAdsState::ShowSuccess : ShowAdsState::ShowFail;
    auto& data = KelQTX::Ads::localData();
    data.GetStat(adType()).CountResult(success, QTXUtils::RealtimeNow());
    data.Save();
    AfterShow();

    const auto current = context();
    QTXDebug::Log(Tagged(engine::Format::String("ShowAdRoutineCompleted: {0}\n{1}", Flag(success),
                                                current ? current->ToJsonText() : "Context is null")));
    // The show is over: a new show call must not stop whatever of this one still unwinds.
    _showAdRoutine.reset();
    if (!current) {
        _showState = ShowAdsState::None;
        return;
    }
    current->showFinishAt = static_cast<float>(QTXUtils::RealtimeNow());
    const auto onAdResult = std::move(current->onAdResult);
    current->onAdResult.clear();
    // The context is dropped and the state is back at None before the result callbacks run, so one
    // of them can start the next show.
    KelQTX::Ads::ClearContext();
    _showState = ShowAdsState::None;
    AdShowContext::Invoke(onAdResult, success);
}

void AdLogic::AfterShow() {
    KelQTX::Ads::AfterShow();
    Dispatch(KelQTX::Event::INTER_SHOW_END, KelQTX::Event::REWARD_VIDEO_SHOW_END,
             _showState == ShowAdsState::ShowSuccess);
}

void AdLogic::StopShowAd() {
    QTXDebug::Log(Tagged("StopShowAd"));
    // A show stopped before its ad was on screen was cancelled, not shown.
    const bool wasShowing = _showState == ShowAdsState::Showing;
    _showState = ShowAdsState::None;
    if (_loadState == LoadAdsState::Ready && !isAdReady()) {
        _loadState = LoadAdsState::None;
        StartLoadAd();
    }
    AfterShow();
    if (!_showAdRoutine) return;
    _showAdRoutine->StopRoutine();
    _showAdRoutine.reset();
    const auto current = context();
    if (current && !wasShowing) current->adCallback |= AdCallback::Cancel;
    // An interstitial stopped on screen counts as shown unless it failed or was cancelled, while a
    // rewarded ad counts only if its reward came. A forced close with just Open set therefore
    // gives true for the first and false for the second.
    const bool result =
        current && (_isInterstitial() ? !current->hasFailedOrCancelled() : current->hasReward());
    CompleteShow(result);
}

// Watchdog.

engine::Task<void> AdLogic::HandleAdActivityKilledSilently() {
    auto focus = std::make_shared<FocusState>();
    // Listens for as long as this frame lives, however the watchdog ends.
    struct FocusListener {
        engine::Delegate<bool> callback;
        ~FocusListener() {
            KelQTX::engineCallbacks().RemoveCallback(KelQTX::engineCallbacks().OnAppFocus, callback);
        }
    } listener{engine::Delegate<bool>::Owned(focus.get(), [focus](bool focused) {
        if (focused)
            focus->hasFocusAgain = true;
        else
            focus->hasOutOfFocus = true;
    })};
    KelQTX::engineCallbacks().AddCallback(KelQTX::engineCallbacks().OnAppFocus, listener.callback);
    for (;;) {
        const auto current = context();
        if (!current || current->potentiallyCompleted()) co_return;
        // While the application hasn't lost and regained focus, the watchdog stays in this loop
        // until the show completes or its context goes; a long ad alone is not force-closed.
        if (focus->hasOutOfFocus && focus->hasFocusAgain) break;
        co_await engine::NextFrame();
    }
    co_await QTXUtils::WaitForSecondsWithFocusHandling(adConfig().adCallBackTimeOut);
    // The closing callbacks may have come during the grace time, so the show is looked up again
    // and a completed one is left alone.
    const auto current = context();
    if (!current || current->potentiallyCompleted()) co_return;
    QTXDebug::LogError("Force close the ad");
    // Has to stay last: with a show routine present, StopShowAd() leads to CompleteShow(), which
    // stops this very routine.
    StopShowAd();
}

void AdLogic::StopWatchdog() {
    if (!_handleAdActivityKilledRoutine) return;
    QTXDebug::Log("[Ad] HandleAdActivityKilledSilently routine canceled.");
    _handleAdActivityKilledRoutine->StopRoutine();
    _handleAdActivityKilledRoutine.reset();
}

// Mediation callbacks.

bool AdLogic::MarkContext(const char* callbackName, AdCallback flag) {
    QTXDebug::Log(Tagged(callbackName));
    const auto current = context();
    if (!current) {
        QTXDebug::LogWarning("[Ad] " + std::string(callbackName) + "() Something wrong - No AdContext");
        return false;
    }
    // The flag is set before the callers run their list, so a callback already sees it. A true
    // result also tells them that context() isn't null.
    current->adCallback |= flag;
    return true;
}

void AdLogic::OnAdOpen() {
    if (MarkContext("OnAdOpen", AdCallback::Open)) AdShowContext::Invoke(context()->onOpened);
}

void AdLogic::OnAdShowSucceeded() {
    if (MarkContext("OnAdShowSucceeded", AdCallback::Success))
        AdShowContext::Invoke(context()->onShowSuccess);
}

void AdLogic::OnAdShowFailed() {
    if (MarkContext("OnAdShowFailed", AdCallback::Fail)) AdShowContext::Invoke(context()->onShowFailed);
}

void AdLogic::OnAdClicked() {
    if (MarkContext("OnAdClicked", AdCallback::Click)) AdShowContext::Invoke(context()->onClicked);
}

void AdLogic::OnAdReward() {
    if (MarkContext("OnAdReward", AdCallback::Reward)) AdShowContext::Invoke(context()->onRewardReceived);
}

void AdLogic::OnAdClosed() {
    QTXDebug::Log(Tagged("OnAdClosed"));
    const auto current = context();
    if (!current) {
        QTXDebug::LogWarning("[Ad] OnAdClosed() Something wrong - No AdContext");
        return;
    }
    // Checked before the flag is set, so a second close logs a warning and doesn't call the list
    // again. The other show callbacks run their list each time they are reported.
    if (current->hasClosed()) {
        QTXDebug::LogWarning("[Ad] OnAdClosed() has been called multiple times for the same ad.");
        return;
    }
    current->adCallback |= AdCallback::Close;
    AdShowContext::Invoke(current->onClosed);
}

void AdLogic::OnAdLoadSuccess() {
    QTXDebug::Log(Tagged("OnAdLoadSuccess"));
    if (_isInterstitial() && !_isRequesting)
        QTXDebug::LogWarning("[Ad] Something wrong? OnAdReady called when no ad is loading! AdType=" +
                             std::string(ToString(adType())));
    // Only ends the request; LoadAdRoutine() sees this at its next one-second check and asks
    // isAdReady() for the outcome. A failed load clears the same flag.
    _isRequesting = false;
}

void AdLogic::OnAdLoadFailed(const std::string& error) {
    QTXDebug::Log(engine::Format::String("[Ad] {0} OnAdLoadFailed: {1}", ToString(adType()), error));
    _isRequesting = false;
}

}  // namespace QTX
