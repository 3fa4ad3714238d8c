/*
 * Drives coroutines, delayed calls and timed waits frame by frame and checks the frame in which
 * things happen. Step advances the engine clock, where 60 steps make one second, so durations are
 * checked as frame counts. Routines run once the facade exists; a call made earlier waits for it.
 * Bodies record their progress in variables captured by reference, which the test reads between
 * steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Async/Waits.h"
#include "platform/Loop/Time.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;
using engine::Task;
using engine::Time;

class QTXRoutineTest : public testing::SdkTest {
protected:
    // Steps until the flag is set; the frame count it was set in, or -1.
    static int StepUntil(const bool& done, int limit = 2000) {
        // The flag is taken by reference so that a routine setting it during Step ends the loop. A
        // flag already set costs no step and gives the current frame.
        for (int i = 0; i < limit && !done; ++i)
            Step();
        return done ? Time::frameCount() : -1;
    }

    std::vector<std::string> steps;
};

// Suites named so run under ThreadSanitizer too.
class QTXRoutineThreadsTest : public QTXRoutineTest {};

TEST_F(QTXRoutineTest, StepsFrameByFrameThroughNestedRoutines) {
    CreateFacade();
    Step();
    const auto inner = [this]() -> Task<void> {
        steps.push_back("inner " + std::to_string(Time::frameCount()));
        co_await engine::NextFrame();
        steps.push_back("inner " + std::to_string(Time::frameCount()));
    };
    const auto handle = QTXUtils::StartCoroutine([this, inner]() -> Task<void> {
        steps.push_back("outer " + std::to_string(Time::frameCount()));
        co_await engine::NextFrame();
        co_await inner();
        steps.push_back("outer " + std::to_string(Time::frameCount()));
    });
    // The body has run up to its first wait inside StartCoroutine, before any further step. Inner
    // is then entered in the frame the outer resumes (2), and the outer goes on in the frame inner
    // ends (3).
    EXPECT_EQ(steps, std::vector<std::string>{"outer 1"});
    EXPECT_TRUE(handle->HasStatus(QTXRoutine::RoutineStatus::Started));
    Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer 1", "inner 2", "inner 3", "outer 3"}));
    EXPECT_TRUE(handle->isAlive());
}

TEST_F(QTXRoutineTest, StopEndsTheRoutineAtItsNextStep) {
    CreateFacade();
    int ticks = 0;
    const auto handle = QTXUtils::StartCoroutine([&]() -> Task<void> {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    });
    Step(2);
    QTXUtils::StopCoroutine(handle);
    Step(3);
    // One tick at the start plus one for each of the two steps; the three steps after the stop add
    // none.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle->isAlive());
    QTXUtils::StopCoroutine(nullptr);
}

TEST_F(QTXRoutineThreadsTest, StartAndStopHandedOverFromAnotherThread) {
    CreateFacade();
    Step();
    int neverStarted = 0;
    int startedThenStopped = 0;
    std::shared_ptr<QTXRoutine> first;
    std::thread([&] {
        first = QTXUtils::StartCoroutine([&]() -> Task<void> {
            ++neverStarted;
            co_return;
        });
    }).join();
    // This stop takes effect before the handed-over start has run, so the body is never entered.
    // The second routine is stopped from the other thread, behind its own start, and so gets
    // through one pass first. The joins fix this order of calls.
    QTXUtils::StopCoroutine(first);
    std::thread([&] {
        const auto second = QTXUtils::StartCoroutine([&]() -> Task<void> {
            for (;;) {
                ++startedThenStopped;
                co_await engine::NextFrame();
            }
        });
        QTXUtils::StopCoroutine(second);
    }).join();
    Step(3);
    EXPECT_EQ(neverStarted, 0);
    EXPECT_EQ(first->status(), QTXRoutine::RoutineStatus::Stopped);
    EXPECT_EQ(startedThenStopped, 1);
}

TEST_F(QTXRoutineTest, FailingStepGoesToTheHandlerOrTheLog) {
    CreateFacade();
    const auto failing = []() -> Task<void> {
        co_await engine::NextFrame();
        throw std::logic_error("step broke");
    };
    std::string handled;
    const auto withHandler = QTXUtils::StartCoroutine(failing);
    withHandler->SetOnExceptionHandler(
        [&](std::exception_ptr failure) { handled = QTXUtils::ExceptionText(failure); });
    const auto withoutHandler = QTXUtils::StartCoroutine(failing);
    Step(2);
    EXPECT_EQ(handled, "std::logic_error: step broke");
    EXPECT_FALSE(withHandler->isAlive());
    EXPECT_FALSE(withoutHandler->isAlive());
    // One line, not two: a failure given to a handler is not logged as well.
    EXPECT_EQ(Lines(LogType::Error),
              std::vector<std::string>{"KelQTX Exception caught in coroutine: std::logic_error: step broke"});
}

TEST_F(QTXRoutineTest, DelayCallCountsRealTimeWhateverTheTimeScale) {
    CreateFacade();
    Step();
    // With scaled time standing still, a delay of 1 second must still take 60 frames. The scale is
    // static state, so it is set back at the end.
    Time::setTimeScale(0.0f);
    bool done = false;
    const int start = Time::frameCount();
    QTXUtils::DelayCall(1.0f, [&] { done = true; });
    EXPECT_EQ(StepUntil(done) - start, 60);
    Time::setTimeScale(1.0f);
}

TEST_F(QTXRoutineThreadsTest, DelayCallFromAnotherThreadBeforeTheFacadeStartsAtItsFirstFrame) {
    bool done = false;
    std::thread([&] { QTXUtils::DelayCall(0.5f, [&] { done = true; }); }).join();
    // 40 frames are more than the 30 the delay needs, so a delay counted from the call would
    // already have run out when the facade is created.
    Step(40);
    CreateFacade();
    Step();
    const int firstFrame = Time::frameCount();
    EXPECT_EQ(StepUntil(done) - firstFrame, 30);
}

TEST_F(QTXRoutineTest, DelayCallFailureIsCaughtByTheRoutineGuard) {
    CreateFacade();
    // A zero delay runs the callback without any step, so the error is already in the log below.
    QTXUtils::DelayCall(0.0f, [] { throw std::runtime_error("late"); });
    EXPECT_TRUE(
        _log.Contains(LogType::Error, "KelQTX Exception caught in coroutine: std::runtime_error: late"));
}

struct TimeoutCase {
    float limit;
    int holdsAtStep;  // 0: never
    int endsAtStep;
};

class QTXTimeoutTest : public QTXRoutineTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(QTXTimeoutTest, EndsWhenTheCheckHoldsOrTheLimitHasPassed) {
    const TimeoutCase& c = GetParam();
    CreateFacade();
    Step();
    int checks = 0;
    bool done = false;
    const int start = Time::frameCount();
    QTXUtils::StartCoroutine([&]() -> Task<void> {
        co_await QTXUtils::Timeout(c.limit, [&] { return ++checks == c.holdsAtStep; });
        done = true;
    });
    EXPECT_EQ(StepUntil(done) - start + 1, c.endsAtStep);
}

// The starting frame counts as step 1. A check that holds at once ends there, and one that holds
// the fifth time ends at 5, since there is one check a frame. A limit of 0 still takes one more
// frame (2), and 1 second ends 61 frames after the start (62).
INSTANTIATE_TEST_SUITE_P(Limits, QTXTimeoutTest,
                         ::testing::Values(TimeoutCase{0.0f, 0, 2}, TimeoutCase{1.0f, 0, 62},
                                           TimeoutCase{1.0f, 1, 1}, TimeoutCase{1.0f, 5, 5}));

TEST_F(QTXRoutineTest, FocusOnlyWaitSkipsTimeWithoutFocus) {
    CreateFacade();
    Step();
    bool done = false;
    QTXUtils::StartCoroutine([&]() -> Task<void> {
        co_await QTXUtils::WaitForSecondsRealtime(5.0f, true);
        done = true;
    });
    Step(120);
    engine::Application::SetFocused(false);
    Step(600);
    engine::Application::SetFocused(true);
    const int regained = Time::frameCount();
    const int ended = StepUntil(done);
    // 2 of the 5 seconds passed before focus was lost and the 600 frames without it do not count,
    // so 3 seconds remain, give or take 2.5 frames.
    EXPECT_NEAR((ended - regained) / 60.0, 3.0, 2.5 / 60);
}

TEST_F(QTXRoutineTest, PlainRealtimeWaitCountsTimeWithoutFocus) {
    CreateFacade();
    Step();
    bool done = false;
    const int start = Time::frameCount();
    QTXUtils::StartCoroutine([&]() -> Task<void> {
        co_await QTXUtils::WaitForSecondsRealtime(2.0f);
        done = true;
    });
    engine::Application::SetFocused(false);
    EXPECT_EQ(StepUntil(done) - start, 120);
}

TEST_F(QTXRoutineTest, UpdateElapsedTimeRestartsAfterAFocusChange) {
    CreateFacade();
    Step(60);
    double stamp = 0.5;
    bool changed = false;
    // The clock stands at 1.0 after 60 steps: 1.0 elapsed plus 1.0 - 0.5 since the stamp gives
    // 1.5, and the stamp moves to 1.0.
    EXPECT_NEAR(QTXUtils::UpdateElapsedTime(1.0, stamp, changed), 1.5, 1e-9);
    EXPECT_NEAR(stamp, 1.0, 1e-9);
    // With the flag set, the second since stamp 0.0 is dropped: the result stays 1.0 instead of
    // 2.0, and the flag is cleared.
    changed = true;
    stamp = 0.0;
    EXPECT_NEAR(QTXUtils::UpdateElapsedTime(1.0, stamp, changed), 1.0, 1e-9);
    EXPECT_FALSE(changed);
}

}  // namespace
}  // namespace QTX
