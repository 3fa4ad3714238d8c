#pragma once

#include <memory>
#include <string>

#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

class AdLogic;
class AdShowContext;
struct AdModuleConfig;

// The ad-mediation bridge: it owns one load and show engine per full-screen format and serves the banner.
class AdAdapter : public Adapter2 {
public:
    AdAdapter() { enabled = true; }

    virtual AdLogic& interstitial() = 0;
    virtual AdLogic& rewardVideo() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    // The ad module's current show, or none.
    std::shared_ptr<AdShowContext> context() const;
    // The "ad" settings of the loaded configuration asset.
    const AdModuleConfig& moduleConfig() const;
    // The user data of the current show; none while no ad is shown.
    std::shared_ptr<const QTXDictionary> userData() const;
};

}  // namespace QTX
