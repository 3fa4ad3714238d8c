#include "app/Play/MediaServer.h"

#include <stdexcept>

namespace app {

MediaServer::MediaServer(const std::filesystem::path& dataDir, double holdSeconds) : _hold(holdSeconds) {
    // One request per connection: nothing idles in keep-alive when the host stops the server.
    _server.set_keep_alive_max_count(1);
    for (const char* folder : MediaFolders) {
        const std::filesystem::path path = dataDir / folder;
        if (std::filesystem::is_directory(path))
            _server.set_mount_point(std::string("/") + folder, path.string());
    }
    // Answers wait for their time; a request for a copy as old as every file gets "not modified".
    _server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        _hold.Hold();
        response.set_header("Last-Modified", LastModified);
        if (request.get_header_value("If-Modified-Since") != LastModified)
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 304;
        return httplib::Server::HandlerResponse::Handled;
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot start the media server on 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop() that comes before the server runs is lost.
    while (!_server.is_running())
        std::this_thread::yield();
}

MediaServer::~MediaServer() {
    _hold.Release();
    _server.stop();
    if (_thread.joinable()) _thread.join();
}

std::string MediaServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

}  // namespace app
