/*
 * Checks that actions queued from eight threads are neither lost nor repeated and run on the main
 * thread. Producers fill the queue while the main thread keeps stepping frames, and every action
 * counts its own runs in a slot that is read once all threads have ended.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "view_framework/Api/FrameUpdater.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

class FrameUpdaterThreadsTest : public testing::FrameworkTest {};

TEST_F(FrameUpdaterThreadsTest, ActionsFromManyThreadsRunOnceOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 10'000;
    // One slot per action; its address is the action's identity.
    auto runs = std::make_unique<std::atomic<int>[]>(kThreads * kPerThread);
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::atomic<bool> producing{true};

    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Equal actions would merge into one, so each needs an address of its own: thread
                // 2 with i = 5 gets slot 20005.
                std::atomic<int>* slot = &runs[t * kPerThread + i];
                FrameUpdater::DoOnNextFrame(FrameUpdater::Action::Owned(slot, [slot, &offMain, mainThread] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    slot->fetch_add(1, std::memory_order_relaxed);
                }));
            }
        });
    }
    // The main thread keeps stepping frames while the producers queue.
    std::thread stopper([&] {
        // Joining here instead of on the main thread leaves that one free to step while actions
        // still arrive.
        for (auto& producer : producers)
            producer.join();
        producing = false;
    });
    while (producing)
        Step(1);
    stopper.join();
    // Runs the actions queued after the last loop step took its batch but before producing turned
    // false.
    Step(1);

    EXPECT_EQ(offMain.load(), 0);
    int wrong = 0;
    for (int i = 0; i < kThreads * kPerThread; ++i)
        wrong += runs[i].load() == 1 ? 0 : 1;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(FrameUpdater::queuedCount(), 0);
}

}  // namespace
}  // namespace Keltonar::Vantrel
