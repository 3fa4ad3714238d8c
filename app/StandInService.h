#pragma once

#include <string>

#include "app/StandInSettings.h"
#include "platform/Services/OutsideService.h"

namespace app {

// What the host's adapters share: the stand-in of their outside service, which records the SDK's calls and
// answers as the adapter's settings say.
class StandInService {
public:
    const engine::OutsideService& service() const { return _service; }

protected:
    StandInService(const std::string& serviceName, const StandInSettings& settings);

    engine::OutsideService _service;
};

}  // namespace app
