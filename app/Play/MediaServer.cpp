#include "app/Play/MediaServer.h"

#include <stdexcept>

namespace app {

MediaServer::MediaServer(const std::filesystem::path& dataDir) {
    // One request per connection: nothing idles in keep-alive when the host stops the server.
    _server.set_keep_alive_max_count(1);
    for (const char* folder : MediaFolders) {
        const std::filesystem::path path = dataDir / folder;
        if (std::filesystem::is_directory(path))
            _server.set_mount_point(std::string("/") + folder, path.string());
    }
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot start the media server on 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop() that comes before the server runs is lost.
    while (!_server.is_running())
        std::this_thread::yield();
}

MediaServer::~MediaServer() {
    _server.stop();
    if (_thread.joinable()) _thread.join();
}

std::string MediaServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

}  // namespace app
