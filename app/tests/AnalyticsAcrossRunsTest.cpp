/*
 * Runs the host's start command three times against one persistent folder and checks what carries
 * over between processes. Each run queues the same funnel event and the same accumulated event;
 * the test then compares the printed report, the saved analytics data and the statistics files
 * with the number of the run. The loop must run in order, because each expectation depends on the
 * state the earlier runs left on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/TestFiles.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::testing::ReadFile;
using testing::RunHost;

// Runs of the host against one persistent folder, with the bundled data plus per-run event statistics.
class AnalyticsAcrossRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        _folder = fs::temp_directory_path() / ("analytics-runs-" + std::to_string(getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder / "persistent");
        // The data is copied because the configuration is edited below; the bundled folder stays
        // as it was for other tests.
        fs::copy(GAME_DATA_DIR, _folder / "data", fs::copy_options::recursive);
        const fs::path configFile = _folder / "data" / "Resources" / "KelQTXConfig.json";
        engine::Json config = engine::JsonSerializer::Parse(ReadFile(configFile));
        // Replaces the whole "analytics" section, so any other key it held is gone for these runs.
        config["analytics"] = {{"enableEventStat", true}};
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the first run reads it.
        std::ofstream(configFile, std::ios::trunc) << config.dump();
    }
    void TearDown() override { fs::remove_all(_folder); }

    engine::Json Run() const {
        const auto result = RunHost({"start", "--data-dir", (_folder / "data").string(), "--persistent-dir",
                                     (_folder / "persistent").string(), "--log-events",
                                     "funnel:fn_first_song,accumulated:song_start"});
        // Does not stop the test, but a failed run shows its stderr here before the parse below is
        // tried on its output.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return engine::JsonSerializer::Parse(result.out);
    }
    fs::path SdkFolder() const { return _folder / "persistent" / "KelQTX"; }

    fs::path _folder;
};

TEST_F(AnalyticsAcrossRunsTest, CountsFunnelsAndStatisticsCarryOverFromRunToRun) {
    for (int run = 1; run <= 3; ++run) {
        const engine::Json report = Run();
        const auto events = report["events"].get<std::vector<std::string>>();
        // The funnel event goes out on the first run of the install only.
        EXPECT_EQ(std::ranges::count(events, "fn_first_song"), run == 1 ? 1 : 0) << report["events"];
        EXPECT_EQ(std::ranges::count(events, "song_start"), 1) << report["events"];

        const std::string data = ReadFile(SdkFolder() / "AnalyticsData");
        // Compares the raw text, so the order of the keys is pinned as well as their values.
        EXPECT_TRUE(data.starts_with(R"({"funnelSignatures":["fn_first_song"],"migrationLog":{"deviceId":"",)"
                                     R"("appVersion":"","kelQTXVersion":"","count":0},"eventDetails":[)"))
            << data;
        EXPECT_EQ(data.find_first_of(" \n"), std::string::npos) << data;
        const engine::Json document = engine::JsonSerializer::Parse(data);
        for (const auto& detail : document["eventDetails"]) {
            const std::string name = detail["eventName"];
            // After the third run song_start must stand at 3 and fn_first_song still at 1. Any
            // other event in the list is also expected once per run.
            EXPECT_EQ(detail["totalCount"], name == "fn_first_song" ? 1 : run) << name;
        }
        // The attribution service, which takes only its listed events, never saw the accumulated one.
        const std::string calls = report["adapters"].dump();
        // The calls are strings inside JSON, so dump() escapes their quotes and the search text
        // needs the backslashes.
        EXPECT_NE(calls.find(R"(song_start {\"kel_device_id\":)"), std::string::npos) << calls;
        // The closing brace ends the number, so a count of 1 cannot match 10, and it requires the
        // count to be the last parameter.
        EXPECT_NE(calls.find("\\\"accumulated_count\\\":" + std::to_string(run) + "}"), std::string::npos)
            << calls;
    }

    // One statistics file per run (runs within one second share a name and append), each starting with the
    // header, one row per event sent.
    const std::regex namePattern(R"(SessionStat_\d{6}_\d{6}\.tsv)");
    int headers = 0;
    int songRows = 0;
    for (const auto& entry : fs::directory_iterator(SdkFolder())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("SessionStat")) continue;
        EXPECT_TRUE(std::regex_match(name, namePattern)) << name;
        const std::string text = ReadFile(entry.path());
        EXPECT_TRUE(text.starts_with("EventName\tAdapters\tParameters\n")) << text;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            // Headers are counted by line, not by file: three runs give three headers whether they
            // wrote three files or shared one.
            if (line == "EventName\tAdapters\tParameters") ++headers;
            // The tab right after FirebaseAnalytics means that no second adapter is listed for the
            // event.
            if (line.starts_with("song_start\tFirebaseAnalytics\t{")) ++songRows;
            if (line.starts_with("qtx_init\t"))
                EXPECT_TRUE(line.starts_with("qtx_init\tAppsFlyer,FirebaseAnalytics\t{"));
        }
    }
    EXPECT_EQ(headers, 3);
    EXPECT_EQ(songRows, 3);
}

}  // namespace
}  // namespace app
