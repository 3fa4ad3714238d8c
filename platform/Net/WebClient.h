#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class WebRequest;
struct WebTransfer;

// The process-wide transfer engine behind WebRequest: one libcurl multi handle driven by one worker
// thread. It starts on first use and stops at Runtime shutdown and at exit; stopping aborts whatever
// still runs. Finished transfers wait in a queue until the "engine.WebRequests" step of EarlyUpdate hands
// them to their requests on the main thread.
class WebClient {
public:
    static constexpr std::string_view kStepMarker = "engine.WebRequests";

    static WebClient& Instance();
    // Stops the worker and ends every running request as aborted. The next use starts a new client.
    static void Shutdown();
    static bool isRunning();

    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Main thread.
    void Start(std::shared_ptr<WebRequest> request, std::shared_ptr<WebTransfer> transfer);
    void Abort(const WebRequest& request);
    // Hands finished and aborted transfers to their requests; the frame step.
    void Deliver();
    // Main thread: requests started whose outcome has not been handed over yet.
    std::size_t pendingCount() const { return _running.size(); }
    // Of those, the ones whose outcome is in and waits for the next hand-over; a host that steps a fixed
    // clock waits for the network with it, so that outcomes land on the same frame at every run.
    std::size_t readyCount();
    // Blocks until every pending request's outcome is ready but for `held` of them (the ones a local server
    // keeps on purpose, as its count says), or until the timeout; false on a timeout.
    bool WaitForOutcomes(const std::function<std::size_t()>& held, std::chrono::milliseconds timeout);

private:
    struct Worker;

    WebClient();
    void Stop();
    void InstallStep();
    void Wake();
    void Run();

    std::unique_ptr<Worker> _worker;
    std::thread _thread;

    std::mutex _mutex;
    // Signalled when outcomes come in.
    std::condition_variable _outcomes;
    bool _stopping = false;
    std::vector<std::shared_ptr<WebTransfer>> _added;
    std::vector<std::uint64_t> _aborted;
    std::deque<std::shared_ptr<WebTransfer>> _finished;

    // Main thread only.
    std::uint64_t _nextId = 1;
    std::map<std::uint64_t, std::shared_ptr<WebRequest>> _running;
    std::vector<std::uint64_t> _abortedRequests;
};

}  // namespace engine
