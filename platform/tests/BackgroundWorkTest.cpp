/*
 * Checks the process-wide count of background work: Begin hands out a token, the count drops when
 * that token is released, and WaitIdle reports whether it reached zero in time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/Async/BackgroundWork.h"

namespace {

using engine::BackgroundWork;
using namespace std::chrono_literals;

TEST(BackgroundWorkThreadsTest, IdleOnlyOnceEveryPieceHasHandedItsResultOver) {
    ASSERT_TRUE(BackgroundWork::WaitIdle(0ms));
    std::promise<void> answer;
    // Begin runs while the closure is built on the test's own thread, so the count is already 1
    // before the worker gets to run.
    std::thread worker([work = BackgroundWork::Begin(), answered = answer.get_future()]() mutable {
        answered.wait();
        work.Release();
    });
    EXPECT_EQ(BackgroundWork::underWay(), 1u);
    EXPECT_FALSE(BackgroundWork::WaitIdle(0ms)) << "the worker still holds its token";
    answer.set_value();
    EXPECT_TRUE(BackgroundWork::WaitIdle(10s));
    worker.join();
    EXPECT_EQ(BackgroundWork::underWay(), 0u);
}

TEST(BackgroundWorkThreadsTest, ATokenCountsOnceWhereverItIsMovedAndReleased) {
    BackgroundWork::Token first = BackgroundWork::Begin();
    BackgroundWork::Token second = std::move(first);
    EXPECT_EQ(BackgroundWork::underWay(), 1u);
    first.Release();
    EXPECT_EQ(BackgroundWork::underWay(), 1u) << "a moved-from token holds nothing";
    // The new token exists before the old one is let go, yet the count settles at 1.
    second = BackgroundWork::Begin();
    EXPECT_EQ(BackgroundWork::underWay(), 1u) << "assigning releases what the token held";
    second.Release();
    second.Release();
    EXPECT_EQ(BackgroundWork::underWay(), 0u);
}

}  // namespace
