#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/tests/AnalyticsTest.h"

namespace QTX::testing {
namespace {

using Analytics = KelQTX::Analytics;

class AnalyticsThreadsTest : public AnalyticsTest {};

// Workers queue events with options while the main thread pumps and reads counters; every event arrives once.
TEST_F(AnalyticsThreadsTest, EventsQueuedFromManyThreadsAreEachSentAndCountedOnce) {
    // The facade's user record exists before any worker reads the device id, as it does after start-up.
    KelQTX::User().SetKelDeviceId("dev-7");
    auto adapter = AddAdapter("A");
    AddAdapter("B")->NeverSend = {"never"};
    constexpr int kThreads = 4;
    constexpr int kEvents = 200;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &finished] {
            for (int i = 0; i < kEvents; ++i) {
                Analytics::LogEvent("worker_" + std::to_string(t), QTXDictionary{{"i", i}})
                    .SetAsAccumulated(false)
                    .Except({"B"});
                (void)Analytics::HasSent("worker_0");
            }
            Analytics::LogEvent("plain_" + std::to_string(t));
            ++finished;
        });
    }
    while (finished < kThreads) {
        Pump();
        (void)Analytics::GetAccumulatedCount("worker_1", false);
    }
    for (auto& worker : workers)
        worker.join();
    Pump();
    Step();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(Analytics::GetAccumulatedCount("worker_" + std::to_string(t), false), kEvents);
    // Per thread the counts arrive in order, whatever the interleaving.
    std::vector<int> last(kThreads, 0);
    int received = 0;
    for (const auto& event : adapter->events()) {
        if (!event.name.starts_with("worker_")) continue;
        const int thread = event.name.back() - '0';
        const int count = event.parameters.Find("accumulated_count")->Get<int32_t>();
        EXPECT_EQ(count, last[thread] + 1);
        last[thread] = count;
        ++received;
    }
    EXPECT_EQ(received, kThreads * kEvents);
}

}  // namespace
}  // namespace QTX::testing
