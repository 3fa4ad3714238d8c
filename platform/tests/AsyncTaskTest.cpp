/*
 * Checks the life of a Task: it runs eagerly to its first suspension, ends with a result, an
 * exception or a cancellation, and resumes its awaiter in the same tick. The helper coroutines
 * wait a frame or more and then return or throw, and the tests step the PlayerLoop to bring them
 * to their end. Frame lifetime is followed through a FrameProbe counter, and reports of unread
 * exceptions through a LogCapture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/Waits.h"
#include "platform/tests/support/FrameProbe.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TaskLoopTest.h"

namespace engine {
namespace {

using testing::LogCapture;

using testing::FrameProbe;

// Has no suspension point, so the returned task is already complete and awaiting it costs no tick.
Task<int> Immediate(int value) {
    co_return value * 2;
}

Task<int> AfterFrames(int frames, int value, std::vector<std::string>* log) {
    log->push_back("start");
    co_await DelayFrame(frames);
    log->push_back("resumed " + std::to_string(Time::frameCount()));
    co_return value;
}

Task<std::string> Chain(std::vector<std::string>* log) {
    // The numbers run 20 from AfterFrames, doubled to 40 by Immediate, then returned as "40".
    const int first = co_await AfterFrames(1, 20, log);
    const int second = co_await Immediate(first);
    log->push_back("chain " + std::to_string(Time::frameCount()));
    co_return std::to_string(second);
}

Task<void> ThrowAfterFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<int> Rethrows(std::string message) {
    try {
        co_await ThrowAfterFrame(std::move(message));
    } catch (const std::runtime_error& e) {
        // Returning the message length shows that the original exception arrived: "broken" gives
        // 6, whereas -1 would mean nothing was thrown.
        co_return static_cast<int>(std::string(e.what()).size());
    }
    co_return -1;
}

Task<void> CancelAfterFrame() {
    co_await NextFrame();
    // This exception type makes the task end as cancelled rather than faulted.
    throw OperationCanceledException();
}

// The unnamed probe is stored in the coroutine frame, so its count shows whether the frame still
// exists.
Task<void> Probed(FrameProbe, int frames, bool* finished) {
    co_await DelayFrame(frames);
    *finished = true;
}

Task<void> Await(Task<void> task) {
    co_await task;
}

using AsyncTaskTest = testing::TaskLoopTest;

TEST_F(AsyncTaskTest, RunsEagerlyUntilTheFirstSuspension) {
    std::vector<std::string> log;
    auto task = AfterFrames(1, 5, &log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Asking a pending task for its result throws; it does not block until the task is done.
    EXPECT_THROW(task.Result(), std::logic_error);

    auto immediate = Immediate(21);
    EXPECT_TRUE(immediate.IsCompletedSuccessfully());
    EXPECT_EQ(immediate.Result(), 42);
}

TEST_F(AsyncTaskTest, AwaitingTasksPassesResultsAlongTheChainInTheSameTick) {
    std::vector<std::string> log;
    auto chain = Chain(&log);
    // One tick resumes AfterFrames, whose end resumes Chain, and Immediate is done at once, so all
    // of it is logged in frame 1.
    PlayerLoop::Step();
    ASSERT_TRUE(chain.IsCompletedSuccessfully());
    EXPECT_EQ(chain.Result(), "40");
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed 1", "chain 1"}));
}

TEST_F(AsyncTaskTest, ExceptionsReachTheAwaiterAndResultRethrowsThem) {
    auto caught = Rethrows("broken");
    auto faulted = ThrowAfterFrame("lost");
    PlayerLoop::Step();
    EXPECT_EQ(caught.Result(), 6);
    ASSERT_TRUE(faulted.IsFaulted());
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    EXPECT_NE(faulted.Exception(), nullptr);

    auto canceled = CancelAfterFrame();
    PlayerLoop::Step();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW(canceled.Result(), OperationCanceledException);
}

TEST_F(AsyncTaskTest, CompletedTaskFactories) {
    EXPECT_EQ(Task<std::string>::FromResult("ready").Result(), "ready");
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_NO_THROW(Task<>::CompletedTask().Result());

    const auto failed = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());

    // A task without a coroutine counts as completed but has no result, so IsCompleted alone does
    // not make Result callable.
    const Task<int> empty;
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_THROW(empty.Result(), std::logic_error);
}

TEST_F(AsyncTaskTest, ADroppedTaskRunsOnAndItsFrameIsFreedWhenItEnds) {
    int live = 0;
    bool finished = false;
    // No handle is left after Forget, yet the frame stays until the third frame ends the wait, and
    // is then freed without further help.
    Probed(FrameProbe(&live), 3, &finished).Forget();
    EXPECT_EQ(live, 1);
    PlayerLoop::Run(2);
    EXPECT_FALSE(finished);
    EXPECT_EQ(live, 1);
    PlayerLoop::Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(live, 0);
}

TEST_F(AsyncTaskTest, ACompletedFrameLivesWhileATaskRefersToIt) {
    int live = 0;
    bool finished = false;
    // The optional lets the test drop one of two handles at a chosen moment.
    std::optional<Task<void>> task = Probed(FrameProbe(&live), 1, &finished);
    const Task<void> copy = *task;
    PlayerLoop::Step();
    EXPECT_TRUE(copy.IsCompletedSuccessfully());
    task.reset();
    // The copy refers to the same frame and keeps it alive although the coroutine has finished.
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(copy.IsCompleted());
}

TEST_F(AsyncTaskTest, OnlyOneCoroutineMayAwaitAPendingTask) {
    bool finished = false;
    int live = 0;
    const auto shared = Probed(FrameProbe(&live), 1, &finished);
    auto first = Await(shared);
    // The first awaiter has taken the only slot. The error is thrown inside the second coroutine,
    // so it appears as that task's fault and not as an exception from this call; the first awaiter
    // is undisturbed.
    auto second = Await(shared);
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.Result(), std::logic_error);
    PlayerLoop::Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // A completed task may be awaited again.
    EXPECT_TRUE(Await(shared).IsCompletedSuccessfully());
}

TEST_F(AsyncTaskTest, UnobservedExceptionsAreLoggedOnceButCancellationsAreNot) {
    LogCapture capture;
    ThrowAfterFrame("forgotten failure").Forget();
    { auto dropped = ThrowAfterFrame("dropped failure"); }
    // Still held when it fails, so the failure could yet be read and nothing is logged until the
    // handle goes.
    auto held = ThrowAfterFrame("held failure");
    auto observed = ThrowAfterFrame("observed failure");
    CancelAfterFrame().Forget();
    PlayerLoop::Step();

    EXPECT_TRUE(capture.Contains(LogType::Exception, "forgotten failure"));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "dropped failure"));
    EXPECT_FALSE(capture.Contains("held failure"));
    // Only the forgotten and the dropped task count so far; the cancelled one isn't reported.
    EXPECT_EQ(capture.Count(LogType::Exception), 2);

    // Reading the result marks the exception as observed, so releasing this task stays silent.
    // Releasing held without reading it brings the count from 2 to 3.
    EXPECT_THROW(observed.Result(), std::runtime_error);
    observed = {};
    held = {};
    EXPECT_TRUE(capture.Contains(LogType::Exception, "held failure"));
    EXPECT_FALSE(capture.Contains("observed failure"));
    EXPECT_EQ(capture.Count(LogType::Exception), 3);
}

Task<std::unique_ptr<int>> MakeUnique(int value) {
    co_await NextFrame();
    co_return std::make_unique<int>(value);
}

Task<int> AwaitUnique() {
    // A unique_ptr can't be copied, so this compiles only because awaiting a temporary task moves
    // the result out.
    const auto pointer = co_await MakeUnique(7);
    co_return *pointer;
}

TEST_F(AsyncTaskTest, MoveOnlyResultsMoveOutOfAnAwaitedTemporary) {
    auto task = AwaitUnique();
    PlayerLoop::Step();
    EXPECT_EQ(task.Result(), 7);
}

}  // namespace
}  // namespace engine
