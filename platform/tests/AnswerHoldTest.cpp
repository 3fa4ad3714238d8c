#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/Net/AnswerHold.h"

namespace engine {
namespace {

// Waits (yielding, not sleeping) until the hold has that many requests waiting.
void UntilHeld(const AnswerHold& hold, std::size_t count) {
    while (hold.heldCount() != count)
        std::this_thread::yield();
}

TEST(AnswerHoldThreadsTest, AnAnswerGoesOutOnceItsGameTimeHasPassed) {
    AnswerHold hold(2);
    hold.Advance(1.0);
    std::atomic<bool> answered = false;
    std::thread server([&] {
        hold.Hold();
        answered = true;
    });
    UntilHeld(hold, 1);
    hold.Advance(2.9);
    EXPECT_FALSE(answered);
    EXPECT_EQ(hold.heldCount(), 1u);
    hold.Advance(3.0);
    server.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(hold.heldCount(), 0u);
}

TEST(AnswerHoldThreadsTest, ANegativeHoldKeepsAnswersUntilReleasedAndZeroKeepsNone) {
    AnswerHold forever(-1);
    std::thread server([&] { forever.Hold(); });
    UntilHeld(forever, 1);
    forever.Advance(1e9);
    EXPECT_EQ(forever.heldCount(), 1u);
    forever.Release();
    server.join();
    // Released for good: a later request is not held either.
    forever.Hold();

    AnswerHold none(0);
    none.Hold();
    EXPECT_EQ(none.heldCount(), 0u);
}

}  // namespace
}  // namespace engine
