/*
 * Runs web transfers on a worker thread and brings their outcomes back to the main thread. Start
 * files the request in _running under a new id and queues its transfer; Run gives the transfer a
 * libcurl handle, drives it and puts it into _finished; Deliver matches the id with _running and
 * completes the request. The mutex guards the queues and the stop flag that both threads use,
 * while _running and _abortedRequests belong to the main thread alone. A transfer's plain fields
 * belong to the worker from Start until it appears in _finished.
 */
#include "platform/Net/WebClient.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Loop/PlayerLoop.h"
#include "platform/Net/CurlLibrary.h"
#include "platform/Net/WebRequest.h"
#include "platform/Net/WebTransfer.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

constexpr const char* kAborted = "Request aborted";

// libcurl, which the client's constructor loads before any transfer exists.
const CurlLibrary& Curl() {
    std::string error;
    const CurlLibrary* library = CurlLibrary::Load(error);
    if (!library) throw std::runtime_error("WebClient: cannot load libcurl: " + error);
    return *library;
}

std::unique_ptr<WebClient>& instance() {
    // Destroyed at exit, which runs the client's destructor and so joins the thread if no Shutdown
    // came before.
    static std::unique_ptr<WebClient> client;
    return client;
}

// Registered at load, so a Runtime shutdown always stops the client (and its thread) it may have started.
const bool gRegistered = (Runtime::AddSystem(nullptr, &WebClient::Shutdown), true);

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool StartsWithHttp(std::string_view line) {
    return line.size() >= 5 && line.substr(0, 5) == "HTTP/";
}

}  // namespace

// Worker thread only, apart from construction and destruction.
struct WebClient::Worker {
    // The libcurl state of one transfer. Its address is given to libcurl as the callbacks' user
    // data, so it must not move: it cannot be copied and lives behind a unique_ptr.
    struct Easy {
        CURL* handle = nullptr;
        curl_slist* headers = nullptr;
        std::shared_ptr<WebTransfer> transfer;
        // The origin every request of a same-origin transfer must go to.
        std::string origin;
        // libcurl writes its detailed message here while the handle lives. It starts empty so that
        // Finish can tell whether there is one.
        char error[CURL_ERROR_SIZE] = {};

        Easy() = default;
        Easy(const Easy&) = delete;
        Easy& operator=(const Easy&) = delete;
        ~Easy() {
            // The handle goes before the header list it refers to. The list may be null, which
            // libcurl accepts.
            if (handle) Curl().EasyCleanup(handle);
            Curl().SlistFreeAll(headers);
        }
    };

    CURLM* multi = nullptr;
    // Keyed by the transfer id, the same number that WebClient::_running uses.
    std::map<std::uint64_t, std::unique_ptr<Easy>> easies;
    // Filled by Fail and Finish without a lock; Run moves the entries to the client's queue under
    // the mutex.
    std::vector<std::shared_ptr<WebTransfer>> finished;

    Worker() : multi(Curl().MultiInit()) {
        if (!multi) throw std::runtime_error("WebClient: curl_multi_init failed");
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        // The easy handles have to leave the multi handle before it is cleaned up.
        RemoveAll();
        Curl().MultiCleanup(multi);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Easy*>(user)->transfer;
        const size_t length = size * count;
        // With a limit of 100 and 90 bytes stored, 10 more are accepted and 11 are refused. The
        // min keeps the unsigned subtraction from wrapping.
        if (length > transfer.maxResponseBytes -
                         std::min<std::uint64_t>(transfer.responseBody.size(), transfer.maxResponseBytes)) {
            transfer.refusal = LimitMessage(transfer);
            // Returning less than the given length makes libcurl end the transfer with
            // CURLE_WRITE_ERROR. The refusal text set above is how Finish tells this case from
            // other write errors.
            return 0;
        }
        transfer.responseBody.append(data, length);
        // Atomic because the main thread reads it for progress while the transfer runs. Relaxed
        // order is enough: the body itself is handed over through the client's mutex.
        transfer.downloadedBytes.fetch_add(length, std::memory_order_relaxed);
        return length;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Easy*>(user)->transfer;
        const size_t length = size * count;
        const std::string_view line = Trim(std::string_view(data, length));
        if (StartsWithHttp(line)) {
            // A new response (after a redirect or an interim 1xx): only the last one counts.
            transfer.statusLine = line;
            transfer.responseHeaders.clear();
            return length;
        }
        const auto colon = line.find(':');
        // The blank line that ends the headers and lines without a name are skipped, but still
        // count as taken, since a shorter return would fail the transfer.
        if (colon == std::string_view::npos || colon == 0) return length;
        const std::string name(Trim(line.substr(0, colon)));
        const std::string value(Trim(line.substr(colon + 1)));
        const auto [entry, added] = transfer.responseHeaders.emplace(name, value);
        // A repeated header is joined to the first one: values "a" and "b" become "a, b".
        if (!added) entry->second += ", " + value;
        return length;
    }

