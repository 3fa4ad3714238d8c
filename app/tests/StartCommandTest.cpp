#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::RunHost;

class StartCommandTest : public testing::ScratchFolderTest {
protected:
    std::vector<std::string> StartArguments(const std::string& extra = {}) const {
        std::vector<std::string> arguments{"start", "--data-dir", GAME_DATA_DIR, "--persistent-dir",
                                           _folder.string()};
        if (!extra.empty()) {
            arguments.push_back("--frames");
            arguments.push_back(extra);
        }
        return arguments;
    }
};

// The first line of the record file whose call is method.
engine::Json FirstRecordedCall(const fs::path& record, const std::string& method) {
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);) {
        engine::Json call = engine::JsonSerializer::Parse(line);
        if (call["call"] == method) return call;
    }
    return nullptr;
}

TEST_F(StartCommandTest, ReportsTheStartUpAndCountsOneSessionPerRun) {
    for (int run = 1; run <= 3; ++run) {
        const auto result = RunHost(StartArguments());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const engine::Json report = engine::JsonSerializer::Parse(result.out);
        EXPECT_EQ(report["status"], "Ready");
        EXPECT_EQ(report["session"], run);
        const auto summary = report["summary"];
        ASSERT_EQ(summary.size(), 11u);
        EXPECT_TRUE(summary[0].get<std::string>().starts_with("v0.2.92 | Ready in ")) << summary[0];
        // The adapters in their init order, each ready once the platform's check has answered.
        const char* adapterLines[] = {"[ OK ] IronSource (~ ", "[ OK ] FirebaseAnalytics (~ ",
                                      "[ OK ] FirebaseRemoteConfig (~ ", "[ OK ] AppsFlyer (~ "};
        for (size_t i = 0; i < std::size(adapterLines); ++i)
            EXPECT_TRUE(summary[5 + i].get<std::string>().starts_with(adapterLines[i])) << summary[5 + i];
        EXPECT_EQ(summary.back(), "Mapping UserId: " + report["userId"].get<std::string>());
        // The remote configuration fetched at start is cached for the next launch.
        EXPECT_EQ(report["files"],
                  engine::Json::parse(R"(["AnalyticsData","RemoteConfig.kv","UserProfile"])"));
        // The attribution SDK saw the start-up event with its key masked, and the key nowhere in the clear.
        const std::string attribution = report["adapters"][0].dump();
        EXPECT_EQ(report["adapters"][0]["service"], "attribution");
        EXPECT_NE(attribution.find("appsflyer_key"), std::string::npos) << attribution;
        EXPECT_NE(attribution.find("************R4tU"), std::string::npos) << attribution;
        EXPECT_EQ(attribution.find("kQ7vXe2LmP9s"), std::string::npos);

        // Every run's attribution record starts with the session, before anything queued earlier.
        const engine::Json& services = report["services"];
        ASSERT_EQ(services[1]["name"], "attribution");
        EXPECT_EQ(services[1]["events"][0], R"(af_open_session {"af_count":"1"})") << services[1];
        const fs::path record = _folder / services[1]["record"].get<std::string>();
        EXPECT_EQ(FirstRecordedCall(record, "SendEvent")["detail"], R"(af_open_session {"af_count":"1"})");
        // A first start, without a cache, waits longer for the remote configuration.
        const engine::Json settings =
            FirstRecordedCall(_folder / services[2]["record"].get<std::string>(), "SetConfigSettingsAsync");
        EXPECT_EQ(settings["detail"], run == 1 ? "fetchTimeout=10000ms minimumFetchInterval=43200000ms"
                                               : "fetchTimeout=3000ms minimumFetchInterval=43200000ms");
    }
}

