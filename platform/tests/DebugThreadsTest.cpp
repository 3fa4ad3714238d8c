#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Log/Debug.h"
#include "platform/tests/support/LogCapture.h"

namespace engine {
namespace {

TEST(DebugThreadsTest, LinesFromManyThreadsAllArriveWhole) {
    testing::LogCapture log;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([writer] {
            for (int line = 0; line < 100; ++line)
                Debug::LogWarningFormat("writer {} line {}", writer, line);
        });
    }
    for (auto& thread : writers)
        thread.join();
    EXPECT_EQ(log.Count(LogType::Warning), 400);
    EXPECT_TRUE(log.Contains("writer 3 line 99"));
}

}  // namespace
}  // namespace engine
