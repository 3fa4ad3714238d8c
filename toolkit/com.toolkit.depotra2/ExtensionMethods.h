/*
 * Lets requests, plain tasks and asset bundle requests be awaited through one overloaded name.
 */
#pragma once

#include <memory>

#include "toolkit/com.toolkit.depotra2/AssetBundleRequestAwaiter.h"
#include "toolkit/com.toolkit.depotra2/AsyncOperationAwaiter.h"
#include "toolkit/com.toolkit.depotra2/EngineWebRequestAwaiter.h"

namespace Toolkit::Depotra2 {

class ExtensionMethods {
public:
    // Sends request and awaits it: co_await ExtensionMethods::GetAwaiter(request).
    static EngineWebRequestAwaiter GetAwaiter(const std::shared_ptr<engine::WebRequest>& request) {
        // The request goes out during this call, not at the co_await, so request must not be null
        // and each call sends again.
        return EngineWebRequestAwaiter(request, request->SendWebRequest());
    }
    static AsyncOperationAwaiter GetAwaiter(engine::Task<void> operation) {
        return AsyncOperationAwaiter(std::move(operation));
    }
    // The awaiter shares ownership, keeping the operation alive while it is awaited.
    static AssetBundleRequestAwaiter GetAwaiter(std::shared_ptr<engine::AssetBundleRequest> operation) {
        return AssetBundleRequestAwaiter(std::move(operation));
    }
};

}  // namespace Toolkit::Depotra2
