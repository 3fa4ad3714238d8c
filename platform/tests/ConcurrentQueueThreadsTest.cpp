#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/Util/ConcurrentQueue.h"

namespace engine {
namespace {

TEST(ConcurrentQueueThreadsTest, EveryItemIsTakenOnceAndEachProducersOrderHolds) {
    constexpr int kProducers = 4;
    constexpr int kItems = 500;
    ConcurrentQueue<std::pair<int, int>> queue;
    std::vector<std::vector<int>> seen(kProducers);
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < kItems; ++i)
                queue.Enqueue({p, i});
        });
    // Drained while it fills, by single takes and by whole takes.
    int taken = 0;
    while (taken < kProducers * kItems) {
        std::pair<int, int> item;
        if (queue.TryDequeue(item)) {
            seen[static_cast<size_t>(item.first)].push_back(item.second);
            ++taken;
        }
        for (auto& rest : queue.TakeAll()) {
            seen[static_cast<size_t>(rest.first)].push_back(rest.second);
            ++taken;
        }
    }
    for (auto& producer : producers)
        producer.join();
    EXPECT_TRUE(queue.IsEmpty());
    for (const auto& items : seen) {
        ASSERT_EQ(items.size(), static_cast<size_t>(kItems));
        for (int i = 0; i < kItems; ++i)
            EXPECT_EQ(items[static_cast<size_t>(i)], i);
    }
}

TEST(ConcurrentQueueThreadsTest, ClearDropsWhatIsQueued) {
    ConcurrentQueue<int> queue;
    queue.Enqueue(1);
    queue.Enqueue(2);
    EXPECT_EQ(queue.Count(), 2u);
    EXPECT_EQ(queue.Clear(), 2u);
    int item = 0;
    EXPECT_FALSE(queue.TryDequeue(item));
}

}  // namespace
}  // namespace engine
