/*
 * Serves the data folder through a MediaServer and fetches from it with an HTTP client: the demo
 * song and chart must arrive, while other paths get an error status.
 */
#include "app/Play/MediaServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes exact for the comparison with the response body.
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

TEST(MediaServerTest, ServesTheSongMediaOnLoopbackAndNothingElseOfTheDataFolder) {
    const app::MediaServer media(GAME_DATA_DIR);
    ASSERT_EQ(media.baseUrl().rfind("http://127.0.0.1:", 0), 0u);
    httplib::Client client(media.baseUrl());
    const auto song = client.Get("/Audio/demo.ogg");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->status, 200);
    EXPECT_EQ(song->body, ReadFile(std::filesystem::path(GAME_DATA_DIR) / "Audio" / "demo.ogg"));
    const auto chart = client.Get("/Charts/demo.json");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->status, 200);

    // A file outside the media folders, the same file reached by climbing out of one, and a
    // missing file.
    for (const char* path :
         {"/LiveContent/LiveContent.json", "/Audio/../LiveContent/LiveContent.json", "/Audio/missing.ogg"}) {
        const auto other = client.Get(path);
        ASSERT_TRUE(other) << path;
        EXPECT_GE(other->status, 400) << path;
    }
}

}  // namespace
