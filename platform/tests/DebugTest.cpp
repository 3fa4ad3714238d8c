#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log/Debug.h"
#include "platform/tests/support/LogCapture.h"

namespace engine {
namespace {

// Lines share one buffer on their way to the sink: each must arrive exactly, whatever came before it.
TEST(DebugTest, EachLineArrivesWholeAfterLongerAndShorterOnes) {
    const std::string longest(2000, 'x');
    testing::LogCapture log;
    Debug::LogFormat("{}", longest);
    Debug::Log("short");
    Debug::LogWarningFormat("{} of {}", 3, "seven");
    Debug::LogError(longest.substr(0, 700));
    Debug::LogFormat("{}", "");
    Debug::LogErrorFormat("error {}", 1);

    const std::vector<std::string> logs = {longest, "short", ""};
    EXPECT_EQ(log.messages(LogType::Log), logs);
    EXPECT_EQ(log.messages(LogType::Warning), std::vector<std::string>{"3 of seven"});
    EXPECT_EQ(log.messages(LogType::Error), (std::vector<std::string>{longest.substr(0, 700), "error 1"}));
}

}  // namespace
}  // namespace engine