    static std::string LimitMessage(const WebTransfer& transfer) {
        return "The response is larger than the limit of " + std::to_string(transfer.maxResponseBytes) +
               " bytes";
    }

    // Called before each request of a transfer goes out, redirects included, once connected.
    static int OnRequest(void* user, char*, char*, int, int) {
        auto& easy = *static_cast<Easy*>(user);
        char* current = nullptr;
        Curl().EasyGetinfo(easy.handle, CURLINFO_EFFECTIVE_URL, &current);
        // An empty origin means the address could not be read. It never counts as a match, or two
        // unreadable addresses would pass as the same origin.
        if (current && WebRequest::OriginOf(current) == easy.origin && !easy.origin.empty())
            return CURL_PREREQFUNC_OK;
        // libcurl reports the abort only as CURLE_ABORTED_BY_CALLBACK, so the reason is kept for
        // Finish.
        easy.transfer->refusal = std::string("Redirect to ") + (current ? current : "another address") +
                                 " refused: the request may only go to " + easy.origin;
        return CURL_PREREQFUNC_ABORT;
    }

    // libcurl gives a total of 0 while the size is unknown, which is stored as -1. Any return
    // value but 0 could end the transfer.
    static int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        static_cast<Easy*>(user)->transfer->expectedBytes.store(total > 0 ? total : -1,
                                                                std::memory_order_relaxed);
        return 0;
    }

    // For transfers that never got going. They take the same finished list as the others, so their
    // requests still complete through Deliver.
    void Fail(const std::shared_ptr<WebTransfer>& transfer, std::string error) {
        transfer->result = WebRequest::Result::ConnectionError;
        transfer->error = std::move(error);
        finished.push_back(transfer);
    }

    // Until the last line the local pointer owns the Easy, so each early return also frees its
    // handle and headers. The Easy gets a copy of the transfer pointer, which leaves the argument
    // usable for Fail.
    void Add(std::shared_ptr<WebTransfer> transfer) {
        auto easy = std::make_unique<Easy>();
        easy->transfer = transfer;
        easy->handle = Curl().EasyInit();
        if (!easy->handle) return Fail(transfer, "curl_easy_init failed");
        if (!Configure(*easy)) return Fail(transfer, "Cannot set up the request");
        if (Curl().MultiAddHandle(multi, easy->handle) != CURLM_OK)
            return Fail(transfer, "Cannot start the request");
        easies.emplace(transfer->id, std::move(easy));
    }

    bool Configure(Easy& easy) {
        const WebTransfer& transfer = *easy.transfer;
        CURL* const handle = easy.handle;
        for (const auto& [name, value] : transfer.headers) {
            // "Name;" is libcurl's way of sending a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // Append returns null on failure and leaves the old list intact, so the member is
            // replaced only on success and the destructor can free what was built so far.
            curl_slist* const grown = Curl().SlistAppend(easy.headers, line.c_str());
            if (!grown) return false;
            easy.headers = grown;
        }
        const bool hasBody = transfer.method != "GET" && transfer.method != "HEAD";
        if (hasBody) {
            // No 100-continue round trip before the body.
            curl_slist* const grown = Curl().SlistAppend(easy.headers, "Expect:");
            if (!grown) return false;
            easy.headers = grown;
        }

        bool ok = Curl().EasySetopt(handle, CURLOPT_URL, transfer.url.c_str()) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK;
        // A request may name a file itself, but a redirect may not lead to one.
        ok &= Curl().EasySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_MAXREDIRS, 32L) == CURLE_OK;
        // Keeps libcurl from using signals for its timeouts, which do not go well with a process
        // of several threads.
        ok &= Curl().EasySetopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_ERRORBUFFER, easy.error) == CURLE_OK;
        // Collect gets from a libcurl message back to this Easy through the private pointer.
        ok &= Curl().EasySetopt(handle, CURLOPT_PRIVATE, &easy) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_WRITEFUNCTION, &Worker::OnBody) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_WRITEDATA, &easy) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_HEADERFUNCTION, &Worker::OnHeader) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_HEADERDATA, &easy) == CURLE_OK;
        // libcurl calls the progress function only when its progress meter is not switched off.
        ok &= Curl().EasySetopt(handle, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress) == CURLE_OK;
        ok &= Curl().EasySetopt(handle, CURLOPT_XFERINFODATA, &easy) == CURLE_OK;
        if (easy.headers) ok &= Curl().EasySetopt(handle, CURLOPT_HTTPHEADER, easy.headers) == CURLE_OK;
        // Stops a response whose announced length is over the limit; OnBody holds the limit when
        // no length is announced. The min keeps a huge limit from turning negative in the signed
        // type. A limit of 0 means no limit to libcurl, but OnBody then refuses the first byte.
        ok &= Curl().EasySetopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(std::min<std::uint64_t>(
                                    transfer.maxResponseBytes, std::numeric_limits<curl_off_t>::max()))) ==
              CURLE_OK;
        if (transfer.sameOriginOnly) {
            // OnRequest compares each request's address with this, so it is set before the handle
            // is started.
            easy.origin = WebRequest::OriginOf(transfer.url);
            ok &= Curl().EasySetopt(handle, CURLOPT_PREREQFUNCTION, &Worker::OnRequest) == CURLE_OK;
            ok &= Curl().EasySetopt(handle, CURLOPT_PREREQDATA, &easy) == CURLE_OK;
        }
        // With 0 the option is not set, and libcurl puts no limit on the total time.
        if (transfer.timeoutSeconds > 0)
            ok &= Curl().EasySetopt(handle, CURLOPT_TIMEOUT, static_cast<long>(transfer.timeoutSeconds)) ==
                  CURLE_OK;
        if (transfer.method == "HEAD") {
            ok &= Curl().EasySetopt(handle, CURLOPT_NOBODY, 1L) == CURLE_OK;
        } else if (hasBody) {
            // POSTFIELDS below makes the request a POST; for other methods, such as PUT, this
            // replaces just the verb.
            if (transfer.method != "POST")
                ok &= Curl().EasySetopt(handle, CURLOPT_CUSTOMREQUEST, transfer.method.c_str()) == CURLE_OK;
            // libcurl keeps this pointer and does not copy the body. The Easy holds the transfer
            // until after its handle is cleaned up, so the bytes stay in place.
            ok &= Curl().EasySetopt(handle, CURLOPT_POSTFIELDS, transfer.body.data()) == CURLE_OK;
            // The size is given explicitly so that a body with zero bytes in it is sent whole.
            ok &= Curl().EasySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                                    static_cast<curl_off_t>(transfer.body.size())) == CURLE_OK;
        } else if (transfer.method != "GET") {
            ok &= Curl().EasySetopt(handle, CURLOPT_CUSTOMREQUEST, transfer.method.c_str()) == CURLE_OK;
        }
        return ok;
    }

    void Remove(std::uint64_t id) {
        // An abort can arrive after the transfer has finished, or after Add failed, so an unknown
        // id is normal here.
        const auto found = easies.find(id);
        if (found == easies.end()) return;
        Curl().MultiRemoveHandle(multi, found->second->handle);
        easies.erase(found);
    }

    void RemoveAll() {
        for (const auto& [id, easy] : easies)
            Curl().MultiRemoveHandle(multi, easy->handle);
        easies.clear();
    }

    // Turns libcurl's code and the HTTP status into the request's result and error text, then
    // queues the transfer for the main thread.
    void Finish(Easy& easy, CURLcode code) {
        WebTransfer& transfer = *easy.transfer;
        long status = 0;
        // Stays 0 when there was no HTTP response, as for a file, so a file that was read counts
        // as a success below.
        Curl().EasyGetinfo(easy.handle, CURLINFO_RESPONSE_CODE, &status);
        transfer.responseCode = status;
        // libcurl counts a 404 as a completed transfer. It becomes a ProtocolError with the status
        // line as its text, and the body received stays available.
        if (code == CURLE_OK && status >= 400) {
            transfer.result = WebRequest::Result::ProtocolError;
            transfer.error =
                transfer.statusLine.empty() ? "HTTP " + std::to_string(status) : transfer.statusLine;
        } else if (code == CURLE_OK) {
            transfer.result = WebRequest::Result::Success;
        } else if (code == CURLE_FILESIZE_EXCEEDED ||
                   (code == CURLE_WRITE_ERROR && !transfer.refusal.empty())) {
            transfer.result = WebRequest::Result::DataProcessingError;
            // Built anew because CURLE_FILESIZE_EXCEEDED comes from libcurl's own check, which
            // leaves no refusal text.
            transfer.error = LimitMessage(transfer);
        } else if (code == CURLE_ABORTED_BY_CALLBACK && !transfer.refusal.empty()) {
            transfer.result = WebRequest::Result::ConnectionError;
            transfer.error = transfer.refusal;
        } else {
            // A write error without a refusal did not come from the size limit, so it is put down
            // to processing the data.
            const bool decoding = code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR;
            transfer.result =
                decoding ? WebRequest::Result::DataProcessingError : WebRequest::Result::ConnectionError;
            transfer.error = easy.error[0] != '\0' ? std::string(easy.error) : Curl().EasyStrerror(code);
        }
        finished.push_back(easy.transfer);
    }

    // Moves the transfers libcurl reports done to the finished list.
    void Collect() {
        int queued = 0;
        while (CURLMsg* const message = Curl().MultiInfoRead(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Easy* easy = nullptr;
            Curl().EasyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &easy);
            // Read before Remove, since taking the handle off the multi handle invalidates the
            // message.
            const CURLcode code = message->data.result;
            Finish(*easy, code);
            // Destroys the Easy. The transfer lives on through the pointer that Finish put in the
            // finished list.
            Remove(easy->transfer->id);
        }
    }
};

