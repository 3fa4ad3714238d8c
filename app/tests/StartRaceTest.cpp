#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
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
using testing::StartHost;

// A descriptor that becomes readable when the process ends.
int ProcessDescriptor(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// The writer's process id of a temporary file name "<file>.<pid>-<n>.tmp".
std::optional<pid_t> WriterOf(const std::string& name) {
    static const std::regex kTemporary(R"(.+\.([0-9]+)-[0-9]+\.tmp)");
    std::smatch match;
    if (!std::regex_match(name, match, kTemporary)) return std::nullopt;
    return static_cast<pid_t>(std::stol(match[1]));
}

// Reports the files made in a folder.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) : _fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        inotify_add_watch(_fd, folder.c_str(), IN_CREATE);
    }
    ~FolderWatch() { close(_fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    int fd() const { return _fd; }
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0) names.emplace_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int _fd;
};

class StartRaceTest : public testing::ScratchFolderTest {
protected:
    std::vector<std::string> Start() const {
        return {"start", "--data-dir", GAME_DATA_DIR, "--persistent-dir", _folder.string()};
    }
    fs::path Sdk() const { return _folder / "KelQTX"; }
};

// Three hosts start together on one data folder, round after round. In each round the host that first begins
// to write a record is killed the moment its temporary file appears, in the middle of its write. The others
// must save whole records without a single failed rename, and afterwards no temporary file is left and every
// counter is a whole number.
TEST_F(StartRaceTest, ThreeHostsOnOneFolderLeaveNoTemporaryFileAndWholeCounters) {
    constexpr int kRounds = 8;
    constexpr int kHosts = 3;
    fs::create_directories(Sdk());
    FolderWatch watch(Sdk());
    int killed = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::map<pid_t, int> running;
        std::map<pid_t, fs::path> errors;
        for (int i = 0; i < kHosts; ++i) {
            const fs::path err = _folder / ("err-" + std::to_string(round) + "-" + std::to_string(i));
            const pid_t host = StartHost(Start(), err.string());
            running.emplace(host, ProcessDescriptor(host));
            errors.emplace(host, err);
        }
        std::optional<pid_t> victim;
        while (!running.empty()) {
            std::vector<pollfd> waits{{watch.fd(), POLLIN, 0}};
            for (const auto& [host, fd] : running)
                waits.push_back({fd, POLLIN, 0});
            ASSERT_GT(poll(waits.data(), waits.size(), 60000), 0) << "round " << round << " stalled";
            for (const std::string& name : watch.TakeNames()) {
                const auto writer = WriterOf(name);
                if (victim || !writer || !running.contains(*writer)) continue;
                victim = writer;
                kill(*writer, SIGKILL);
                ++killed;
            }
            for (size_t i = 1; i < waits.size(); ++i) {
                if (!(waits[i].revents & POLLIN)) continue;
                const auto host = std::find_if(running.begin(), running.end(), [&](const auto& entry) {
                    return entry.second == waits[i].fd;
                });
                int status = 0;
                waitpid(host->first, &status, 0);
                close(host->second);
                const std::string err = ReadFile(errors.at(host->first));
                if (host->first != victim) {
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << "\n"
                                                                               << err;
                    EXPECT_EQ(err.find("Could not replace"), std::string::npos) << err;
                    EXPECT_EQ(err.find("error"), std::string::npos) << err;
                }
                running.erase(host);
            }
        }
    }
    EXPECT_EQ(killed, kRounds);

    // The next host clears what the killed ones left and counts on.
    const auto last = RunHost(Start());
    ASSERT_EQ(last.exitCode, 0) << last.err;
    const int session = engine::JsonSerializer::Parse(last.out)["session"];
    for (const std::string& name : Listing(Sdk()))
        EXPECT_FALSE(WriterOf(name) || name.ends_with(".tmp")) << name;
    const engine::Json profile = engine::JsonSerializer::Parse(ReadFile(Sdk() / "UserProfile"));
    ASSERT_TRUE(profile["_session"].is_number_integer());
    EXPECT_EQ(profile["_session"], session);
    // Hosts racing on one folder may overwrite each other's count, but never beyond the runs made.
    EXPECT_GE(session, 2);
    EXPECT_LE(session, kRounds * kHosts + 1);
    const engine::Json analytics = engine::JsonSerializer::Parse(ReadFile(Sdk() / "AnalyticsData"));
    for (const auto& detail : analytics["eventDetails"]) {
        ASSERT_TRUE(detail["totalCount"].is_number_integer()) << detail;
        EXPECT_GE(detail["totalCount"].get<int>(), 1) << detail;
        EXPECT_LE(detail["totalCount"].get<int>(), kRounds * kHosts + 1) << detail;
    }
}

}  // namespace
}  // namespace app
