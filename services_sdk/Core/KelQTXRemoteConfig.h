#pragma once

#include <memory>

#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/RemoteConfigAdapter.h"

namespace QTX {

// The remote-configuration module's adapter choice; fetching and the cache hang on it.
class KelQTX::RemoteConfig {
public:
    static void InitModule();
    static const std::shared_ptr<RemoteConfigAdapter>& adapter();
    static void Reset();
};

}  // namespace QTX
