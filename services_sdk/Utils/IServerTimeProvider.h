#pragma once

#include <functional>

#include "services_sdk/Utils/ServerTimeData.h"

namespace QTX {

// A source of the current time. The callback is called once, later, on the main thread.
class IServerTimeProvider {
public:
    virtual ~IServerTimeProvider() = default;
    virtual void FetchServerTime(std::function<void(const ServerTimeData&)> callback) = 0;
};

}  // namespace QTX
