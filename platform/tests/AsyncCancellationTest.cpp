/*
 * Tests how cancellation travels from a CancellationTokenSource to its tokens, the callbacks
 * registered on them and the sources linked to them. Cancel runs the callbacks within the call,
 * while CancelAfter leaves a wait with the TaskScheduler that is served as the player loop steps.
 * StepUntil steps until its condition holds and gives the frame number reached, counted from the
 * start of the test and not from the call, so later expectations add to earlier ones. Frames are
 * 1/60 s long.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/Async/CancellationToken.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/TimeoutException.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TaskLoopTest.h"

namespace engine {
namespace {

// A handler for std::exception can take these two only if they derive from it, so this is settled
// at compile time.
static_assert(std::is_base_of_v<std::exception, OperationCanceledException>);
static_assert(std::is_base_of_v<std::exception, TimeoutException>);

using AsyncCancellationTest = testing::TaskLoopTest;

TEST_F(AsyncCancellationTest, TheNoneTokenIsNeverCancelled) {
    const auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool ran = false;
    const auto registration = none.Register([&] { ran = true; });
    EXPECT_FALSE(ran);
    // A default-constructed token is the same as None, so code can use it to mean that no
    // cancellation is wanted.
    EXPECT_EQ(none, CancellationToken());
}

TEST_F(AsyncCancellationTest, CancelRunsTheRegisteredCallbacksOnceInOrder) {
    CancellationTokenSource source;
    const auto token = source.token();
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_EQ(token, source.token());

    std::vector<int> calls;
    // The returned registration has to be kept: destroying it removes the callback, as the reset
    // of the second one below shows.
    const auto first = token.Register([&] { calls.push_back(1); });
    auto dropped = std::make_optional(token.Register([&] { calls.push_back(2); }));
    const auto third = token.Register([&] { calls.push_back(3); });
    dropped.reset();

    source.Cancel();
    // The second Cancel does nothing, so the callbacks are not run again.
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));

    // Registering on a cancelled token runs the callback at once.
    auto late = token.Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    // Nothing is left to remove once the callback has run, hence false.
    EXPECT_FALSE(late.Unregister());
}

TEST_F(AsyncCancellationTest, ACallbackMayUnregisterALaterOneAndFailuresAreLogged) {
    testing::LogCapture capture;
    CancellationTokenSource source;
    std::vector<int> calls;
    // Declared first and filled in later, because the first callback refers to a registration made
    // after it.
    std::optional<CancellationTokenRegistration> later;
    const auto first = source.token().Register([&] {
        calls.push_back(1);
        EXPECT_TRUE(later->Unregister());
    });
    const auto throwing = source.token().Register([] { throw std::runtime_error("callback failed"); });
    later = source.token().Register([&] { calls.push_back(3); });
    const auto last = source.token().Register([&] { calls.push_back(4); });
    source.Cancel();
    // 3 is missing because the first callback removed it while the cancellation was under way. The
    // exception of the second is logged and does not leave Cancel, so the last one still runs.
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "callback failed"));
}

TEST_F(AsyncCancellationTest, LinkedSourcesFollowAnyParentButNotTheOtherWay) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked =
        CancellationTokenSource::CreateLinkedTokenSource(a.token(), b.token(), CancellationToken::None());
    auto other = CancellationTokenSource::CreateLinkedTokenSource(a.token());
    // Both "linked" and "other" have a as parent. Cancelling one child reaches neither the parent
    // nor, through it, the sibling.
    other.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    // A parent that is already cancelled cancels the new source at once.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource(b.token()).IsCancellationRequested());

    // A destroyed linked source no longer follows its parent.
    std::optional<CancellationTokenSource> gone = CancellationTokenSource::CreateLinkedTokenSource(a.token());
    // The token outlives its source and can still be asked, but the later cancellation of a no
    // longer reaches it.
    const auto orphan = gone->token();
    gone.reset();
    a.Cancel();
    EXPECT_FALSE(orphan.IsCancellationRequested());
}

TEST_F(AsyncCancellationTest, CancelAfterCountsOnTheFrameClockAndRestarts) {
    CancellationTokenSource source;
    source.CancelAfter(0.5);
    PlayerLoop::Run(10);
    // The second call replaces the first deadline: 30 frames counted from frame 10 give 40, where
    // the old timer would have ended at 30.
    source.CancelAfter(0.5);
    EXPECT_EQ(StepUntil([&] { return source.IsCancellationRequested(); }), 10 + 30);
    // The scheduler lets go of the finished or replaced waits in its next tick, so one step comes
    // before the count.
    PlayerLoop::Step();
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);

    CancellationTokenSource now;
    // A delay of 0 cancels inside the call, without a step.
    now.CancelAfter(0);
    EXPECT_TRUE(now.IsCancellationRequested());

    CancellationTokenSource unscaled;
    Time::setTimeScale(0.5f);
    // On the unscaled clock 0.5 s is still 30 frames; at half scale the default clock would need
    // 60.
    unscaled.CancelAfter(0.5, DelayType::UnscaledDeltaTime);
    const int start = Time::frameCount();
    EXPECT_EQ(StepUntil([&] { return unscaled.IsCancellationRequested(); }), start + 30);
}

TEST_F(AsyncCancellationTest, ADestroyedOrCancelledSourceStopsItsTimer) {
    std::optional<CancellationTokenSource> source(std::in_place);
    const auto token = source->token();
    source->CancelAfter(0.1);
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 1);
    source.reset();
    // Ten frames go past the 0.1 s, which is 6 frames, so a timer that was still alive would have
    // fired.
    PlayerLoop::Run(10);
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);

    CancellationTokenSource cancelled;
    cancelled.CancelAfter(1);
    cancelled.Cancel();
    // Cancelling by hand makes the 1 s timer pointless; its wait is gone after one tick instead of
    // staying for 60 frames.
    PlayerLoop::Step();
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

TEST_F(AsyncCancellationTest, AMovedSourceKeepsItsTokensAndTimer) {
    CancellationTokenSource original;
    const auto token = original.token();
    original.CancelAfter(0.05);
    CancellationTokenSource moved(std::move(original));
    // The source moved from no longer owns the state, so cancelling it does not affect the token.
    // The timer went along with the move and fires after 0.05 s, which is 3 frames.
    original.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_EQ(StepUntil([&] { return token.IsCancellationRequested(); }), 3);
    EXPECT_TRUE(moved.IsCancellationRequested());
}

}  // namespace
}  // namespace engine
