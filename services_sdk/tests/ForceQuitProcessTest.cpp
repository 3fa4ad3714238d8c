#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/Assets/Resources.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX {
namespace {

using testing::TestAnalyticsAdapter;
using testing::TestConfigAsset;

// What one run of the application does after its start-up.
enum class Action { ShowCalled, ShowFinished, Pause };

struct Scenario {
    const char* name;
    // One list of actions per run; every run ends killed.
    std::vector<std::vector<Action>> runs;
    // The "force_quit" events each run sent at its start.
    std::vector<std::vector<std::string>> reported;
};

// Each run is a child process on the same data folder, started from this test's fresh SDK state, running
// the SDK's real start-up and killed with SIGKILL once its actions are done, so nothing it left pending in
// memory survives.
class ForceQuitProcessTest : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        engine::SystemInfo::setDeviceUniqueIdentifier("abc123");
    }

    // The "force_quit" events of the child's start, one per line, then "ready".
    static void RunChild(const std::vector<Action>& actions, int out) {
        KelQTX::runStartup = true;
        TestConfigAsset::RegisterFields();
        auto config = std::make_shared<TestConfigAsset>();
        auto adapter = std::make_shared<TestAnalyticsAdapter>();
        config->adapters["FirebaseAnalytics"] = adapter;
        engine::Resources::Register("KelQTXConfig", config);
        Adapter2::Register("FirebaseAnalytics", "1.0");
        engine::GameObject::Create("KelQTX")->AddComponent<KelQTX>();
        for (int frame = 0; frame < 100 && !KelQTX::isReady(); ++frame)
            Step();
        Step(3);
        std::string lines;
        for (const auto& event : adapter->events) {
            if (event.starts_with("force_quit ")) lines += event + "\n";
        }
        for (const Action action : actions) {
            if (action == Action::ShowCalled) KelQTX::Analytics::LogEvent("fullads_show_called");
            if (action == Action::ShowFinished) KelQTX::Analytics::LogEvent("fullads_finish");
            if (action == Action::Pause) engine::Application::SetPaused(true);
            Step();
        }
        lines += "ready\n";
        if (write(out, lines.data(), lines.size()) < 0) _exit(3);
        for (;;)
            pause();
    }

    // Starts a run, waits until it is done and kills it; the lines it reported.
    static std::vector<std::string> KilledRun(const std::vector<Action>& actions) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("fork failed");
        if (child == 0) {
            close(pipeFds[0]);
            RunChild(actions, pipeFds[1]);
        }
        close(pipeFds[1]);
        std::string text;
        char buffer[1024];
        while (text.find("ready\n") == std::string::npos) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<size_t>(n));
        }
        close(pipeFds[0]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::vector<std::string> lines;
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
};

TEST_F(ForceQuitProcessTest, AShowLeftOpenByAKilledRunIsReportedOnceByTheNextRun) {
    const std::string fullads =
        R"(force_quit {"reason":"watch_fullads","detail":"","kel_device_id":"abc123"})";
    const Scenario scenarios[] = {
        {"paused then killed", {{Action::ShowCalled, Action::Pause}, {}, {}}, {{}, {fullads}, {}}},
        {"killed without a pause", {{Action::ShowCalled}, {}}, {{}, {}}},
        {"finished before the pause",
         {{Action::ShowCalled, Action::ShowFinished, Action::Pause}, {}},
         {{}, {}}},
        {"reported, then a plain run paused",
         {{Action::ShowCalled, Action::Pause}, {Action::Pause}, {}},
         {{}, {fullads}, {}}},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // A new install: the SDK folder is there, empty.
        std::filesystem::remove_all(QTXFileUtils::basePath());
        std::filesystem::create_directories(QTXFileUtils::basePath());
        for (size_t run = 0; run < scenario.runs.size(); ++run) {
            auto lines = KilledRun(scenario.runs[run]);
            ASSERT_FALSE(lines.empty()) << "run " << run << " did not finish";
            EXPECT_EQ(lines.back(), "ready") << "run " << run;
            lines.pop_back();
            EXPECT_EQ(lines, scenario.reported[run]) << "run " << run;
        }
    }
}

}  // namespace
}  // namespace QTX
