/*
 * Feeds the host inputs that are malformed, oversized, endless or unreadable and checks three
 * things: the exit code, the message on stderr and what is left on disk. Each entry of kCases
 * prepares its files in a scratch folder and returns the arguments; one parameterized test runs
 * the host with them. A separate test kills one match session and pauses another, to check which
 * session folders the next run removes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/HostProcess.h"
#include "app/tests/ScratchFolderTest.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/TestFiles.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::testing::Listing;
using engine::testing::ReadFile;
using testing::RunHost;

// Gives depth opening brackets and as many closing ones, so Nested(2) is "[[]]": valid JSON whose
// only problem is its depth.
std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Where a case puts its files and what it hands the host.
struct Scene {
    fs::path folder;
    std::string chart;
    // The SDK's data folder of a "start" run.
    fs::path sdk() const { return folder / "persistent" / "KelQTX"; }
};

// One hostile input to the host: how it is made, the command, the one line it must print, and what must be on
// disk after the run.
struct HostileCase {
    const char* name;
    // Called inside the test, once the scratch folder exists; it may write files there before it
    // returns the arguments.
    std::function<std::vector<std::string>(const Scene&)> run;
    int exitCode;
    // Looked for anywhere in stderr. The word FOLDER stands for the scratch folder, whose path is
    // known only at run time.
    std::string message;
    // Checks the disk after the run; empty when the input itself is all there is.
    std::function<void(const Scene&)> kept;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> Play(const Scene&, std::vector<std::string> extra) {
    std::vector<std::string> arguments{"play"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// The temporary stream closes at the end of its statement, so the file is complete when its path
// is returned. Binary mode keeps the bytes as given.
std::string WriteIn(const Scene& scene, const std::string& name, const std::string& text) {
    std::ofstream(scene.folder / name, std::ios::binary) << text;
    return (scene.folder / name).string();
}

std::vector<std::string> Start(const Scene& scene) {
    return {"start", "--data-dir", GAME_DATA_DIR, "--persistent-dir", (scene.folder / "persistent").string()};
}

// The user profile record as a hostile user left it, before a start.
std::function<std::vector<std::string>(const Scene&)> StartOver(std::function<void(const fs::path&)> make) {
    // Captures make by value, because the returned function is kept in kCases and called long
    // after StartOver has returned.
    return [make](const Scene& scene) {
        // The profile is written before the host has ever run here, so the SDK's folder has to be
        // made first.
        fs::create_directories(scene.sdk());
        make(scene.sdk() / "UserProfile");
        return Start(scene);
    };
}

const std::string kDeepProfile = R"({"_session":3,"x":)" + Nested(100000) + R"(,"_userId":"u"})";

const HostileCase kCases[] = {
    {"ChartThatIsAFolder",
     [](const Scene& s) {
         return Play(s, {"--chart", s.folder.string(), "--autoplay"});
     },
     1,
     "cannot read the chart FOLDER: it is a folder, not a file",
     {}},
    {"ChartThatNeverEnds",
     [](const Scene& s) {
         return Play(s, {"--chart", "/dev/zero", "--autoplay"});
     },
     1,
     "cannot read the chart /dev/zero: it is not a regular file",
     {}},
    {"ChartTooLarge",
     [](const Scene& s) {
         const std::string path = WriteIn(s, "huge.json", "");
         // One byte more than the limit of 16 * 1048576 = 16777216 bytes. Resizing sets the length
         // without the test having to write the content.
         fs::resize_file(path, (16u << 20) + 1);
         return Play(s, {"--chart", path, "--autoplay"});
     },
     1,
     "cannot read the chart FOLDER/huge.json: it is larger than the limit of 16777216 bytes",
     {}},
    // A name that would break the line or reach the terminal raw.
    {"ChartNameWithControls",
     [](const Scene& s) {
         // The file is never created. The newline and the escape byte in its name must come back
         // as the visible text \x0A and \x1B.
         return Play(s, {"--chart", (s.folder / "no\nsuch\x1B[2J.json").string()});
     },
     1,
     "cannot read the chart FOLDER/no\\x0Asuch\\x1B[2J.json: it does not exist",
     {}},
    {"TapsThatNeverEnd",
     [](const Scene& s) {
         return Play(s, {"--chart", s.chart, "--taps", "/dev/zero"});
     },
     1,
     "cannot read the taps file /dev/zero: it is not a regular file",
     {}},
    {"TapsNestedDeep",
     [](const Scene& s) {
         // The array and the object are levels 1 and 2, so 510 of the nested brackets still fit
         // within 512. They follow the 6 characters [{"x": and the first one too many is at offset
         // 6 + 510 = 516, which is column 517.
         return Play(s, {"--chart", s.chart, "--taps",
                         WriteIn(s, "taps.json",
                                 R"([{"x":)" + Nested(100000) + R"(,"time":1,"lane":1,"action":"tap"}])")});
     },
     1,
     "the taps file FOLDER/taps.json is malformed: invalid JSON at line 1, column 517 (byte offset 516): "
     "arrays and objects are nested deeper than 512 levels",
     {}},
    {"TapsLaneBeyondEveryInteger",
     [](const Scene& s) {
         // The lane is the largest unsigned 64-bit number: well-formed JSON, but beyond a signed
         // 64-bit integer. The message must name the action by its index, counted from 0.
         return Play(s,
                     {"--chart", s.chart, "--taps",
                      WriteIn(s, "taps.json", R"([{"time":1,"lane":18446744073709551615,"action":"tap"}])")});
     },
     1,
     "the taps file FOLDER/taps.json: action 0: \"lane\" is out of range",
     {}},
    {"TapsNotUtf8",
     [](const Scene& s) {
         // The input holds the raw byte 0xFF, while the expected message holds the four characters
         // \xFF.
         return Play(s, {"--chart", s.chart, "--taps",
                         WriteIn(s, "taps.json", "[{\"time\":1,\"lane\":1,\"action\":\"t\xFF\x1B[2J\"}]")});
     },
     1,
     "ill-formed UTF-8 byte; last read: '\"t\\xFF'",
     {}},
    {"LiveContentNestedDeep",
     [](const Scene& s) {
         return Play(s, {"--chart", s.chart, "--autoplay", "--live-content",
                         WriteIn(s, "live.json", R"({"records":)" + Nested(100000) + "}")});
     },
     1,
     "cannot load the live content FOLDER/live.json",
     {}},
    // Once every later start crashed on it; now it is set aside and the next start counts on.
    {"UserProfileNestedDeep",
     StartOver([](const fs::path& path) { std::ofstream(path, std::ios::binary) << kDeepProfile; }), 0,
     "JSON load error: UserProfile: invalid JSON at line 1, column 530 (byte offset 529): arrays and objects "
     "are nested deeper than 512 levels; it was kept as UserProfile.corrupt",
     [](const Scene& s) {
         // The file set aside must be byte for byte what the user had. Its 18 characters before
         // the nesting and one level for the object put the reported offset at 18 + 511 = 529.
         EXPECT_EQ(ReadFile(s.sdk() / "UserProfile.corrupt"), kDeepProfile);
         const auto again = RunHost(Start(s));
         ASSERT_EQ(again.exitCode, 0) << again.err;
         // The damaged profile said session 3, but the first start began a new one, so the second
         // start counts 2 and not 4.
         EXPECT_EQ(engine::JsonSerializer::Parse(again.out)["session"], 2);
     }},
    {"UserProfileEmpty", StartOver([](const fs::path& path) { std::ofstream{path}; }), 0,
     "JSON load error: UserProfile is empty; it was kept as UserProfile.corrupt",
     [](const Scene& s) {
         // A new profile stands beside the one set aside; the listing is compared in full, so an
         // extra file in the folder fails the case.
         EXPECT_EQ(Listing(s.sdk()), (std::vector<std::string>{"AnalyticsData", "RemoteConfig.kv",
                                                               "UserProfile", "UserProfile.corrupt"}));
     }},
    {"UserProfileUnreadable",
     StartOver([](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }), 1,
     "game: the SDK's state was not saved: UserProfile (it could not be read, so it is kept as it is)",
     [](const Scene& s) { EXPECT_EQ(fs::read_symlink(s.sdk() / "UserProfile"), "/proc/self/mem"); }},
};

class HostileFilesTest : public testing::ScratchFolderTest,
                         public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFilesTest, EachGivesItsLineAndKeepsWhatIsOnDisk) {
    const HostileCase& c = GetParam();
    // Every case gets a playable chart with one note, so a case about taps or live content fails
    // on its own input and not on the chart.
    Scene scene{_folder, Write("chart.json", R"({"notes": [{"time": 3, "type": "short", "lane": 1}]})")};
    fs::create_directories(_folder / "tmp");
    const auto arguments = c.run(scene);
    // Pointing TMPDIR into the scratch folder makes whatever temporary folder the host leaves
    // behind visible to the listing below.
    const auto result = RunHost(arguments, {"TMPDIR=" + (_folder / "tmp").string()});

    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    std::string message = c.message;
    // The search starts over after each replacement, so it ends only because the scratch folder's
    // path does not itself contain FOLDER.
    for (size_t at; (at = message.find("FOLDER")) != std::string::npos;)
        message.replace(at, 6, _folder.string());
    // The printed text is cut to 2000 characters, as stderr may be very long for some of these
    // inputs.
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err.substr(0, 2000);
    if (c.exitCode != 0) {
        EXPECT_EQ(result.out, "");
        // One line, and no raw bytes that are not text.
        const size_t line = result.err.rfind("game: ");
        ASSERT_NE(line, std::string::npos);
        // The first newline after the last "game: " must be the final character of stderr, so the
        // message is one line and nothing follows it.
        EXPECT_EQ(result.err.find('\n', line), result.err.size() - 1);
        EXPECT_EQ(result.err.find_first_of("\xFF\x1B"), std::string::npos);
    }
    // No session folder is left behind.
    EXPECT_EQ(Listing(_folder / "tmp"), std::vector<std::string>{});
    // An empty function is false, so cases without a disk check skip this call.
    if (c.kept) c.kept(scene);
}

// The case name becomes part of the test name, so names in kCases must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, HostileFilesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A session killed in its match leaves its folder; the next one removes it, and never a running one's.
TEST_F(HostileFilesTest, TheNextPlayRemovesTheFolderAKilledOneLeft) {
    const fs::path tmp = _folder / "tmp";
    fs::create_directories(tmp);
    const testing::Environment environment{"TMPDIR=" + tmp.string()};
    const std::vector<std::string> play{"play", "--chart", std::string(GAME_DATA_DIR) + "/Charts/demo.json",
                                        "--autoplay"};
    // The hyphen after the process id keeps 12 from matching the folder of 123. Returns an empty
    // string when that process has no folder.
    const auto folderOf = [&tmp](pid_t pid) {
        for (const auto& name : Listing(tmp))
            if (name.starts_with("game-play-" + std::to_string(pid) + "-")) return name;
        return std::string();
    };

    testing::WatchedHost killed(play, environment);
    // Waiting for this line ensures that the session is under way, with its folder made, before it
    // is killed.
    ASSERT_TRUE(killed.AwaitLine("p.dat does not exist, creating new"));
    // SIGKILL cannot be caught, so the program gets no chance to remove its folder. Kill also
    // reaps it, so its process is gone before the next run looks.
    killed.Kill();
    const std::string left = folderOf(killed.pid());
    ASSERT_FALSE(left.empty());

    testing::WatchedHost paused(play, environment);
    ASSERT_TRUE(paused.AwaitLine("p.dat does not exist, creating new"));
    // A stopped process still exists but cannot go on, so it neither finishes nor removes its own
    // folder while the next run is at work.
    ASSERT_EQ(kill(paused.pid(), SIGSTOP), 0);
    const std::string running = folderOf(paused.pid());

    const auto next = RunHost(play, environment);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    // One entry is left: the killed session's folder is gone, the paused one's is untouched, and
    // the run that just ended removed its own.
    EXPECT_EQ(Listing(tmp), std::vector<std::string>{running});
    // SIGKILL also ends a stopped process, so there is no need to continue it first.
    paused.Kill();
}

}  // namespace
}  // namespace app