// The bundled settings fill an interstitial a second after it is asked for.
TEST_F(StartCommandTest, TheAdAdapterIsReadyWithAnInterstitialLoaded) {
    const auto result = RunHost(StartArguments());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const engine::Json report = engine::JsonSerializer::Parse(result.out);
    EXPECT_EQ(report["ads"], engine::Json::parse(R"({"adapter": "IronSource", "status": "Ready",
        "interstitial": "Ready", "rewardedVideo": "Ready", "bannerShowing": false})"))
        << report["ads"];

    const engine::Json& adapter = report["adapters"][3];
    ASSERT_EQ(adapter["id"], "IronSource");
    EXPECT_EQ(adapter["version"], "8.3.0");
    EXPECT_EQ(adapter["service"], "ad-mediation");
    const auto calls = adapter["calls"].get<std::vector<std::string>>();
    // The user id known when it starts, then each change of it: the last is the final one.
    EXPECT_TRUE(calls[0].starts_with("SetUserId ")) << calls[0];
    EXPECT_EQ(calls[1], "Init *******ab") << "the app key is masked";
    std::vector<std::string> userIds;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(userIds),
                 [](const std::string& call) { return call.starts_with("SetUserId "); });
    EXPECT_EQ(userIds.back(), "SetUserId " + report["userId"].get<std::string>());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "LoadInterstitial"), calls.end());
    EXPECT_EQ(result.out.find("1c9f4e2ab"), std::string::npos) << "nowhere in the clear";

    // The ad tracking listened from the adapter's announcement: the load's request and its success.
    const auto events = report["events"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(events.begin(), events.end(), "fullads_request"), events.end()) << report["events"];
    EXPECT_NE(std::find(events.begin(), events.end(), "fullads_request_success"), events.end())
        << report["events"];
    const engine::Json& services = report["services"];
    ASSERT_EQ(services.size(), 5u);
    EXPECT_EQ(services[3]["name"], "ad-mediation");
    EXPECT_EQ(services[4]["name"], "ad-quality");
    const std::string quality =
        FirstRecordedCall(_folder / services[4]["record"].get<std::string>(), "Initialize")["detail"];
    EXPECT_TRUE(quality.starts_with("*******ab logLevel=Warning userId=" + calls[0].substr(10))) << quality;
}

