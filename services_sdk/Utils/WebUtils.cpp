/*
 * Runs an internet probe and a JSON POST as coroutines on the engine's web client.
 * CheckInternetConnection and PostJson start the coroutines that do the work, and the outcome
 * arrives through a callback. PostJson also hands back the routine it started.
 */
#include "services_sdk/Utils/WebUtils.h"

#include <stdexcept>

#include "platform/Net/WebRequest.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {
constexpr int64_t kTooManyRequests = 429;
}  // namespace

std::string WebUtils::internetCheckUrl() {
    const auto config = KelQTX::Config();
    return config ? config->common.internetCheckUrl : SDKConfig{}.internetCheckUrl;
}

engine::Task<void> WebUtils::CheckInternet(std::function<void(bool)> callback) {
    const auto request = engine::WebRequest::Get(internetCheckUrl());
    request->setTimeout(kInternetCheckTimeoutSeconds);
    co_await request->SendWebRequest();
    // The status code is looked at besides the result so that a 429 answer counts as connected.
    const bool connected = request->result() == engine::WebRequest::Result::Success ||
                           request->responseCode() == kTooManyRequests;
    QTXUtils::SafeInvoke(callback, connected);
}

void WebUtils::CheckInternetConnection(std::function<void(bool)> callback) {
    QTXUtils::StartCoroutine([callback = std::move(callback)] { return CheckInternet(callback); });
}

std::shared_ptr<QTXRoutine> WebUtils::PostJson(std::string url, std::string json, PostCallback onComplete,
                                               std::optional<HeaderList> headers, int timeoutSeconds) {
    // The lambda owns the arguments, because the caller's may be gone when the coroutine runs.
    // PostJsonCoroutine takes them by value, so its frame holds its own across the co_await.
    return QTXUtils::StartCoroutine(
        [url = std::move(url), json = std::move(json), onComplete = std::move(onComplete),
         headers = std::move(headers),
         timeoutSeconds] { return PostJsonCoroutine(url, json, onComplete, headers, timeoutSeconds); });
}

engine::Task<void> WebUtils::PostJsonCoroutine(std::string url, std::string json, PostCallback onComplete,
                                               std::optional<HeaderList> headers, int timeoutSeconds) {
    // The text is already UTF-8; it goes out as raw bytes with no content type of our own.
    const auto request = engine::WebRequest::Post(std::move(url), std::move(json), {});
    try {
        request->setTimeout(timeoutSeconds);
        // A list that is present but empty still restricts redirects; only nullopt leaves the
        // client's default.
        if (headers) {
            request->setRedirects(engine::WebRequest::Redirects::SameOrigin);
            for (const auto& [name, value] : *headers)
                request->SetRequestHeader(name, value);
        }
    } catch (const std::invalid_argument& failure) {
        // A header the client refuses (a line break, a bad name) fails the request before anything is sent.
        QTXUtils::SafeInvoke(onComplete, false, std::string(failure.what()));
        // Ends here so that onComplete is not called a second time by the code below.
        co_return;
    }
    co_await request->SendWebRequest();
    // The error text decides, not the status code. On failure the callback gets that text, and the
    // response body is not passed on.
    if (request->error().empty())
        QTXUtils::SafeInvoke(onComplete, true, request->text());
    else
        QTXUtils::SafeInvoke(onComplete, false, request->error());
}

}  // namespace QTX
