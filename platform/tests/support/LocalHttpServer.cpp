#include "platform/tests/support/LocalHttpServer.h"

#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// The packaged httplib is built without ThreadSanitizer, which then misreads its internal hand-overs
// (lazily built static tables, for one) as races; programs using this server skip reports from inside it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif
#endif

namespace engine::testing {

LocalHttpServer::LocalHttpServer() {
    // One request per connection: nothing idles in keep-alive when the server stops.
    _server.set_keep_alive_max_count(1);
    const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    const char* const anyPath = ".*";
    _server.Get(anyPath, dispatch);
    _server.Post(anyPath, dispatch);
    _server.Put(anyPath, dispatch);
    _server.Delete(anyPath, dispatch);
    _server.Patch(anyPath, dispatch);
    _server.Options(anyPath, dispatch);
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // httplib's stop() is lost on a server that is not running yet.
    while (!_server.is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    Stop();
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<LocalHttpServer::LoggedRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(_mutex);
    return _log;
}

bool LocalHttpServer::AwaitRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    return _arrived.wait_for(lock, timeout, [&] { return _log.size() >= count; });
}

void LocalHttpServer::Stop() {
    if (!_thread.joinable()) return;
    _server.stop();
    _thread.join();
}

void LocalHttpServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(_mutex);
    _routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void LocalHttpServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        _log.push_back({request.method, request.path, request.headers, request.body});
        _arrived.notify_all();
        auto found = _routes.find({request.method, request.path});
        if (found == _routes.end() && request.method == "HEAD") found = _routes.find({"GET", request.path});
        if (found != _routes.end()) handler = found->second;
    }
    if (!handler) {
        response.status = 404;
        response.set_content("no route for " + request.method + " " + request.path, "text/plain");
        return;
    }
    handler(request, response);
}

}  // namespace engine::testing
