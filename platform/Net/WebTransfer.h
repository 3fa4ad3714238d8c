#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Net/WebRequest.h"

namespace engine {

// A request as the web client's worker runs it. The request fields are fixed before it is queued; the
// response fields belong to the worker until the transfer is handed back through the client's queue;
// only the counters are read while it runs.
struct WebTransfer {
    std::uint64_t id = 0;
    std::string url;
    std::string method;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 0;
    bool sameOriginOnly = false;
    std::uint64_t maxResponseBytes = WebRequest::kDefaultMaxResponseBytes;

    std::atomic<std::uint64_t> downloadedBytes{0};
    // -1 while unknown.
    std::atomic<std::int64_t> expectedBytes{-1};

    WebRequest::Result result = WebRequest::Result::InProgress;
    std::string error;
    // Why the worker itself ended the transfer (a refused redirect, a body over the limit); empty otherwise.
    std::string refusal;
    std::int64_t responseCode = 0;
    std::string statusLine;
    WebRequest::HeaderMap responseHeaders;
    std::string responseBody;
};

}  // namespace engine
