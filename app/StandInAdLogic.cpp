/*
 * Plays one ad format's load and show without a real ad, recording each request on the service.
 */
#include "app/StandInAdLogic.h"

#include "platform/Util/Random.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace app {

void StandInAdLogic::RequestAd() {
    _service.Record("RequestAd", std::string(QTX::ToString(_type)));
    QTX::QTXUtils::DoOnceNextFrame(engine::Delegate<>::Owned(this, [this] {
        // Set before the callback, so a listener that asks isAdReady gets true.
        _ready = true;
        OnAdLoadSuccess();
    }));
}

void StandInAdLogic::ShowAd() {
    _service.Record("ShowAd", std::string(QTX::ToString(_type)));
    _ready = false;
    if (_type == QTX::AdType::Interstitial) {
        OnAdShowSucceeded();
    } else if (engine::Random::value() <= adConfig().rewardAdShowSuccessRate) {
        OnAdReward();
    } else {
        OnAdShowFailed();
    }
    OnAdClosed();
}

}  // namespace app
