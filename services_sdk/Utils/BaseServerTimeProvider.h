#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "services_sdk/Utils/IServerTimeProvider.h"

namespace QTX {

// A time provider that GETs one address and reads the time from the answer's text. Held by std::shared_ptr:
// a fetch keeps its provider alive until it answers.
class BaseServerTimeProvider : public IServerTimeProvider,
                               public std::enable_shared_from_this<BaseServerTimeProvider> {
public:
    void FetchServerTime(std::function<void(const ServerTimeData&)> callback) override;

    virtual std::string GetURL() const = 0;
    virtual ServerTimeData ParseResponse(const std::string& text) const = 0;

private:
    static engine::Task<void> FetchRoutine(std::shared_ptr<const BaseServerTimeProvider> self,
                                           std::function<void(const ServerTimeData&)> callback);
};

}  // namespace QTX
