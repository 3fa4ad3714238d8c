#pragma once

#include <memory>

#include "platform/Services/AdMediationService.h"
#include "services_sdk/Ad/AdLogic.h"

namespace Startup {

// The rewarded-video engine of the ad-mediation adapter. The mediation keeps rewarded videos loaded by
// itself and reports availability; shows go to it with the show's placement, and its events become the SDK's
// ad callbacks, noting the network of the ad for the game's ad pacing layer. The SDK counts a rewarded show
// as a success by its reward, so the mediation's show-succeeded event has no part here. In the editor it
// simulates the mediation: always ready, loaded after a random delay, and each show rewarded as often as the
// SDK's rewardAdShowSuccessRate says.
class ISRewardedVideoLogic final : public QTX::AdLogic {
public:
    // Subscribes to the mediation's rewarded-video events, outside the editor.
    explicit ISRewardedVideoLogic(std::shared_ptr<engine::AdMediationService> mediation);
    ~ISRewardedVideoLogic() override;

    QTX::AdType adType() const override { return QTX::AdType::VideoReward; }
    bool isAdReady() override;
    void RequestAd() override;
    void ShowAd() override;

private:
    // The ad's network becomes the last rewarded video's, when the ad names one.
    static void RecordNetwork(const engine::AdMediationService::AdInfoPtr& adInfo);
    void OnShowFailed(const engine::AdMediationService::AdError& error,
                      const engine::AdMediationService::AdInfoPtr& adInfo);

    const std::shared_ptr<engine::AdMediationService> _mediation;
    // Watched by the editor's delayed load.
    const std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Startup