TEST_F(StartCommandTest, AnInterstitialWithoutFillEndsTheStartWithItsLoadStillRequesting) {
    fs::copy(GAME_DATA_DIR, _folder / "data", fs::copy_options::recursive);
    const fs::path settingsFile = _folder / "data" / "Services" / "OutsideServices.json";
    std::ifstream in(settingsFile);
    engine::Json settings = engine::JsonSerializer::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    in.close();
    settings["adMediation"]["interstitialFill"] = {{"completion", "immediate"}, {"succeeds", false}};
    std::ofstream(settingsFile, std::ios::trunc) << settings.dump();

    const auto result = RunHost({"start", "--data-dir", (_folder / "data").string(), "--persistent-dir",
                                 (_folder / "persistent").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const engine::Json report = engine::JsonSerializer::Parse(result.out);
    EXPECT_EQ(report["ads"]["status"], "Ready");
    EXPECT_EQ(report["ads"]["interstitial"], "Requesting");
    const auto events = report["events"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(events.begin(), events.end(), "fullads_request_failed"), events.end())
        << report["events"];
    EXPECT_EQ(std::find(events.begin(), events.end(), "fullads_request_success"), events.end());
}

TEST_F(StartCommandTest, BrokenOutsideServiceSettingsAreAnErrorWithNothingOnStdout) {
    fs::copy(GAME_DATA_DIR, _folder / "data", fs::copy_options::recursive);
    std::ofstream(_folder / "data" / "Services" / "OutsideServices.json", std::ios::trunc)
        << R"({"analytics": {"dependencyCheck": {"completion": "later"}}})";
    const auto result = RunHost({"start", "--data-dir", (_folder / "data").string(), "--persistent-dir",
                                 (_folder / "persistent").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("unknown completion 'later'"), std::string::npos) << result.err;
}

TEST_F(StartCommandTest, AMissingConfigurationIsAnErrorWithNothingOnStdout) {
    fs::create_directories(_folder / "data" / "Resources");
    const auto result =
        RunHost({"start", "--data-dir", (_folder / "data").string(), "--persistent-dir", _folder.string()});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("[KelQTX] KelQTXConfig not found in Resources!"), std::string::npos)
        << result.err;
}

TEST_F(StartCommandTest, BadOptionsAreUsageErrors) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"start"},
          std::vector<std::string>{"start", "--data-dir", GAME_DATA_DIR, "--frames", "-1"},
          std::vector<std::string>{"start", "--data-dir", GAME_DATA_DIR, "--colour", "red"},
          std::vector<std::string>{"start", "--data-dir", GAME_DATA_DIR, "--log-events", "loud:x"}}) {
        const auto result = RunHost(arguments);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(StartCommandTest, ARunWhoseStateIsNotSavedFails) {
    // Places where nothing can be written, whoever runs the host: below a file, and a link to a folder of
    // the kernel's.
    Write("blocked", "a file, not a folder");
    fs::create_directories(_folder / "sdk-blocked");
    fs::create_directory_symlink("/proc/self/ns", _folder / "sdk-blocked" / "KelQTX");
    const struct {
        fs::path persistent;
        std::vector<std::string> lines;
    } cases[] = {
        {_folder / "blocked" / "data", {"game: cannot write the outside-service records under "}},
        {_folder / "sdk-blocked",
         {"game: the SDK's state was not saved: ", "UserProfile (Could not create ",
          "AnalyticsData (Could not create "}},
    };
    for (const auto& [persistent, lines] : cases) {
        const auto result =
            RunHost({"start", "--data-dir", GAME_DATA_DIR, "--persistent-dir", persistent.string()});
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_EQ(result.out, "") << persistent;
        for (const auto& line : lines)
            EXPECT_NE(result.err.find(line), std::string::npos) << line << "\n" << result.err;
    }
}

// Kills the host at every point of its start-up, again and again: each record file must always be a
// whole document, and the session count never falls back.
TEST_F(StartCommandTest, AKilledHostNeverLeavesAShortRecordFile) {
    // Kill points from before the first save to past the end of a run, which writes the record as it quits:
    // after each log line a whole run writes (counted on a folder of its own) and at its end, twice over.
    const fs::path counting = _folder / "counting";
    const auto whole = RunHost(
        {"start", "--data-dir", GAME_DATA_DIR, "--persistent-dir", counting.string(), "--frames", "20"});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const auto lines = static_cast<int>(std::count(whole.err.begin(), whole.err.end(), '\n'));
    const fs::path record = _folder / "KelQTX" / "UserProfile";
    int lastSession = 0;
    for (int attempt = 0; attempt < 2 * (lines + 2); ++attempt) {
        {
            testing::WatchedHost host(StartArguments("20"));
            for (int line = 0; line < attempt % (lines + 2) && host.AwaitLine(""); ++line) {
            }
            host.Kill();
        }
        if (!fs::exists(record)) {
            ASSERT_EQ(lastSession, 0) << "the record vanished after attempt " << attempt;
            continue;
        }
        std::ifstream stream(record, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(text.empty()) << "attempt " << attempt;
        engine::Json document;
        ASSERT_NO_THROW(document = engine::JsonSerializer::Parse(text))
            << "attempt " << attempt << ": " << text;
        const int session = document["_session"].get<int>();
        ASSERT_GE(session, lastSession) << "attempt " << attempt;
        ASSERT_LE(session, lastSession + 1) << "attempt " << attempt;
        lastSession = session;
    }
    EXPECT_GT(lastSession, 0);
    // A run to its end still counts on from where the killed ones left off.
    const auto result = RunHost(StartArguments());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(engine::JsonSerializer::Parse(result.out)["session"], lastSession + 1);
}

}  // namespace
}  // namespace app
