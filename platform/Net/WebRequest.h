#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Async/TaskCompletionSource.h"

namespace engine {

struct WebTransfer;

// One HTTP(S) or file:// request on the process-wide web client. Transfers run off the main thread; the
// outcome is handed over in the frame loop's EarlyUpdate step, so results only change between frames.
// Everything here is called on the main thread.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    // Where redirects may lead. SameOrigin is for requests that carry secrets: a redirect to another scheme,
    // host or port (https to http included) ends the request as a ConnectionError before anything is sent
    // there.
    enum class Redirects { Follow, SameOrigin };

    // The largest response body taken by default; a longer one ends the request as a DataProcessingError.
    static constexpr std::uint64_t kDefaultMaxResponseBytes = 32ull << 20;
    // The result's enumerator name, as logs print it.
    static std::string_view ResultName(Result result);
    // "scheme://host:port" of an absolute address, in lower case, the port filled in from the scheme; empty
    // when the address does not parse. Two addresses are of one origin when these are equal.
    static std::string OriginOf(std::string_view url);

    // Orders header names without regard to case, as HTTP compares them.
    struct HeaderNameLess {
        bool operator()(std::string_view a, std::string_view b) const;
        using is_transparent = void;
    };
    using HeaderMap = std::map<std::string, std::string, HeaderNameLess>;

    WebRequest(std::string url, std::string method);
    virtual ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    const std::string& url() const { return _url; }
    const std::string& method() const { return _method; }

    // Replaces the body sent (and its content type); before sending only.
    void SetBody(std::string body, std::string contentType);
    // Before sending only; names and values must not hold line breaks, names no colon.
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;

    // Seconds for the whole transfer; 0 means none.
    int timeout() const { return _timeout; }
    void setTimeout(int seconds);
    // Before sending only.
    Redirects redirects() const { return _redirects; }
    void setRedirects(Redirects redirects);
    std::uint64_t maxResponseBytes() const { return _maxResponseBytes; }
    void setMaxResponseBytes(std::uint64_t bytes);

    // Starts the transfer (once). The task completes on the main thread during a frame step.
    Task<void> SendWebRequest();
    // Ends a running request as a ConnectionError at the next frame step; no effect once done.
    void Abort();

    bool isDone() const { return _result != Result::InProgress; }
    Result result() const { return _result; }
    const std::string& error() const { return _error; }
    std::int64_t responseCode() const { return _responseCode; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const HeaderMap& responseHeaders() const { return _responseHeaders; }
    const std::string& text() const { return _body; }
    std::span<const std::byte> data() const { return std::as_bytes(std::span(_body.data(), _body.size())); }
    // 0..1; 1 once done. 0 while the length is unknown.
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;

private:
    friend class WebClient;

    // Takes the outcome of a transfer that ended on the worker.
    void Complete(WebTransfer& transfer);
    // Ends the request without a transfer outcome.
    void Fail(Result result, std::string error);
    void Finish();

    std::string _url;
    std::string _method;
    std::string _requestBody;
    std::string _contentType;
    std::vector<std::pair<std::string, std::string>> _requestHeaders;
    int _timeout = 0;
    Redirects _redirects = Redirects::Follow;
    std::uint64_t _maxResponseBytes = kDefaultMaxResponseBytes;
    bool _sent = false;
    std::shared_ptr<WebTransfer> _transfer;
    std::optional<TaskCompletionSource<void>> _completion;

    Result _result = Result::InProgress;
    std::string _error;
    std::int64_t _responseCode = 0;
    HeaderMap _responseHeaders;
    std::string _body;
};

}  // namespace engine
