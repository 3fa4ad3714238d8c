#include "services_sdk/Utils/BaseServerTimeProvider.h"

#include "platform/Net/WebRequest.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

void BaseServerTimeProvider::FetchServerTime(std::function<void(const ServerTimeData&)> callback) {
    QTXUtils::StartCoroutine(
        [self = shared_from_this(), callback = std::move(callback)] { return FetchRoutine(self, callback); });
}

engine::Task<void> BaseServerTimeProvider::FetchRoutine(std::shared_ptr<const BaseServerTimeProvider> self,
                                                        std::function<void(const ServerTimeData&)> callback) {
    const auto request = engine::WebRequest::Get(self->GetURL());
    co_await request->SendWebRequest();
    if (!callback) co_return;
    if (request->result() == engine::WebRequest::Result::Success)
        callback(self->ParseResponse(request->text()));
    else
        callback(ServerTimeData("Error fetching time: " + request->error()));
}

}  // namespace QTX
