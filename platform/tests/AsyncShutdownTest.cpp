/*
 * Shuts the TaskScheduler down under pending waits of many shapes and checks that their tasks end
 * as cancelled and that no coroutine frame is left. The helper coroutines take a FrameProbe by
 * value, so it lives in their frame and a shared counter tells how many frames exist. Handles held
 * by the test keep finished frames alive, so they must be released before that counter is compared
 * with zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskCompletionSource.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/Waits.h"
#include "platform/Async/WhenAll.h"
#include "platform/Async/WithTimeout.h"
#include "platform/tests/support/FrameProbe.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TaskLoopTest.h"

namespace engine {
namespace {

using testing::FrameProbe;

Task<int> Leaf(FrameProbe, int frames) {
    co_await DelayFrame(frames);
    co_return frames;
}

Task<void> Chain(FrameProbe probe, int depth) {
    if (depth == 0) {
        // The test runs three frames, so only the shutdown ends this wait.
        co_await Leaf(probe, 1000);
        co_return;
    }
    // Each level holds its own probe: depth 5 gives six Chain frames and one Leaf, seven in all.
    co_await Chain(probe, depth - 1);
}

// Tries to go on waiting after its wait was cancelled.
Task<void> Stubborn(FrameProbe, int* retries) {
    // Each caught cancellation leads to a new wait, so shutdown also has to end waits that begin
    // while it is unwinding. The bound of three lets the loop finish.
    for (int i = 0; i < 3; ++i) {
        try {
            co_await WaitUntil([] { return false; });
        } catch (const OperationCanceledException&) {
            ++*retries;
        }
    }
}

Task<int> AwaitSource(FrameProbe, Task<int> task) {
    co_return co_await std::move(task);
}

Task<void> EndOfFrameForever(FrameProbe) {
    for (;;)
        co_await WaitForEndOfFrame();
}

using AsyncShutdownTest = testing::TaskLoopTest;

TEST_F(AsyncShutdownTest, InstallAddsOneStepPerPhaseAndShutdownRemovesThem) {
    // The other tests wait without installing, so the fixture has done it already; a second call
    // must not add a second step.
    TaskScheduler::Install();
    EXPECT_EQ(PlayerLoop::StepMarkers(LoopPhase::Update), (std::vector<std::string>{"engine.TaskUpdate"}));
    EXPECT_EQ(PlayerLoop::StepMarkers(LoopPhase::EndOfFrame),
              (std::vector<std::string>{"engine.TaskEndOfFrame"}));
    EXPECT_TRUE(TaskScheduler::isInstalled());
    EXPECT_TRUE(TaskScheduler::isMainThread());
    TaskScheduler::Shutdown();
    EXPECT_FALSE(TaskScheduler::isInstalled());
    EXPECT_FALSE(PlayerLoop::HasStep(LoopPhase::Update, TaskScheduler::kUpdateMarker));
    EXPECT_FALSE(PlayerLoop::HasStep(LoopPhase::EndOfFrame, TaskScheduler::kEndOfFrameMarker));
}

TEST_F(AsyncShutdownTest, ShutdownUnwindsEveryPendingChainAndFreesEveryFrame) {
    testing::LogCapture capture;
    int live = 0;
    int retries = 0;
    TaskCompletionSource<int> neverSet;
    CancellationTokenSource owner;
    Chain(FrameProbe(&live), 5).Forget();
    auto held = Chain(FrameProbe(&live), 2);
    auto stubborn = Stubborn(FrameProbe(&live), &retries);
    auto awaiting = AwaitSource(FrameProbe(&live), neverSet.task());
    auto all = WhenAll(Leaf(FrameProbe(&live), 500), Leaf(FrameProbe(&live), 600));
    auto timed = WithTimeout(Leaf(FrameProbe(&live), 900), 100.0);
    EndOfFrameForever(FrameProbe(&live)).Forget();
    auto routine = Routine::Start(owner.token(), [probe = FrameProbe(&live)] { return Chain(probe, 1); });
    owner.CancelAfter(50);
    PlayerLoop::Run(3);
    // The helpers account for eight waits: two chains, Stubborn, three leaves, the end-of-frame
    // loop and the routine. AwaitSource adds none, as it hangs on a completion source.
    EXPECT_GT(TaskScheduler::pendingWaitCount(), 8);

    TaskScheduler::Shutdown();
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
    EXPECT_EQ(retries, 3);
    EXPECT_TRUE(held.IsCanceled());
    EXPECT_TRUE(awaiting.IsCanceled());
    EXPECT_TRUE(all.IsCanceled());
    EXPECT_TRUE(timed.IsCanceled());
    EXPECT_FALSE(routine.IsRunning());
    // Shutdown has already ended the source's task, so a late result is refused.
    EXPECT_FALSE(neverSet.TrySetResult(1));
    EXPECT_EQ(capture.Count(LogType::Exception), 0);

    // What is left are the frames of the finished tasks that the test still holds.
    held = {};
    stubborn = {};
    awaiting = {};
    routine = {};
    // The handles all and timed are still held here, yet the leaf frames they waited for are gone.
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(NextFrame().IsCanceled());
}

}  // namespace
}  // namespace engine
