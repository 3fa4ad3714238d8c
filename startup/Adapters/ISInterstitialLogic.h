#pragma once

#include <memory>

#include "platform/Services/AdMediationService.h"
#include "services_sdk/Ad/AdLogic.h"

namespace Startup {

// The interstitial engine of the ad-mediation adapter: readiness, loads and shows go to the mediation, whose
// interstitial events become the SDK's ad callbacks. In the editor it simulates the mediation: always
// ready, loaded after a random delay, shown and closed at once.
class ISInterstitialLogic final : public QTX::AdLogic {
public:
    // Subscribes to the mediation's interstitial events, outside the editor.
    explicit ISInterstitialLogic(std::shared_ptr<engine::AdMediationService> mediation);
    ~ISInterstitialLogic() override;

    QTX::AdType adType() const override { return QTX::AdType::Interstitial; }
    bool isAdReady() override;
    void RequestAd() override;
    void ShowAd() override;

private:
    void OnLoadFailed(const engine::AdMediationService::AdError& error);
    void OnShowFailed(const engine::AdMediationService::AdError& error);

    const std::shared_ptr<engine::AdMediationService> _mediation;
    // Watched by the editor's delayed load.
    const std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Startup
