/*
 * Combines small coroutine tasks of known length with WhenAll, WhenAny and WithTimeout, and
 * completes others by hand through TaskCompletionSource. The helpers below finish, fail or cancel
 * after a given number of frames, so a test can say on which frame a combination must end.
 * StepUntil returns the frame count since the start of the test, so a second part of a test starts
 * from where the first ended. Failures that no awaiter receives are expected in the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskCompletionSource.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/Waits.h"
#include "platform/Async/WhenAll.h"
#include "platform/Async/WhenAny.h"
#include "platform/Async/WithTimeout.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TaskLoopTest.h"

namespace engine {
namespace {

using testing::LogCapture;

// The value is taken by copy, so it lives in the coroutine's own frame and is still valid after
// the wait.
template <typename T>
Task<T> ValueAfter(int frames, T value) {
    co_await DelayFrame(frames);
    co_return value;
}

// The counter is written after the wait, so it must outlive the task, even where a combinator has
// finished earlier. Null means that nobody counts.
Task<void> DoneAfter(int frames, int* done = nullptr) {
    co_await DelayFrame(frames);
    if (done) ++*done;
}

// The message is passed by value because it is used only after the suspension, when a caller's
// temporary would be gone.
Task<int> FailAfter(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw std::runtime_error(message);
}

// The exception leaves through the co_await, which gives a Task<void> that fails with the same
// error.
Task<void> FailVoidAfter(int frames, std::string message) {
    co_await FailAfter(frames, std::move(message));
}

// This particular exception type ends the task as canceled and not as faulted, a difference the
// WhenAll test relies on.
Task<void> CanceledAfter(int frames) {
    co_await DelayFrame(frames);
    throw OperationCanceledException();
}

// Writes the result as soon as the awaiting coroutine resumes, so the target shows exactly when
// that happened. The target must outlive the task.
template <typename T>
Task<void> Capture(Task<T> task, T* into) {
    *into = co_await std::move(task);
}

using AsyncCombinatorsTest = testing::TaskLoopTest;

TEST_F(AsyncCombinatorsTest, WhenAllOfMixedTasksWaitsForTheLastAndKeepsTheirOrder) {
    auto all = WhenAll(ValueAfter(2, 1), DoneAfter(3), ValueAfter(1, std::string("x")));
    static_assert(std::is_same_v<decltype(all), Task<std::tuple<int, std::monostate, std::string>>>);
    // The tasks run side by side: the longest takes 3 frames, where one after another would take
    // 6. A void task fills its place in the tuple with std::monostate, so positions match the
    // arguments.
    EXPECT_EQ(StepUntil([&] { return all.IsCompleted(); }), 3);
    EXPECT_EQ(all.Result(), std::make_tuple(1, std::monostate{}, std::string("x")));

    auto voids = WhenAll(DoneAfter(1), DoneAfter(2));
    static_assert(std::is_same_v<decltype(voids), Task<void>>);
    // Started on frame 3, and the longer task takes 2 more.
    EXPECT_EQ(StepUntil([&] { return voids.IsCompleted(); }), 5);
}

TEST_F(AsyncCombinatorsTest, WhenAllOfVectors) {
    std::vector<Task<int>> values;
    values.push_back(ValueAfter(3, 30));
    values.push_back(ValueAfter(1, 10));
    values.push_back(Task<int>::FromResult(0));
    auto results = WhenAll(std::move(values));
    EXPECT_EQ(StepUntil([&] { return results.IsCompleted(); }), 3);
    // Results stand in the order of the list, though the 30 was the last to arrive.
    EXPECT_EQ(results.Result(), (std::vector<int>{30, 10, 0}));

    int done = 0;
    std::vector<Task<void>> voids;
    voids.push_back(DoneAfter(2, &done));
    voids.push_back(DoneAfter(1, &done));
    auto both = WhenAll(std::move(voids));
    EXPECT_EQ(StepUntil([&] { return both.IsCompleted(); }), 5);
    EXPECT_EQ(done, 2);

    // With nothing to wait for, the task is finished at once and needs no step.
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
}

TEST_F(AsyncCombinatorsTest, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFault) {
    LogCapture capture;
    int done = 0;
    std::vector<Task<void>> tasks;
    tasks.push_back(CanceledAfter(1));
    tasks.push_back(DoneAfter(4, &done));
    tasks.push_back(FailVoidAfter(3, "listed first"));
    tasks.push_back(FailVoidAfter(2, "listed second"));
    auto all = WhenAll(std::move(tasks));
    // The cancellation on frame 1 and the faults on frames 2 and 3 do not cut the wait short; the
    // slowest task ends on frame 4.
    EXPECT_EQ(StepUntil([&] { return all.IsCompleted(); }), 4);
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        // Position in the list decides, not time: "listed second" failed a frame earlier. A fault
        // also takes precedence over the cancellation at the head of the list.
        EXPECT_STREQ(e.what(), "listed first");
    }
    EXPECT_TRUE(capture.Contains(LogType::Exception, "listed second"));
    // The single entry is the fault that could not be rethrown; neither the rethrown one nor the
    // cancellation is logged.
    EXPECT_EQ(capture.Count(LogType::Exception), 1);

    auto canceled = WhenAll(CanceledAfter(1), DoneAfter(2));
    EXPECT_EQ(StepUntil([&] { return canceled.IsCompleted(); }), 6);
    // Without any fault, one canceled task is enough to make the whole canceled.
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST_F(AsyncCombinatorsTest, WhenAnyEndsWithTheFirstToFinishWhileTheOthersRunOn) {
    int done = 0;
    std::vector<Task<void>> tasks;
    tasks.push_back(DoneAfter(3, &done));
    tasks.push_back(DoneAfter(1, &done));
    tasks.push_back(DoneAfter(2, &done));
    auto any = WhenAny(std::move(tasks));
    EXPECT_EQ(StepUntil([&] { return any.IsCompleted(); }), 1);
    // The result is the index in the list, so 1 is the task that needed a single frame.
    EXPECT_EQ(any.Result(), 1);
    // The losers are not cancelled: they finish on frames 2 and 3 and bring the counter to 3.
    PlayerLoop::Run(2);
    EXPECT_EQ(done, 3);

    std::vector<Task<std::string>> values;
    values.push_back(ValueAfter(2, std::string("slow")));
    values.push_back(ValueAfter(1, std::string("fast")));
    auto first = WhenAny(std::move(values));
    EXPECT_EQ(StepUntil([&] { return first.IsCompleted(); }), 4);
    // Tasks with a value give the index together with the value of the winner.
    EXPECT_EQ(first.Result(), std::make_pair(1, std::string("fast")));

    // An empty list could never have a winner, so it fails instead of waiting forever.
    EXPECT_THROW(WhenAny(std::vector<Task<void>>{}).Result(), std::invalid_argument);
}

TEST_F(AsyncCombinatorsTest, WhenAnyRethrowsAFailingWinnerAndLogsLaterFailures) {
    LogCapture capture;
    std::vector<Task<int>> tasks;
    tasks.push_back(FailAfter(2, "late failure"));
    tasks.push_back(FailAfter(1, "winner failure"));
    auto any = WhenAny(std::move(tasks));
    PlayerLoop::Step();
    // The first to end wins even if it failed, and its error goes to whoever reads the result. For
    // that reason it is not logged as well.
    EXPECT_THROW(any.Result(), std::runtime_error);
    EXPECT_EQ(capture.Count(LogType::Exception), 0);
    // The other task fails on frame 2, when the combination is already over, so the log is the
    // only place left for its error.
    PlayerLoop::Step();
    EXPECT_TRUE(capture.Contains(LogType::Exception, "late failure"));
    EXPECT_FALSE(capture.Contains("winner failure"));
}

TEST_F(AsyncCombinatorsTest, WithTimeoutReturnsTheResultWhenTheTaskIsFaster) {
    auto fast = WithTimeout(ValueAfter(10, 5), 1.0);
    EXPECT_EQ(StepUntil([&] { return fast.IsCompleted(); }), 10);
    EXPECT_EQ(fast.Result(), 5);
    // The 1 s timer would have had 50 frames left; the next tick drops its wait because the task
    // was faster.
    PlayerLoop::Step();
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

TEST_F(AsyncCombinatorsTest, WithTimeoutThrowsWhenTimeRunsOutAndTheTaskRunsOn) {
    int done = 0;
    auto slow = WithTimeout(DoneAfter(120, &done), 0.5);
    // The time-out of 0.5 s comes on frame 30. The task itself is not stopped and still counts up
    // on frame 120.
    EXPECT_EQ(StepUntil([&] { return slow.IsCompleted(); }), 30);
    EXPECT_THROW(slow.Result(), TimeoutException);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(StepUntil([&] { return done == 1; }), 120);

    LogCapture capture;
    auto failing = WithTimeout(FailAfter(20, "failed after its time-out"), 0.1);
    // Starts on frame 120, and 0.1 s is 6 frames. The task fails on frame 140, which the 20
    // further frames reach.
    EXPECT_EQ(StepUntil([&] { return failing.IsCompleted(); }), 120 + 6);
    EXPECT_TRUE(failing.IsFaulted());
    PlayerLoop::Run(20);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "failed after its time-out"));
}

TEST_F(AsyncCombinatorsTest, WithTimeoutCountsOnTheChosenClockAndEndsWithItsToken) {
    Time::setTimeScale(0.5f);
    auto unscaled = WithTimeout(DoneAfter(100), 0.5, DelayType::UnscaledDeltaTime);
    // 30 frames are 0.5 s of unscaled time. On the scaled clock, at half speed, the time-out would
    // take 60.
    EXPECT_EQ(StepUntil([&] { return unscaled.IsCompleted(); }), 30);
    EXPECT_THROW(unscaled.Result(), TimeoutException);

    CancellationTokenSource source;
    int done = 0;
    // Begins on frame 30. The token belongs to the waiting only: the wait ends as canceled on
    // frame 32, while the 5-frame task still finishes on frame 35.
    auto canceled = WithTimeout(DoneAfter(5, &done), 10, DelayType::DeltaTime, source.token());
    PlayerLoop::Step();
    source.Cancel();
    PlayerLoop::Step();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_EQ(StepUntil([&] { return done == 1; }), 32 + 3);

    // A token that is already cancelled ends the wait without a step.
    EXPECT_TRUE(WithTimeout(DoneAfter(5), 10, DelayType::DeltaTime, source.token()).IsCanceled());
}

TEST_F(AsyncCombinatorsTest, ACompletionSourceResumesItsAwaiterInsideTheCall) {
    TaskCompletionSource<std::string> source;
    std::string received;
    auto waiter = Capture(source.task(), &received);
    PlayerLoop::Step();
    EXPECT_TRUE(received.empty());
    // Set on the thread of the loop, the result resumes the awaiter before this call returns, so
    // the string is filled without a step. The first completion is final and later attempts return
    // false.
    EXPECT_TRUE(source.TrySetResult("hello"));
    EXPECT_EQ(received, "hello");
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
    EXPECT_FALSE(source.TrySetResult("again"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(source.task().Result(), "hello");
}

TEST_F(AsyncCombinatorsTest, ACompletionSourceEndsWithAnExceptionACancellationOrWhenDropped) {
    TaskCompletionSource<int> failing;
    EXPECT_TRUE(failing.TrySetException(std::make_exception_ptr(std::runtime_error("no"))));
    EXPECT_THROW(failing.task().Result(), std::runtime_error);

    TaskCompletionSource<> canceled;
    EXPECT_TRUE(canceled.TrySetCanceled());
    EXPECT_TRUE(canceled.task().IsCanceled());

    // Declared outside the block so that the task outlives both copies of its source. When they
    // are gone nobody could complete it, so it ends as canceled and does not leave its awaiter
    // hanging.
    Task<void> orphan;
    {
        TaskCompletionSource<> dropped;
        const auto copy = dropped;
        orphan = copy.task();
    }
    EXPECT_TRUE(orphan.IsCanceled());
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

// Suites named *ThreadsTest also run under ThreadSanitizer.
using AsyncThreadsTest = testing::TaskLoopTest;

TEST_F(AsyncThreadsTest, ACompletionSourceSetFromAnotherThreadResumesInTheNextUpdateTick) {
    TaskCompletionSource<int> source;
    int received = 0;
    auto waiter = Capture(source.task(), &received);
    std::thread worker([source]() mutable { EXPECT_TRUE(source.TrySetResult(9)); });
    // Joined before the check, so the 0 below shows that the worker did not resume the coroutine
    // itself. The continuation waits for the next step on the loop's thread, so what it writes
    // needs no lock.
    worker.join();
    EXPECT_EQ(received, 0);
    PlayerLoop::Step();
    EXPECT_EQ(received, 9);
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

// Queued delays hear of a cancellation made on another thread and end in the next Update tick.
TEST_F(AsyncThreadsTest, DelaysCancelledFromAnotherThreadEndInTheNextUpdateTick) {
    CancellationTokenSource source;
    auto frames = DelayFrame(100, source.token());
    auto seconds = Delay(100, DelayType::UnscaledDeltaTime, source.token());
    // Puts both delays well inside their long waits before the cancellation arrives.
    PlayerLoop::Step();
    std::thread worker([&source] { source.Cancel(); });
    worker.join();
    // The worker has only requested the cancellation at this point; the task changes state on the
    // loop's thread in the step that follows.
    EXPECT_FALSE(frames.IsCompleted());
    PlayerLoop::Step();
    EXPECT_TRUE(frames.IsCanceled());
    EXPECT_TRUE(seconds.IsCanceled());
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

}  // namespace
}  // namespace engine
