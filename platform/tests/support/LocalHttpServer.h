#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::testing {

// An HTTP server on 127.0.0.1 (a free port) for tests, serving in a background thread from construction
// until Stop() or destruction. Routes match the exact path and may be added while it runs; a HEAD without
// its own route is answered by the GET route, without the body. Every request is logged.
class LocalHttpServer {
public:
    using Handler = httplib::Server::Handler;

    struct LoggedRequest {
        std::string method;
        std::string path;
        httplib::Headers headers;
        std::string body;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(const std::string& path) const;

    void Get(std::string path, Handler handler) { Route("GET", std::move(path), std::move(handler)); }
    void Head(std::string path, Handler handler) { Route("HEAD", std::move(path), std::move(handler)); }
    void Post(std::string path, Handler handler) { Route("POST", std::move(path), std::move(handler)); }

    std::vector<LoggedRequest> requests() const;
    // Waits until count requests have arrived, at most timeout; false when they have not.
    bool AwaitRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // Waits for the requests being served; idempotent.
    void Stop();

private:
    void Route(std::string method, std::string path, Handler handler);
    void Dispatch(const httplib::Request& request, httplib::Response& response);

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    std::map<std::pair<std::string, std::string>, Handler> _routes;
    std::vector<LoggedRequest> _log;
};

}  // namespace engine::testing
