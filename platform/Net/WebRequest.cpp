/*
 * Collects and checks what a request is to send, hands a copy of it to WebClient as a WebTransfer
 * and takes the outcome back. The setters work until SendWebRequest, which freezes the request and
 * returns the task to await. WebClient later calls Complete or Fail on the main thread; both store
 * the outcome and end in Finish, which completes that task. While the transfer runs, progress is
 * read from its atomic counters.
 */
#include "platform/Net/WebRequest.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log/Debug.h"
#include "platform/Net/CurlLibrary.h"
#include "platform/Net/WebClient.h"
#include "platform/Net/WebTransfer.h"
#include "platform/Text/AsciiCase.h"

namespace engine {
namespace {

// The lower-case scheme of an address, empty when it names none.
std::string SchemeOf(std::string_view url) {
    const auto end = url.find("://");
    if (end == std::string_view::npos || end == 0) return {};
    return AsciiCase::Lower(url.substr(0, end));
}

// Percent-encodes what libcurl refuses in an address (blanks, controls, non-ASCII bytes), so file paths
// and hand-made addresses go through as written; existing escapes are kept.
std::string EscapeForTransfer(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(url.size());
    for (const char c : url) {
        // char may be signed. Without the cast a byte above 0x7F would be negative and index
        // outside kHex. A blank, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F ||
            std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos) {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Sending copies the settings into the transfer, so a later change would have no effect; throwing
// makes that visible.
void RequireUnsent(bool sent) {
    if (sent) throw std::logic_error("WebRequest: cannot change a request once it is sent");
}

}  // namespace

bool WebRequest::HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
    return AsciiCase::Less(a, b);
}

std::string_view WebRequest::ResultName(Result result) {
    switch (result) {
        case Result::InProgress:
            return "InProgress";
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        case Result::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

// Gives scheme, host and port in lower case, or an empty string on any failure, which callers must
// not treat as a match. Also called on the worker thread.
std::string WebRequest::OriginOf(std::string_view url) {
    std::string missing;
    const CurlLibrary* curl = CurlLibrary::Load(missing);
    if (!curl) {
        Debug::LogErrorFormat("[WebRequest] Cannot read the origin of an address: {}", missing);
        return {};
    }
    CURLU* const parsed = curl->Url();
    if (!parsed) return {};
    std::string origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    // The default port is filled in, so an https address without a port has the same origin as one
    // that names 443.
    if (curl->UrlSet(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
        curl->UrlGet(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl->UrlGet(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl->UrlGet(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = AsciiCase::Lower(std::string(scheme) + "://" + host + ":" + port);
    }
    // When a step above fails, the parts after it are still null, which curl_free accepts.
    curl->Free(scheme);
    curl->Free(host);
    curl->Free(port);
    curl->UrlCleanup(parsed);
    return origin;
}

WebRequest::WebRequest(std::string url, std::string method)
    : _url(std::move(url)), _method(std::move(method)) {
    if (_method.empty()) throw std::invalid_argument("WebRequest: empty method");
}

WebRequest::~WebRequest() = default;

// Requests are made as shared pointers because SendWebRequest hands the client a pointer to itself
// through shared_from_this.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::make_shared<WebRequest>(std::move(url), "HEAD");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>(std::move(url), "POST");
    request->SetBody(std::move(body), std::move(contentType));
    return request;
}

void WebRequest::SetBody(std::string body, std::string contentType) {
    RequireUnsent(_sent);
    _requestBody = std::move(body);
    _contentType = std::move(contentType);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    RequireUnsent(_sent);
    // A line break would let a value start a header (or a body) of its own.
    if (name.empty() || name.find_first_of(":\r\n \t") != std::string::npos)
        throw std::invalid_argument("WebRequest: invalid header name \"" + name + "\"");
    if (value.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("WebRequest: header \"" + name + "\" has a line break in its value");
    // Names match whatever their case, so setting "accept" after "Accept" replaces the value and
    // adds no second header.
    const auto same = std::find_if(_requestHeaders.begin(), _requestHeaders.end(),
                                   [&](const auto& header) { return AsciiCase::Equals(header.first, name); });
    if (same != _requestHeaders.end())
        same->second = value;
    else
        _requestHeaders.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [key, value] : _requestHeaders)
        if (AsciiCase::Equals(key, name)) return value;
    return std::nullopt;
}

void WebRequest::setTimeout(int seconds) {
    RequireUnsent(_sent);
    // 0 is allowed and means no time limit.
    if (seconds < 0) throw std::invalid_argument("WebRequest: negative timeout");
    _timeout = seconds;
}

void WebRequest::setRedirects(Redirects redirects) {
    RequireUnsent(_sent);
    _redirects = redirects;
}

void WebRequest::setMaxResponseBytes(std::uint64_t bytes) {
    RequireUnsent(_sent);
    _maxResponseBytes = bytes;
}

Task<void> WebRequest::SendWebRequest() {
    if (_sent) throw std::logic_error("WebRequest: a request is sent only once");
    _sent = true;
    // Made before anything can fail, because Finish would otherwise have no task to complete.
    _completion.emplace();
    const Task<void> task = _completion->task();

    // A bad address does not throw: the caller gets a task that is already finished, with the
    // reason in the error. The request counts as sent all the same.
    const std::string scheme = SchemeOf(_url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        Fail(Result::ConnectionError,
             scheme.empty() ? "Malformed URL: " + _url : "Unsupported URL scheme: " + scheme);
        return task;
    }

    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = EscapeForTransfer(_url);
    transfer->method = _method;
    transfer->body = _requestBody;
    transfer->headers = _requestHeaders;
    // A Content-Type header set by the caller wins over the type given with the body.
    if (!_contentType.empty() && !GetRequestHeader("Content-Type"))
        transfer->headers.emplace_back("Content-Type", _contentType);
    transfer->timeoutSeconds = _timeout;
    transfer->sameOriginOnly = _redirects == Redirects::SameOrigin;
    transfer->maxResponseBytes = _maxResponseBytes;
    // Kept for the progress readers and for Abort, which needs the transfer's id.
    _transfer = transfer;
    WebClient::Instance().Start(shared_from_this(), std::move(transfer));
    return task;
}

void WebRequest::Abort() {
    // Without a transfer the request was never handed over. The client is checked because Instance
    // would start a new one, which knows nothing of this request.
    if (isDone() || !_transfer || !WebClient::isRunning()) return;
    WebClient::Instance().Abort(*this);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    const auto found = _responseHeaders.find(name);
    if (found == _responseHeaders.end()) return std::nullopt;
    return found->second;
}

float WebRequest::downloadProgress() const {
    // Means finished, not successful: a failed request reports 1 as well.
    if (isDone()) return 1.0f;
    if (!_transfer) return 0.0f;
    const auto expected = _transfer->expectedBytes.load(std::memory_order_relaxed);
    // The size is -1 when unknown. Returning here also avoids a division by zero.
    if (expected <= 0) return 0.0f;
    const auto received = _transfer->downloadedBytes.load(std::memory_order_relaxed);
    // 50 of 200 bytes gives 0.25.
    return std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
}

std::uint64_t WebRequest::downloadedBytes() const {
    return _transfer ? _transfer->downloadedBytes.load(std::memory_order_relaxed) : 0;
}

// Moves the contents out of the transfer, which is spent afterwards. The worker is done with it by
// now.
void WebRequest::Complete(WebTransfer& transfer) {
    _result = transfer.result;
    _error = std::move(transfer.error);
    _responseCode = transfer.responseCode;
    _responseHeaders = std::move(transfer.responseHeaders);
    _body = std::move(transfer.responseBody);
    Finish();
}

void WebRequest::Fail(Result result, std::string error) {
    // The response code, headers and body are left as they were, since no response is taken over.
    _result = result;
    _error = std::move(error);
    Finish();
}

void WebRequest::Finish() {
    // Resumes whoever awaits the request, so it comes last.
    if (_completion) _completion->TrySetResult();
}

}  // namespace engine
