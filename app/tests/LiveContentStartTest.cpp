/*
 * Runs the host's start command in a child process and checks the liveContent section of the JSON
 * it prints. The fixture gives each test an emptied folder that serves both as the persistent
 * folder and as the place for documents a test writes. The last test starts no process and instead
 * checks that the media links inside the bundled document lead to real files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/tests/HostProcess.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::RunHost;

class LiveContentStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        // Ids get reused, so the folder is cleared before it is created.
        _folder = fs::temp_directory_path() / ("live-content-start-" + std::to_string(getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::vector<std::string> Arguments(const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> arguments{
            "start", "--data-dir", GAME_DATA_DIR, "--persistent-dir", _folder.string(), "--frames", "3"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    fs::path _folder;
};

TEST_F(LiveContentStartTest, TheBundledContentIsLoadedAtStartUp) {
    const auto result = RunHost(Arguments());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const engine::Json content = engine::JsonSerializer::Parse(result.out)["liveContent"];
    EXPECT_EQ(content["loaded"], true);
    EXPECT_EQ(content["songs"], engine::Json::parse(R"(["demo", "2001", "2002"])"));
    EXPECT_EQ(content["scoreConfigs"], 4);
    EXPECT_GT(content["botConfigs"].get<int>(), 0);
}

TEST_F(LiveContentStartTest, AGivenDocumentReplacesTheBundledOne) {
    const fs::path document = _folder / "content.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the host starts reading it.
    std::ofstream(document) << R"({"Song": [{"uid": "s", "id": "solo"}],
                                  "SongList": [{"uid": "l", "id": "main", "refSongs": ["s"]}]})";
    const auto result = RunHost(Arguments({"--live-content", document.string()}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const engine::Json content = engine::JsonSerializer::Parse(result.out)["liveContent"];
    EXPECT_EQ(content["songs"], engine::Json::parse(R"(["solo"])"));
    // The given document has no score configs, so a count of 0 instead of the bundled 4 shows that
    // the two documents are not merged.
    EXPECT_EQ(content["scoreConfigs"], 0);
}

TEST_F(LiveContentStartTest, AGivenDocumentThatCannotBeLoadedIsAnError) {
    const fs::path broken = _folder / "broken.json";
    std::ofstream(broken) << "{\"Song\": [";
    // The first document breaks off inside an array; the second is never created.
    for (const fs::path& document : {broken, _folder / "absent.json"}) {
        SCOPED_TRACE(document.string());
        const auto result = RunHost(Arguments({"--live-content", document.string()}));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("game: cannot load the live content"), std::string::npos) << result.err;
    }
}

TEST(BundledLiveContentTest, ItsSongsNameTheBundledChartAndAudio) {
    std::ifstream stream(fs::path(GAME_DATA_DIR) / "LiveContent" / "LiveContent.json");
    const engine::Json content = engine::JsonSerializer::Parse(
        std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
    // Without this check an empty song table would skip the loop and pass.
    ASSERT_FALSE(content["Song"].empty());
    for (const auto& song : content["Song"]) {
        for (const char* link : {"audioLink", "jsonLink"}) {
            const std::string file = song[link].get<std::string>();
            EXPECT_TRUE(fs::is_regular_file(fs::path(GAME_DATA_DIR) / file)) << link << ": " << file;
        }
    }
}

}  // namespace
}  // namespace app
