#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/RemoteConfigConfig.h"

namespace QTX {

// A source of remote configuration.
class RemoteConfigAdapter : public Adapter2 {
public:
    using FetchResult = std::unordered_map<std::string, std::string>;

    RemoteConfigAdapter() { enabled = true; }

    // isFirstTime: no cached configuration exists yet. onComplete runs once: (true, every key as text) on
    // success, (false, anything) on failure.
    virtual void FetchConfig(bool isFirstTime, std::function<void(bool, FetchResult)> onComplete) = 0;

    // The remote-configuration settings of the loaded configuration asset (the defaults when none is loaded),
    // with the fetch time-outs an adapter applies.
    RemoteConfigConfig moduleConfig() const;
};

}  // namespace QTX
