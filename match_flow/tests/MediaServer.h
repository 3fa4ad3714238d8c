#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "platform/App/Application.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Net/AnswerHold.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LocalHttpServer.h"
#include "profile/Config/MediaLinks.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestHandle.h"

namespace match_flow_testing {

// The bundled data folder, which holds the songs' media and the live content naming them (the test
// program's build hands it in).
inline std::filesystem::path DataFolder() {
    return GAME_DATA_DIR;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// A loopback media server for the bundled songs: it serves the data folder's audio and charts under their
// data-relative paths, as a host's media server would.
class MediaServer {
public:
    static constexpr const char* LastModified = "Mon, 01 Jan 2024 00:00:00 GMT";

    MediaServer() {
        for (const char* folder : {"Audio", "Charts"}) {
            for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / folder))
                Serve("/" + std::string(folder) + "/" + entry.path().filename().string(),
                      ReadFile(entry.path()));
        }
    }

    ~MediaServer() { _hold.Release(); }

    engine::testing::LocalHttpServer& http() { return *_server; }
    // Holds every answer for a time of the game clock (none by default).
    engine::AnswerHold& hold() { return _hold; }
    std::string base() const { return _server->url(""); }
    std::string url(const std::string& path) const { return _server->url(path); }

    void Serve(const std::string& path, std::string body) {
        _server->Get(path,
                     [this, body = std::move(body)](const httplib::Request&, httplib::Response& response) {
                         _hold.Hold();
                         response.set_header("Last-Modified", LastModified);
                         response.set_content(body, "application/octet-stream");
                     });
    }
    // The number of GET requests for the path so far.
    int Gets(const std::string& path) const {
        int count = 0;
        for (const auto& request : _server->requests())
            count += request.method == "GET" && request.path == path ? 1 : 0;
        return count;
    }
    // Takes the server down, as a host that lost its network.
    void Stop() {
        _hold.Release();
        _server->Stop();
    }

    // The bundled live content with its song links pointed at this server.
    std::string RebasedContent() const {
        const engine::Json document =
            engine::JsonSerializer::Parse(ReadFile(DataFolder() / "LiveContent" / "LiveContent.json"));
        return LiveContent::MediaLinks::Rebase(document, base()).dump();
    }

private:
    // Declared before the server, so it outlives the server's handlers.
    engine::AnswerHold _hold;
    std::unique_ptr<engine::testing::LocalHttpServer> _server =
        std::make_unique<engine::testing::LocalHttpServer>();
};

// Steps frames, giving the transfer threads a moment each, until done() holds or a bound is reached.
template <typename Done>
void StepUntil(const Done& done) {
    for (int i = 0; i < 20000 && !done(); ++i) {
        engine::PlayerLoop::Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// A fresh engine with the network up, an empty loader cache and the media server, for tests that download.
class MediaTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Toolkit::Depotra2::AWebRequestHandle::ClearAllCache();
    }
    void TearDown() override {
        media.reset();
        Toolkit::Depotra2::AWebRequestHandle::ClearAllCache();
        EngineTest::TearDown();
    }

    std::unique_ptr<MediaServer> media = std::make_unique<MediaServer>();
};

}  // namespace match_flow_testing
