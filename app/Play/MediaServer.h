#pragma once

#include <httplib.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Net/AnswerHold.h"

namespace app {

// The host's loopback media server: it serves the data folder's song audio and charts under their
// data-relative paths ("/Audio/demo.ogg"), as the live content's song links name them, so that the game's
// downloads really travel over HTTP. Only those two folders are served, and only on 127.0.0.1.
class MediaServer final {
public:
    static constexpr const char* MediaFolders[] = {"Audio", "Charts"};

    // Every file is served as last changed at this one moment, so a cached copy is never out of date.
    static constexpr const char* LastModified = "Thu, 01 Jan 2026 00:00:00 GMT";

    // Starts serving on a free port; throws std::runtime_error when it cannot. Each answer is held for
    // holdSeconds of game time from the frame its request arrived on (see Advance).
    explicit MediaServer(const std::filesystem::path& dataDir, double holdSeconds = 0);
    ~MediaServer();
    MediaServer(const MediaServer&) = delete;
    MediaServer& operator=(const MediaServer&) = delete;

    // "http://127.0.0.1:<port>", the base of the song links.
    std::string baseUrl() const;

    // The game time of the frame now running; held answers that are due go out.
    void Advance(double gameTime) { _hold.Advance(gameTime); }
    // Requests whose answers are held.
    std::size_t heldCount() const { return _hold.heldCount(); }

private:
    // Released before the server stops, so no handler is left waiting.
    engine::AnswerHold _hold;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace app