WebClient& WebClient::Instance() {
    auto& client = instance();
    // Created without a lock, so the first use has to come from the main thread. If the
    // constructor throws, nothing is stored and the next call tries again.
    if (!client) client.reset(new WebClient());
    return *client;
}

void WebClient::Shutdown() {
    // Taken out first, so whatever the completions resume starts on a fresh client.
    std::unique_ptr<WebClient> client = std::move(instance());
    if (!client) return;
    // Joins the worker, so nothing else touches the client's members from here on.
    client->Stop();
    // Outcomes that had finished but were not delivered yet are dropped: their requests are still
    // in this map and end as aborted too.
    auto running = std::move(client->_running);
    for (const auto& [id, request] : running)
        request->Fail(WebRequest::Result::ConnectionError, kAborted);
}

bool WebClient::isRunning() {
    // Looks without creating, so asking does not start a client.
    return instance() != nullptr;
}

WebClient::WebClient() {
    static std::once_flag initialized;
    // Global setup runs once per process, and clients started after a Shutdown build on it. If it
    // throws, the flag stays unset and the next client tries again.
    std::call_once(initialized, [] {
        if (Curl().GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("WebClient: curl_global_init failed");
    });
    // The worker must exist before the thread starts, because Run uses it without a check.
    _worker = std::make_unique<Worker>();
    _thread = std::thread([this] { Run(); });
}

WebClient::~WebClient() {
    Stop();
}

void WebClient::Stop() {
    // Shutdown stops the client before destroying it, so the destructor's second call ends here.
    if (!_thread.joinable()) return;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Without this the join could wait until the poll in Run times out, up to a second.
    Wake();
    _thread.join();
    // Only after the join, as both Run and Wake use the multi handle.
    _worker.reset();
}

void WebClient::Wake() {
    // The wakeup may be called from another thread while the worker polls. One that comes before
    // the poll makes the next poll return at once, so it is not lost.
    Curl().MultiWakeup(_worker->multi);
}

void WebClient::InstallStep() {
    // The step stays in the loop over a Shutdown, so a later client must not add it twice.
    if (PlayerLoop::HasStep(LoopPhase::EarlyUpdate, kStepMarker)) return;
    PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, std::string(kStepMarker), [] {
        // Checked first because Instance would start a client just to find nothing to deliver.
        if (isRunning()) Instance().Deliver();
    });
}

