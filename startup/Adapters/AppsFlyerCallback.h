#pragma once

#include <string>

#include "platform/Core/Behaviour.h"

namespace Startup {

// Receives the attribution SDK's conversion-data and app-open callbacks on the attribution SDK's scene
// object, and only logs them.
class AppsFlyerCallback final : public engine::Behaviour {
public:
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace Startup
