#pragma once

#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>

namespace app {

// The host's loopback media server: it serves the data folder's song audio and charts under their
// data-relative paths ("/Audio/demo.ogg"), as the live content's song links name them, so that the game's
// downloads really travel over HTTP. Only those two folders are served, and only on 127.0.0.1.
class MediaServer final {
public:
    static constexpr const char* MediaFolders[] = {"Audio", "Charts"};

    // Starts serving on a free port; throws std::runtime_error when it cannot.
    explicit MediaServer(const std::filesystem::path& dataDir);
    ~MediaServer();
    MediaServer(const MediaServer&) = delete;
    MediaServer& operator=(const MediaServer&) = delete;

    // "http://127.0.0.1:<port>", the base of the song links.
    std::string baseUrl() const;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace app