void WebClient::Start(std::shared_ptr<WebRequest> request, std::shared_ptr<WebTransfer> transfer) {
    InstallStep();
    // Written before the transfer is queued, since the worker reads the id as soon as it takes the
    // transfer.
    transfer->id = _nextId++;
    // Keeps the request alive until its outcome is delivered, even if the caller drops it.
    _running.emplace(transfer->id, std::move(request));
    {
        std::lock_guard lock(_mutex);
        _added.push_back(std::move(transfer));
    }
    Wake();
}

void WebClient::Abort(const WebRequest& request) {
    const std::uint64_t id = request._transfer->id;
    if (!_running.contains(id)) return;
    // The id goes to two places: this list settles the request at the next Deliver, whatever the
    // worker is doing, and _aborted makes the worker drop the transfer.
    _abortedRequests.push_back(id);
    {
        std::lock_guard lock(_mutex);
        _aborted.push_back(id);
    }
    Wake();
}

void WebClient::Deliver() {
    std::deque<std::shared_ptr<WebTransfer>> finished;
    {
        std::lock_guard lock(_mutex);
        finished.swap(_finished);
    }
    // Settled before any request completes: a completion resumes code that may start requests or even
    // shut the client down.
    std::vector<std::shared_ptr<WebRequest>> aborted;
    std::vector<std::pair<std::shared_ptr<WebRequest>, std::shared_ptr<WebTransfer>>> completed;
    // Moves a request out of _running, so each gets one outcome. Returns null for an id already
    // settled, which is how a finished transfer of an aborted request is dropped.
    const auto take = [this](std::uint64_t id) {
        std::shared_ptr<WebRequest> request;
        if (const auto found = _running.find(id); found != _running.end()) {
            request = std::move(found->second);
            _running.erase(found);
        }
        return request;
    };
    // Aborts first: a request aborted while its transfer was finishing stays aborted.
    for (const std::uint64_t id : std::exchange(_abortedRequests, {}))
        if (auto request = take(id)) aborted.push_back(std::move(request));
    for (auto& transfer : finished)
        if (auto request = take(transfer->id))
            completed.emplace_back(std::move(request), std::move(transfer));

    for (const auto& request : aborted)
        request->Fail(WebRequest::Result::ConnectionError, kAborted);
    for (const auto& [request, transfer] : completed)
        request->Complete(*transfer);
}

