/*
 * Starts coroutines through StartRoutine and Routine::Start and checks how a cancelled token ends
 * them. The helper coroutines push lines to a log that each test owns, and the tests step the
 * PlayerLoop by hand, so a frame passes only when a test asks for it. Cancelling just marks the
 * token: the waiting code unwinds when the next tick, ResumeCanceled or the awaited source resumes
 * it, hence the order cancel, step, compare. A routine stopped by its own token counts as
 * completed successfully, while the task inside it that was interrupted ends as cancelled.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskCompletionSource.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/Waits.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TaskLoopTest.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

Task<void> Nested(Log* log) {
    log->push_back("nested waits");
    co_await Delay(1.0);
    log->push_back("nested resumed");
}

Task<void> Outer(Log* log) {
    co_await NextFrame();
    co_await Nested(log);
    log->push_back("outer resumed");
}

Task<void> Background(Log* log) {
    // Far longer than the test steps, so only a cancellation can end this wait.
    co_await DelayFrame(100);
    log->push_back("background resumed");
}

Task<void> StartsBackground(Log* log) {
    // With the handle dropped, the background task can be reached only through the token it picks
    // up while starting here.
    Background(log).Forget();
    co_await DelayFrame(100);
}

Task<void> AwaitsForeign(Task<int> foreign, Log* log) {
    const int value = co_await std::move(foreign);
    log->push_back("got " + std::to_string(value));
}

Task<void> ChecksAmbient(CancellationToken expected, int* matches) {
    for (;;) {
        // The first pass runs inside StartRoutine, before a frame has passed, so n frames give n +
        // 1 matches.
        if (AmbientToken::Current() == expected) ++*matches;
        co_await NextFrame();
    }
}

// Logs its name when destroyed.
class ScopeLog {
public:
    // Both pointers are kept as they are: the log must outlive the coroutine frame that holds the
    // scope, because the destructor still writes to it.
    ScopeLog(Log* log, const char* name) : _log(log), _name(name) {}
    ~ScopeLog() { _log->push_back(_name); }
    // A copy would log the same name a second time.
    ScopeLog(const ScopeLog&) = delete;
    ScopeLog& operator=(const ScopeLog&) = delete;

private:
    Log* _log;
    const char* _name;
};

Task<void> WaitsHoldingAScope(Log* log, int frames) {
    // Lives in the coroutine frame, so its line comes after "inner resumed" on a normal end and
    // without it when the wait is cancelled.
    const ScopeLog scope(log, "inner scope ended");
    co_await DelayFrame(frames);
    log->push_back("inner resumed");
}

// Catches the cancellation on its way out, as code that cleans up after a stop does.
Task<void> CatchesTheCancellation(Log* log) {
    const ScopeLog scope(log, "outer scope ended");
    try {
        co_await WaitsHoldingAScope(log, 100);
    } catch (const OperationCanceledException&) {
        log->push_back("outer caught");
        // Without the rethrow the code would run on to "outer resumed" and the task would end
        // successfully instead of cancelled.
        throw;
    }
    log->push_back("outer resumed");
}

using AsyncRoutineTest = testing::TaskLoopTest;

TEST_F(AsyncRoutineTest, CancellingTheAmbientTokenStopsTheRoutineInsideANestedWait) {
    Log log;
    CancellationTokenSource source;
    auto routine = StartRoutine(source.token(), [&log] { return Outer(&log); });
    // Frame 1 ends NextFrame and enters Nested, whose one-second wait outlasts the other four
    // frames. That leaves the routine two coroutines deep with a single pending wait.
    PlayerLoop::Run(5);
    EXPECT_EQ(log, (Log{"nested waits"}));
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 1);

    source.Cancel();
    EXPECT_FALSE(routine.IsCompleted());
    PlayerLoop::Step();
    EXPECT_TRUE(routine.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"nested waits"}));
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
}

TEST_F(AsyncRoutineTest, TasksStartedInsideTheRoutineInheritItsToken) {
    Log log;
    CancellationTokenSource source;
    auto routine = StartRoutine(source.token(), [&log] { return StartsBackground(&log); });
    // Both coroutines ran up to their first wait inside StartRoutine: one wait is the routine's
    // own, the other belongs to the forgotten task.
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 2);
    source.Cancel();
    PlayerLoop::Step();
    EXPECT_TRUE(routine.IsCompleted());
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(AsyncRoutineTest, TheAmbientTokenIsSetAroundEveryResumptionOnly) {
    CancellationTokenSource source;
    int matches = 0;
    const auto token = source.token();
    auto routine = StartRoutine(token, [token, &matches] { return ChecksAmbient(token, &matches); });
    // StartRoutine puts the previous ambient token back before it returns, so code outside the
    // routine doesn't inherit the routine's token.
    EXPECT_FALSE(AmbientToken::Current().CanBeCanceled());
    PlayerLoop::Run(3);
    // One match at the start plus one in each of three frames.
    EXPECT_EQ(matches, 4);
    EXPECT_FALSE(AmbientToken::Current().CanBeCanceled());
}

TEST_F(AsyncRoutineTest, NoAwaitReturnsIntoACancelledRoutine) {
    Log log;
    CancellationTokenSource source;
    TaskCompletionSource<int> foreign;
    auto routine =
        StartRoutine(source.token(), [&log, task = foreign.task()] { return AwaitsForeign(task, &log); });
    // The routine waits on a completion source rather than on the scheduler, so the tick finds no
    // wait to end and the routine stays pending.
    source.Cancel();
    PlayerLoop::Step();
    EXPECT_FALSE(routine.IsCompleted());
    // Setting the result resumes the awaiter within this call. The stop is noticed at that point,
    // so the value 3 is dropped and "got 3" is not logged.
    foreign.TrySetResult(3);
    EXPECT_TRUE(routine.IsCompletedSuccessfully());
    EXPECT_TRUE(log.empty());
}

TEST_F(AsyncRoutineTest, TheRoutineKeepsItsLambdaAndCapturesAliveUntilItEnds) {
    Log log;
    CancellationTokenSource source;
    auto shared = std::make_shared<std::string>("captured");
    std::weak_ptr<std::string> watch = shared;
    // A coroutine lambda reads its captures from the lambda object, which here is a temporary, so
    // the routine has to keep that object alive across the wait. Moving the pointer in makes the
    // capture its sole owner, and watch then tells when the lambda is destroyed.
    StartRoutine(source.token(), [shared = std::move(shared), &log]() -> Task<void> {
        co_await DelayFrame(2);
        log.push_back(*shared);
    }).Forget();
    PlayerLoop::Run(2);
    EXPECT_EQ(log, (Log{"captured"}));
    EXPECT_TRUE(watch.expired());
}

TEST_F(AsyncRoutineTest, ARoutineStartedInsideAnotherOneHasOnlyItsOwnToken) {
    Log log;
    CancellationTokenSource outer;
    CancellationTokenSource inner;
    Task<void> innerRoutine;
    auto outerRoutine = StartRoutine(outer.token(), [&]() -> Task<void> {
        // Starts while the outer token is ambient. If the tokens were combined, cancelling outer
        // would end this routine too.
        innerRoutine = StartRoutine(inner.token(), [&log] { return Outer(&log); });
        co_await NextFrame();
    });
    outer.Cancel();
    // Frame 1 ends the outer routine and takes the inner one into its one-second wait, which is
    // still pending after frame 2.
    PlayerLoop::Run(2);
    EXPECT_TRUE(outerRoutine.IsCompleted());
    EXPECT_FALSE(innerRoutine.IsCompleted());
    inner.Cancel();
    PlayerLoop::Step();
    EXPECT_TRUE(innerRoutine.IsCompleted());
}

TEST_F(AsyncRoutineTest, ARoutineThatFailsIsLoggedWhenForgotten) {
    testing::LogCapture capture;
    CancellationTokenSource source;
    StartRoutine(source.token(), []() -> Task<void> {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }).Forget();
    PlayerLoop::Step();
    EXPECT_TRUE(capture.Contains(LogType::Exception, "routine failed"));
}

TEST_F(AsyncRoutineTest, RoutinesStopOneByOneOrAllWithTheirOwner) {
    Log log;
    CancellationTokenSource owner;
    auto first = Routine::Start(owner.token(), [&log] { return Outer(&log); });
    auto second = Routine::Start(owner.token(), [&log] { return Outer(&log); });
    PlayerLoop::Step();
    // Ends this routine alone, although both were started with the same owner token.
    first.Stop();
    PlayerLoop::Step();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    owner.Cancel();
    PlayerLoop::Step();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(log, (Log{"nested waits", "nested waits"}));
    EXPECT_FALSE(Routine().IsRunning());
}

TEST_F(AsyncRoutineTest, ResumeCanceledUnwindsStoppedRoutinesRightAway) {
    Log log;
    CancellationTokenSource owner;
    auto routine = Routine::Start(owner.token(), [&log] { return Outer(&log); });
    CancellationTokenSource other;
    // A bystander with a different token: it is the one wait still counted after ResumeCanceled.
    auto unrelated = Delay(1, DelayType::DeltaTime, other.token());
    PlayerLoop::Step();
    owner.Cancel();
    TaskScheduler::ResumeCanceled();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(unrelated.IsCompleted());
    EXPECT_EQ(TaskScheduler::pendingWaitCount(), 1);
}

// A stopped routine's waits end without resuming the waits' own tasks, yet the routine's code sees the
// stop as before: its destructors run innermost first and its catch blocks see the cancellation.
TEST_F(AsyncRoutineTest, AStoppedRoutineUnwindsItsCodeThroughItsCatches) {
    // The stop is delivered once by the next tick and once by ResumeCanceled, and both must unwind
    // in the same order.
    for (const bool atOnce : {false, true}) {
        Log log;
        CancellationTokenSource owner;
        Task<void> body;
        auto routine = Routine::Start(owner.token(), [&] {
            // Keeps a second handle to the inner task, because the routine's own task reports
            // success and would hide the cancellation.
            body = CatchesTheCancellation(&log);
            return body;
        });
        PlayerLoop::Run(3);
        owner.Cancel();
        if (atOnce)
            TaskScheduler::ResumeCanceled();
        else
            PlayerLoop::Step();
        // Leaving WaitsHoldingAScope destroys the inner scope before the handler in the caller
        // runs; the outer scope goes only once that handler has rethrown.
        EXPECT_EQ(log, (Log{"inner scope ended", "outer caught", "outer scope ended"})) << atOnce;
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_TRUE(routine.task().IsCompletedSuccessfully());
        EXPECT_TRUE(body.IsCanceled());
        EXPECT_TRUE(detail::IsCancellation(body.Exception()));
        EXPECT_EQ(TaskScheduler::pendingWaitCount(), 0);
    }
}

// The same wait ends a task held elsewhere as cancelled, and ends as usual when nothing stops it.
TEST_F(AsyncRoutineTest, AWaitTaskEndsCancelledWhereItWaitsAndItsAwaiterStillThrows) {
    Log log;
    CancellationTokenSource stop;
    Task<void> wait;
    auto routine = StartRoutine(stop.token(), [&]() -> Task<void> {
        // Stored outside the coroutine so that its state can be read after the routine has ended.
        wait = DelayFrame(100);
        try {
            co_await wait;
        } catch (const OperationCanceledException&) {
            log.push_back("caught");
        }
        log.push_back("after the catch");
        // No await returns into a stopped routine.
        co_await NextFrame();
        log.push_back("not reached");
    });
    // A default token can't be cancelled, so this routine runs to its normal end in frame 2 beside
    // the stopped one.
    auto finishing = StartRoutine({}, [&log] { return WaitsHoldingAScope(&log, 2); });
    stop.Cancel();
    PlayerLoop::Run(2);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_THROW(wait.Result(), OperationCanceledException);
    EXPECT_TRUE(routine.IsCompletedSuccessfully());
    EXPECT_TRUE(finishing.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"caught", "after the catch", "inner resumed", "inner scope ended"}));
}

}  // namespace
}  // namespace engine
