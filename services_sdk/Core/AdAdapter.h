#pragma once

#include <string>

#include "services_sdk/Core/Adapter2.h"

namespace QTX {

// The ad-mediation bridge. The load and show engines it hands to the ad module arrive with that module.
class AdAdapter : public Adapter2 {
public:
    AdAdapter() { enabled = true; }

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace QTX
