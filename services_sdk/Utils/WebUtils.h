#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Async/Task.h"
#include "services_sdk/Internal/QTXRoutine.h"

namespace QTX {

// Small HTTP operations on the engine's web client: the internet probe the ad module runs while it waits
// for an ad, and a fire-and-forget JSON POST. Main thread only; callbacks are called there.
class WebUtils {
public:
    // Header names and values, sent in this order.
    using HeaderList = std::vector<std::pair<std::string, std::string>>;
    using PostCallback = std::function<void(bool, const std::string&)>;

    static constexpr int kInternetCheckTimeoutSeconds = 10;
    // How long a JSON POST may take before it ends as an error, so a server that never answers cannot
    // keep its routine for ever.
    static constexpr int kPostTimeoutSeconds = 30;

    // One GET of the configured check address; true when it succeeded or the server answered 429 (a server
    // answered, so the device is online).
    static engine::Task<void> CheckInternet(std::function<void(bool)> callback);
    static void CheckInternetConnection(std::function<void(bool)> callback);

    // (true, response text) when the request ended without an error text, else (false, the error text).
    // Headers may carry secrets, so a request with headers follows redirects only within its origin.
    static std::shared_ptr<QTXRoutine> PostJson(std::string url, std::string json, PostCallback onComplete,
                                                std::optional<HeaderList> headers = std::nullopt,
                                                int timeoutSeconds = kPostTimeoutSeconds);
    static engine::Task<void> PostJsonCoroutine(std::string url, std::string json, PostCallback onComplete,
                                                std::optional<HeaderList> headers = std::nullopt,
                                                int timeoutSeconds = kPostTimeoutSeconds);

    // The address the probe asks: the configuration's setting, else the built-in default.
    static std::string internetCheckUrl();
};

}  // namespace QTX
