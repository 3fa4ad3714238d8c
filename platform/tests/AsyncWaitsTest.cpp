/*
 * Checks in which frame, in which phase and in what order each kind of wait ends. Steps in
 * EarlyUpdate and PreLateUpdate write markers around the Update phase, so the position of a log
 * entry shows which tick resumed the code. Expected frame numbers rest on a fixed clock, 60 frames
 * a second unless a test replaces it. Two parameterised fixtures repeat one check over the delay
 * clocks and over the kinds of wait that take a token.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/Waits.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TaskLoopTest.h"

namespace engine {
namespace {

// Frame and phase of every resumption, between markers written by steps around the Update phase.
class FrameLog {
public:
    // Joins the name and the current frame count, so "late" in frame 2 becomes "late2".
    void Mark(const std::string& what) { entries.push_back(what + std::to_string(Time::frameCount())); }
    std::vector<std::string> entries;
};

// The caller creates the wait before this coroutine starts, so the wait counts from the caller's
// frame. The entry is written in the tick that ends it.
Task<void> Record(Task<void> wait, FrameLog* log, std::string name) {
    co_await std::move(wait);
    log->Mark(name);
}

class AsyncWaitsTest : public testing::TaskLoopTest {
protected:
    void SetUp() override {
        TaskLoopTest::SetUp();
        PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, "test.early", [this] { log.Mark("early"); });
        PlayerLoop::AppendStep(LoopPhase::PreLateUpdate, "test.late", [this] { log.Mark("late"); });
    }

    FrameLog log;
};

TEST_F(AsyncWaitsTest, NextFrameResumesInTheUpdateTickOfTheFollowingFrame) {
    std::vector<Task<void>> tasks;
    // Started before frame 1, so it ends in frame 1.
    tasks.push_back(Record(NextFrame(), &log, "between"));
    // Started in frame 1 before that frame's Update tick, yet it must skip this tick and end in
    // frame 2, just like the one started later in PostLateUpdate.
    RunInNextFrame(LoopPhase::EarlyUpdate, [&] { tasks.push_back(Record(NextFrame(), &log, "fromEarly")); });
    RunInNextFrame(LoopPhase::PostLateUpdate,
                   [&] { tasks.push_back(Record(NextFrame(), &log, "fromLate")); });
    PlayerLoop::Run(3);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"early1", "between1", "late1", "early2", "fromEarly2",
                                                     "fromLate2", "late2", "early3", "late3"}));
}

Task<void> TwoFrames(FrameLog* log, CancellationTokenSource* cancelOnFirst) {
    co_await NextFrame();
    log->Mark("first");
    // Runs in the middle of a tick, while a wait with this token is still queued behind the
    // current one.
    cancelOnFirst->Cancel();
    // Begins during the Update tick of frame 1 and must not end in that same tick, or "second"
    // would be logged in frame 1.
    co_await NextFrame();
    log->Mark("second");
}

TEST_F(AsyncWaitsTest, WaitsStartedOrCancelledByResumedCodeDuringATick) {
    CancellationTokenSource source;
    auto chain = TwoFrames(&log, &source);
    // Waiting after the chain in the same tick: cancelled by it before the tick reaches it.
    auto cancelled = Delay(10, DelayType::DeltaTime, source.token());
    PlayerLoop::Step();
    // The delay was started after the chain, so the running tick still reached it and no further
    // frame was needed.
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"early1", "first1", "late1"}));
    PlayerLoop::Step();
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"early1", "first1", "late1", "early2", "second2", "late2"}));
    EXPECT_TRUE(chain.IsCompletedSuccessfully());
}

// Marks the end of a wait either way: as name, or as name! when it ended cancelled.
Task<void> RecordEnd(Task<void> wait, FrameLog* log, std::string name) {
    try {
        co_await std::move(wait);
    } catch (const OperationCanceledException&) {
        name += "!";
    }
    log->Mark(name);
}

// The sources are borrowed and must outlive this coroutine, which touches them only after its
// wait.
Task<void> CancelsAfter(int frames, FrameLog* log, std::vector<CancellationTokenSource*> sources) {
    co_await DelayFrame(frames);
    log->Mark("cancel");
    for (auto* source : sources)
        source->Cancel();
}

// Waits of every kind that end in one tick resume in the order they started, whether they are due by
// frame, by clock, by condition or by a cancellation made earlier in that tick; a cancellation of a wait
// the tick has already passed ends it in the next tick.
TEST_F(AsyncWaitsTest, WaitsOfEveryKindEndingInOneTickResumeInTheOrderTheyStarted) {
    // Named for their place relative to the cancelling coroutine: the wait on passed starts before
    // it and the one on ahead after it, so frame 2 can still end only the latter.
    CancellationTokenSource passed, ahead;
    std::vector<Task<void>> tasks;
    tasks.push_back(RecordEnd(Delay(100, DelayType::DeltaTime, passed.token()), &log, "passed"));
    // Two frames of 1/60 second, so this clock wait falls due in frame 2 together with the frame
    // and condition waits.
    tasks.push_back(RecordEnd(Delay(2.0 / 60), &log, "scaled"));
    tasks.push_back(RecordEnd(DelayFrame(2), &log, "frame"));
    tasks.push_back(RecordEnd(WaitUntil([] { return Time::frameCount() >= 2; }), &log, "until"));
    tasks.push_back(CancelsAfter(2, &log, {&passed, &ahead}));
    tasks.push_back(RecordEnd(Delay(2.0 / 60, DelayType::UnscaledDeltaTime), &log, "unscaled"));
    tasks.push_back(RecordEnd(DelayFrame(100, ahead.token()), &log, "ahead"));
    // Started in frame 1 before its Update tick, which does not count for it.
    RunInNextFrame(LoopPhase::EarlyUpdate,
                   [&] { tasks.push_back(RecordEnd(Delay(1.0 / 60), &log, "inFrame")); });
    PlayerLoop::Run(3);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"early1", "late1", "early2", "scaled2", "frame2",
                                                     "until2", "cancel2", "unscaled2", "ahead!2", "inFrame2",
                                                     "late2", "early3", "passed!3", "late3"}));
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

TEST_F(AsyncWaitsTest, DelayFrameCountsFramesFromTheOneItStartedIn) {
    PlayerLoop::Run(2);
    // Starts between frames 2 and 3 and counts from frame 2, so it is due in frame 2 + 3 = 5.
    auto three = Record(DelayFrame(3), &log, "three");
    // Zero frames completes at once, without a tick.
    const auto none = DelayFrame(0);
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    // StepUntil gives the frame number reached, not the number of steps taken.
    EXPECT_EQ(StepUntil([&] { return three.IsCompleted(); }), 5);
}

TEST_F(AsyncWaitsTest, WaitForEndOfFrameResumesAtTheEndOfThisFrame) {
    std::vector<Task<void>> tasks;
    // Started during Update, this wait still ends in frame 1, after "late1". The task step was
    // added to the phase before "test.end", so "endOf1" comes ahead of "end1".
    RunInNextFrame(LoopPhase::Update, [&] { tasks.push_back(Record(WaitForEndOfFrame(), &log, "endOf")); });
    PlayerLoop::AppendStep(LoopPhase::EndOfFrame, "test.end", [this] { log.Mark("end"); });
    // Started after this frame's end-of-frame tick ran: the next frame's.
    RunInNextFrame(LoopPhase::EndOfFrame,
                   [&] { tasks.push_back(Record(WaitForEndOfFrame(), &log, "next")); });
    PlayerLoop::Run(2);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"early1", "late1", "endOf1", "end1", "early2", "late2",
                                                     "next2", "end2"}));
}

TEST_F(AsyncWaitsTest, DelayOfSevenTenthsAt60FpsEndsExactly42FramesLater) {
    PlayerLoop::Run(5);
    // At 60 frames a second 0.7 seconds is 42 frames, and the value passed as a float must not add
    // or lose one.
    auto between = Delay(0.7f);
    Task<void> inFrame;
    RunInNextFrame(LoopPhase::EarlyUpdate, [&] { inFrame = Delay(0.7f); });
    // Started after frame 5, so it ends in frame 47.
    EXPECT_EQ(StepUntil([&] { return between.IsCompleted(); }), 5 + 42);
    // Started in frame 6 ahead of its Update tick, which is not counted, so it ends in frame 48.
    EXPECT_EQ(StepUntil([&] { return inFrame.IsCompleted(); }), 6 + 42);
    EXPECT_TRUE(Delay(0).IsCompletedSuccessfully());
    // A negative delay is treated like zero and completes without waiting.
    EXPECT_TRUE(Delay(-1).IsCompletedSuccessfully());
}

// One row of the clock test: how long a frame lasts, how fast scaled time runs, which clock
// counts, and the delay with its expected length in frames.
struct DelayCase {
    const char* name;
    double frameStep;
    float timeScale;
    DelayType type;
    double seconds;
    int frames;  // after the frame it started in; -1: never
};

class AsyncDelayClockTest : public testing::TaskLoopTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(AsyncDelayClockTest, CountsOnItsClock) {
    const auto& param = GetParam();
    PlayerLoop::SetClock(std::make_unique<FixedClock>(param.frameStep));
    Time::setTimeScale(param.timeScale);
    // Makes frame 1 the starting frame, hence the 1 + in the expected value.
    PlayerLoop::Step();
    auto delay = Delay(param.seconds, param.type);
    // The step limit of 200 ends the paused case, where scaled time stands still and StepUntil
    // gives -1. The longest finite case needs 84 frames and fits well within it.
    EXPECT_EQ(StepUntil([&] { return delay.IsCompleted(); }, 200), param.frames < 0 ? -1 : 1 + param.frames);
}

// At half speed a frame adds 1/120 second of scaled time, so 0.7 seconds takes 84 frames instead
// of 42. With frames of 0.5 seconds the scaled clock counts less than the full frame, so one
// second takes three frames; the other two clocks count it whole and take two.
INSTANTIATE_TEST_SUITE_P(
    Clocks, AsyncDelayClockTest,
    ::testing::Values(DelayCase{"ScaledHalfSpeed", 1.0 / 60, 0.5f, DelayType::DeltaTime, 0.7, 84},
                      DelayCase{"UnscaledHalfSpeed", 1.0 / 60, 0.5f, DelayType::UnscaledDeltaTime, 0.7, 42},
                      DelayCase{"RealtimeHalfSpeed", 1.0 / 60, 0.5f, DelayType::Realtime, 0.7, 42},
                      DelayCase{"ScaledPaused", 1.0 / 60, 0.0f, DelayType::DeltaTime, 0.1, -1},
                      DelayCase{"ScaledClipsLongFrames", 0.5, 1.0f, DelayType::DeltaTime, 1.0, 3},
                      DelayCase{"UnscaledIsNotClipped", 0.5, 1.0f, DelayType::UnscaledDeltaTime, 1.0, 2},
                      DelayCase{"RealtimeDoesNotClip", 0.5, 1.0f, DelayType::Realtime, 1.0, 2},
                      DelayCase{"ThirtyFps", 1.0 / 30, 1.0f, DelayType::DeltaTime, 1.0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AsyncWaitsTest, WaitUntilTestsAtOnceThenOncePerFrame) {
    int calls = 0;
    // The predicate is tested inside the call, and a true answer gives a completed task without a
    // tick.
    const auto already = WaitUntil([&] { return ++calls > 0; });
    EXPECT_TRUE(already.IsCompletedSuccessfully());
    EXPECT_EQ(calls, 1);

    calls = 0;
    // Call 1 happens at the start and calls 2, 3 and 4 in frames 1, 2 and 3, so the wait ends in
    // frame 3 with four calls made.
    int target = 4;
    auto until = WaitUntil([&] { return ++calls >= target; });
    EXPECT_EQ(calls, 1);
    PlayerLoop::Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(StepUntil([&] { return until.IsCompleted(); }), 3);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(until.IsCompletedSuccessfully());

    bool busy = true;
    auto whileBusy = WaitWhile([&] { return busy; });
    PlayerLoop::Run(2);
    EXPECT_FALSE(whileBusy.IsCompleted());
    // Changing the flag wakes nothing by itself; the predicate is read again in the next tick.
    busy = false;
    PlayerLoop::Step();
    EXPECT_TRUE(whileBusy.IsCompletedSuccessfully());
}

TEST_F(AsyncWaitsTest, APredicateThatThrowsEndsTheWaitWithItsException) {
    int calls = 0;
    auto wait = WaitUntil([&] {
        // The first call, made at the start, returns false, so the throw happens inside the tick.
        // It must end up in the task and not escape from PlayerLoop::Step.
        if (++calls == 2) throw std::runtime_error("predicate failed");
        return false;
    });
    PlayerLoop::Step();
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), std::runtime_error);
}

// Wraps waits with different parameters behind one signature that takes just the token, so each
// can run through the same two tests.
struct WaitFactory {
    const char* name;
    std::function<Task<void>(CancellationToken)> start;
};

class AsyncWaitCancellationTest : public testing::TaskLoopTest,
                                  public ::testing::WithParamInterface<WaitFactory> {};

TEST_P(AsyncWaitCancellationTest, AnAlreadyCancelledTokenEndsTheWaitAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    const auto wait = GetParam().start(source.token());
    EXPECT_TRUE(wait.IsCanceled());
    // The wait ended before it was queued, so there is nothing left for a tick to clean up.
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

TEST_P(AsyncWaitCancellationTest, CancellingDuringTheWaitEndsItAtTheNextTick) {
    CancellationTokenSource source;
    // The wait starts in frame 1, survives frame 2 uncancelled and must end in frame 3.
    // DelayFrame(3) would finish by itself only in frame 4, so its end in frame 3 comes from the
    // cancellation.
    PlayerLoop::Step();
    const auto wait = GetParam().start(source.token());
    PlayerLoop::Step();
    ASSERT_FALSE(wait.IsCompleted());
    source.Cancel();
    EXPECT_FALSE(wait.IsCompleted());
    PlayerLoop::Step();
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

// Each wait is chosen to outlast the two ticks the test runs after starting it: a third frame, ten
// seconds, or a predicate that doesn't change.
INSTANTIATE_TEST_SUITE_P(
    Waits, AsyncWaitCancellationTest,
    ::testing::Values(
        WaitFactory{"DelayFrame", [](CancellationToken token) { return DelayFrame(3, std::move(token)); }},
        WaitFactory{
            "WaitUntil",
            [](CancellationToken token) { return WaitUntil([] { return false; }, std::move(token)); }},
        WaitFactory{"WaitWhile",
                    [](CancellationToken token) { return WaitWhile([] { return true; }, std::move(token)); }},
        WaitFactory{
            "Delay",
            [](CancellationToken token) { return Delay(10, DelayType::DeltaTime, std::move(token)); }},
        WaitFactory{
            "RealtimeDelay",
            [](CancellationToken token) { return Delay(10, DelayType::Realtime, std::move(token)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The loop has no exit of its own. The exception from a cancelled wait leaves it and makes the
// task end as cancelled.
Task<void> EndOfFrameLoop(CancellationToken token, int* ends) {
    for (;;) {
        co_await WaitForEndOfFrame(token);
        ++*ends;
    }
}

TEST_F(AsyncWaitsTest, AnEndOfFrameWaitSeesItsCancellationAtTheEndOfFrameTick) {
    CancellationTokenSource source;
    int ends = 0;
    auto loop = EndOfFrameLoop(source.token(), &ends);
    PlayerLoop::Run(2);
    EXPECT_EQ(ends, 2);
    // Cancels in frame 3 after its Update tick but before its end-of-frame tick. The latter ends
    // the wait in the same frame, before a third count is added.
    RunInNextFrame(LoopPhase::PostLateUpdate, [&] { source.Cancel(); });
    PlayerLoop::Step();
    EXPECT_TRUE(loop.IsCanceled());
    EXPECT_EQ(ends, 2);
}

TEST_F(AsyncWaitsTest, WaitsEndAsCancelledWithoutAScheduler) {
    TaskScheduler::Shutdown();
    testing::LogCapture capture;
    // Without the scheduler's steps nothing would ever resume this wait, so it ends cancelled at
    // once, with a warning, instead of staying pending.
    const auto wait = NextFrame();
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(capture.Contains(LogType::Warning, "not installed"));
}

}  // namespace
}  // namespace engine
