#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;

struct LevelCase {
    LogLevel level;
    bool info;
    bool warning;
    bool error;
};

class QTXDebugLevelTest : public testing::SdkTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(QTXDebugLevelTest, LetsLinesThroughByLevel) {
    const LevelCase& c = GetParam();
    // Made first: its own creation line is not under test.
    CreateFacade();
    QTXDebug::setLogLevel(c.level);
    int hookCalls = 0;
    QTXDebug::SetLogNonfatalErrorHook([&](const std::string&) { ++hookCalls; });
    QTXDebug::Log("info");
    QTXDebug::LogWarning("warning");
    QTXDebug::LogWarningOnce("once", "key");
    QTXDebug::LogError("error");
    QTXDebug::ForceLog("forced");
    const auto expect = [](bool on, std::vector<std::string> lines) {
        return on ? lines : std::vector<std::string>{};
    };
    std::vector<std::string> info = expect(c.info, {"KelQTX info"});
    info.push_back("KelQTX forced");
    EXPECT_EQ(Lines(LogType::Log), info);
    EXPECT_EQ(Lines(LogType::Warning), expect(c.warning, {"KelQTX warning", "KelQTX once"}));
    EXPECT_EQ(Lines(LogType::Error), expect(c.error, {"KelQTX error"}));
    EXPECT_EQ(hookCalls, c.error ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, QTXDebugLevelTest,
                         ::testing::Values(LevelCase{LogLevel::None, false, false, false},
                                           LevelCase{LogLevel::Error, false, false, true},
                                           LevelCase{LogLevel::Warning, false, true, true},
                                           LevelCase{LogLevel::Verbose, true, true, true}));

using QTXDebugTest = testing::SdkTest;

// Suites named so run under ThreadSanitizer too.
class QTXDebugThreadsTest : public testing::SdkTest {};

TEST_F(QTXDebugTest, WarnsOncePerKeyOrPerMessage) {
    QTXDebug::LogWarningOnce("first", "k");
    QTXDebug::LogWarningOnce("second", "k");
    QTXDebug::LogWarningOnce("a");
    QTXDebug::LogWarningOnce("a", "");
    QTXDebug::LogWarningOnce("b");
    EXPECT_EQ(Lines(LogType::Warning), (std::vector<std::string>{"KelQTX first", "KelQTX a", "KelQTX b"}));
}

TEST_F(QTXDebugTest, LevelSourceIsReadByEveryCall) {
    LogLevel configured = LogLevel::None;
    QTXDebug::SetLevelSource([&] { return configured; });
    QTXDebug::LogError("dropped");
    configured = LogLevel::Error;
    QTXDebug::LogError("written");
    EXPECT_EQ(Lines(LogType::Error), std::vector<std::string>{"KelQTX written"});
}

TEST_F(QTXDebugThreadsTest, HookGetsEachTextOnceAndOffThreadErrorsOnTheNextFrame) {
    std::vector<std::string> handed;
    std::vector<bool> onMain;
    const auto mainThread = std::this_thread::get_id();
    QTXDebug::SetLogNonfatalErrorHook([&](const std::string& text) {
        handed.push_back(text);
        onMain.push_back(std::this_thread::get_id() == mainThread);
    });
    CreateFacade();
    QTXDebug::LogError("same");
    QTXDebug::LogError("same");
    std::thread([] { QTXDebug::LogError("from worker"); }).join();
    EXPECT_EQ(handed, std::vector<std::string>{"same"});
    Step();
    EXPECT_EQ(handed, (std::vector<std::string>{"same", "from worker"}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
    EXPECT_EQ(Lines(LogType::Error).size(), 3u);
}

TEST_F(QTXDebugTest, FailingHookIsContained) {
    QTXDebug::SetLogNonfatalErrorHook([](const std::string&) { throw std::runtime_error("hook broke"); });
    CreateFacade();
    QTXDebug::LogError("boom");
    EXPECT_TRUE(_log.Contains(LogType::Error, "KelQTX std::runtime_error: hook broke"));
}

TEST_F(QTXDebugThreadsTest, OnceWarningsAndHandedOverErrorsHoldAcrossThreads) {
    std::vector<std::string> handed;
    QTXDebug::SetLogNonfatalErrorHook([&](const std::string& text) { handed.push_back(text); });
    CreateFacade();
    Step();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                QTXDebug::LogWarningOnce("shared " + std::to_string(t), "one key");
                QTXDebug::LogError("error " + std::to_string(i % 5));
            }
        });
    }
    for (int frame = 0; frame < 20; ++frame)
        Step();
    for (auto& thread : threads)
        thread.join();
    Step();
    EXPECT_EQ(Lines(LogType::Warning).size(), 1u);
    EXPECT_EQ(Lines(LogType::Error).size(), 400u);
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(handed, (std::vector<std::string>{"error 0", "error 1", "error 2", "error 3", "error 4"}));
}

}  // namespace
}  // namespace QTX