std::size_t WebClient::readyCount() {
    std::lock_guard lock(_mutex);
    return _finished.size() + _abortedRequests.size();
}

bool WebClient::WaitForOutcomes(const std::function<std::size_t()>& held, std::chrono::milliseconds timeout) {
    // The deadline is looked at only after a wait has timed out, so even a timeout of 0 counts the
    // outcomes first.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(_mutex);
    for (;;) {
        const std::size_t ready = _finished.size() + _abortedRequests.size();
        // held is called without the mutex, as it may take a lock of its own and the worker must
        // be able to go on queueing outcomes.
        lock.unlock();
        const std::size_t waiting = held ? held() : 0;
        // With 3 requests running, 1 finished and 2 held, 1 + 2 reaches 3 and the wait is over.
        // With none running it returns at once.
        if (ready + waiting >= _running.size()) return true;
        lock.lock();
        // A held request's arrival is seen only by asking again, so the wait is short.
        if (_outcomes.wait_until(
                lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(1))) ==
                std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

void WebClient::Run() {
    for (;;) {
        std::vector<std::shared_ptr<WebTransfer>> added;
        std::vector<std::uint64_t> aborted;
        {
            std::lock_guard lock(_mutex);
            // Transfers still queued are left where they are; Shutdown fails their requests from
            // _running.
            if (_stopping) break;
            added.swap(_added);
            aborted.swap(_aborted);
        }
        // Adds come before aborts: a transfer started and aborted within one round must be known
        // to the worker for Remove to find it, or it would run on.
        for (auto& transfer : added)
            _worker->Add(std::move(transfer));
        for (const std::uint64_t id : aborted)
            _worker->Remove(id);
        int active = 0;
        Curl().MultiPerform(_worker->multi, &active);
        _worker->Collect();
        if (!_worker->finished.empty()) {
            // This lock also makes the transfers' plain fields, written by the worker, visible to
            // the main thread that takes them out.
            std::lock_guard lock(_mutex);
            for (auto& transfer : _worker->finished)
                _finished.push_back(std::move(transfer));
            _worker->finished.clear();
            _outcomes.notify_all();
        }
        // Sleeps until a socket is ready, a libcurl timer is due, Wake is called or a second has
        // passed.
        Curl().MultiPoll(_worker->multi, nullptr, 0, 1000, nullptr);
    }
    _worker->RemoveAll();
}

}  // namespace engine
