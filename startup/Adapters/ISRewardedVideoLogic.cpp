/*
 * Drives rewarded videos between the SDK's AdLogic and the mediation, with events subscribed under
 * this object as owner and removed under the same key on destruction. A show first clears the
 * remembered ad network, and the click, reward and show-failure handlers fill it again before they
 * raise their SDK callback. The opened and closed handlers raise theirs without touching the
 * network.
 */
#include "startup/Adapters/ISRewardedVideoLogic.h"

#include <string>
#include <utility>

#include "platform/App/Application.h"
#include "platform/Text/Unicode.h"
#include "platform/Util/Random.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "startup/Adapters/EditorAdLoad.h"
#include "startup/Ads/AdsHelper.h"

namespace Startup {

namespace {
using AdError = engine::AdMediationService::AdError;
using AdInfoPtr = engine::AdMediationService::AdInfoPtr;
}  // namespace

ISRewardedVideoLogic::ISRewardedVideoLogic(std::shared_ptr<engine::AdMediationService> mediation)
    : _mediation(std::move(mediation)) {
    if (engine::Application::isEditor()) return;
    auto& sdk = *_mediation;
    sdk.rewardedAvailable +=
        engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdLoadSuccess(); });
    sdk.rewardedOpened += engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdOpen(); });
    sdk.rewardedShowFailed += engine::Delegate<AdError, AdInfoPtr>::Owned(
        this, [this](const AdError& error, const AdInfoPtr& adInfo) { OnShowFailed(error, adInfo); });
    sdk.rewardedClicked += engine::Delegate<AdInfoPtr>::Owned(this, [this](const AdInfoPtr& adInfo) {
        RecordNetwork(adInfo);
        OnAdClicked();
    });
    sdk.rewardedClosed += engine::Delegate<AdInfoPtr>::Owned(this, [this](AdInfoPtr) { OnAdClosed(); });
    sdk.rewardedRewarded += engine::Delegate<AdInfoPtr>::Owned(this, [this](const AdInfoPtr& adInfo) {
        RecordNetwork(adInfo);
        OnAdReward();
    });
}

ISRewardedVideoLogic::~ISRewardedVideoLogic() {
    auto& sdk = *_mediation;
    sdk.rewardedAvailable.RemoveAll(this);
    sdk.rewardedOpened.RemoveAll(this);
    sdk.rewardedShowFailed.RemoveAll(this);
    sdk.rewardedClicked.RemoveAll(this);
    sdk.rewardedClosed.RemoveAll(this);
    sdk.rewardedRewarded.RemoveAll(this);
}

bool ISRewardedVideoLogic::isAdReady() {
    return engine::Application::isEditor() || _mediation->IsRewardedVideoAvailable();
}

// Outside the editor this asks for nothing: OnAdLoadSuccess comes when rewardedAvailable fires.
void ISRewardedVideoLogic::RequestAd() {
    if (engine::Application::isEditor()) EditorAdLoad::Schedule(*this, _life);
}

void ISRewardedVideoLogic::ShowAd() {
    // Cleared before either path, so a show whose ad names no network can't leave the previous
    // video's network in place.
    AdsHelper::ClearLastRewardedVideoAdNetwork();
    if (engine::Application::isEditor()) {
        // With a rate of 0.8 a draw of 0.8 still rewards and 0.81 fails the show; the close
        // follows in both cases.
        if (engine::Random::value() <= adConfig().rewardAdShowSuccessRate)
            OnAdReward();
        else
            OnAdShowFailed();
        OnAdClosed();
        return;
    }
    const auto current = context();
    const std::string placement = current ? current->placementName : std::string();
    // No context and an empty placement name end the same way, in the mediation's call without a
    // placement.
    if (placement.empty())
        _mediation->ShowRewardedVideo();
    else
        _mediation->ShowRewardedVideo(placement);
}

void ISRewardedVideoLogic::RecordNetwork(const AdInfoPtr& adInfo) {
    // Missing info, a missing name and a blank one all leave the stored network as it was.
    if (!adInfo || !adInfo->adNetwork || engine::Unicode::IsEmptyOrWhiteSpace(*adInfo->adNetwork)) return;
    AdsHelper::SetLastRewardedVideoAdNetwork(*adInfo->adNetwork);
}

void ISRewardedVideoLogic::OnShowFailed(const AdError& error, const AdInfoPtr& adInfo) {
    RecordNetwork(adInfo);
    QTX::QTXDebug::LogWarning("[IS] Rewarded video show failed: " + error.ToString());
    OnAdShowFailed();
}

}  // namespace Startup
