/*
 * Turns the mediation's interstitial events into the AdLogic callbacks and passes the SDK's load
 * and show requests the other way. The constructor subscribes with this object as the owner key
 * and the destructor removes by the same key, so the two lists of events must match. Outcomes come
 * back through the events, not through the return of RequestAd or ShowAd. In the editor no event
 * is subscribed, and the callbacks are raised directly or by a scheduled load.
 */
#include "startup/Adapters/ISInterstitialLogic.h"

#include <utility>

#include "platform/App/Application.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "startup/Adapters/EditorAdLoad.h"

namespace Startup {

namespace {
using AdError = engine::AdMediationService::AdError;
using AdInfoPtr = engine::AdMediationService::AdInfoPtr;
}  // namespace

ISInterstitialLogic::ISInterstitialLogic(std::shared_ptr<engine::AdMediationService> mediation)
    : _mediation(std::move(mediation)) {
    if (engine::Application::isEditor()) return;
    auto& sdk = *_mediation;
    sdk.interstitialReady +=
        engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdLoadSuccess(); });
    sdk.interstitialLoadFailed +=
        engine::Delegate<AdError>::Owned(this, [this](const AdError& error) { OnLoadFailed(error); });
    sdk.interstitialOpened += engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdOpen(); });
    sdk.interstitialShowSucceeded +=
        engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdShowSucceeded(); });
    sdk.interstitialShowFailed += engine::Delegate<AdError, AdInfoPtr>::Owned(
        this, [this](const AdError& error, AdInfoPtr) { OnShowFailed(error); });
    sdk.interstitialClicked += engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdClicked(); });
    sdk.interstitialClosed += engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdClosed(); });
}

// The handlers capture a bare this, and the shared mediation can outlive this object, so each
// event subscribed in the constructor has to be cleared here. In the editor nothing was
// subscribed, so there is no handler to remove.
ISInterstitialLogic::~ISInterstitialLogic() {
    auto& sdk = *_mediation;
    sdk.interstitialReady.RemoveAll(this);
    sdk.interstitialLoadFailed.RemoveAll(this);
    sdk.interstitialOpened.RemoveAll(this);
    sdk.interstitialShowSucceeded.RemoveAll(this);
    sdk.interstitialShowFailed.RemoveAll(this);
    sdk.interstitialClicked.RemoveAll(this);
    sdk.interstitialClosed.RemoveAll(this);
}

bool ISInterstitialLogic::isAdReady() {
    return engine::Application::isEditor() || _mediation->IsInterstitialReady();
}

void ISInterstitialLogic::RequestAd() {
    if (engine::Application::isEditor()) {
        EditorAdLoad::Schedule(*this, _life);
        return;
    }
    _mediation->LoadInterstitial();
}

void ISInterstitialLogic::ShowAd() {
    if (engine::Application::isEditor()) {
        // Success goes before close, so the show's outcome is already reported when the close
        // arrives; both run before ShowAd returns.
        OnAdShowSucceeded();
        OnAdClosed();
        return;
    }
    _mediation->ShowInterstitial();
}

void ISInterstitialLogic::OnLoadFailed(const AdError& error) {
    QTX::QTXDebug::LogWarning("[IS] Interstitial load failed: " + error.ToString());
    OnAdLoadFailed(error.description);
}

void ISInterstitialLogic::OnShowFailed(const AdError& error) {
    QTX::QTXDebug::LogWarning("[IS] Interstitial show failed: " + error.ToString());
    OnAdShowFailed();
}

}  // namespace Startup
