/*
 * Drives the next-frame action queue and the per-frame event by stepping the engine loop by hand.
 * Tests queue actions through FrameUpdater or VantrelApi, advance the loop with Step, and then
 * read a Counter, a list of frame numbers or the captured log to see what ran. The last part also
 * checks where the updater sits among the steps of the Update phase, and that its event is raised
 * before the queue is run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Loop/PlayerLoop.h"
#include "view_framework/Api/FrameUpdater.h"
#include "view_framework/Api/VantrelApi.h"
#include "view_framework/EventBus/FrameUpdateEvent.h"
#include "view_framework/EventBus/KEventBus.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

class Counter {
public:
    void Run() { ++runs; }
    int runs = 0;
};

class FrameUpdaterTest : public testing::FrameworkTest {
protected:
    // Counts the updater's own marker, so a second installation in the same phase would show as 2.
    static int StepCount(const std::vector<std::string>& markers) {
        return static_cast<int>(std::count(markers.begin(), markers.end(), FrameUpdater::StepMarker));
    }
};

TEST_F(FrameUpdaterTest, AnActionQueuedThreeTimesRunsOnce) {
    Counter counter;
    // Each pass builds a new Action from the same object and method. The queue treats them as
    // equal, so the three requests collapse into one run.
    for (int i = 0; i < 3; ++i)
        VantrelApi::DoOnNextFrame({&counter, &Counter::Run});
    EXPECT_EQ(counter.runs, 0);
    Step(1);
    EXPECT_EQ(counter.runs, 1);
    Step(1);
    EXPECT_EQ(counter.runs, 1);
}

TEST_F(FrameUpdaterTest, AnActionThatQueuesItselfRunsOncePerFrame) {
    std::vector<int> frames;
    FrameUpdater::Action again;
    // Declared before it is assigned because the lambda captures it by reference and queues it
    // again by that name.
    again = FrameUpdater::Action::Owned(this, [&] {
        frames.push_back(engine::Time::frameCount());
        // Queuing from inside a running action lands in the next frame, not the current one. The
        // list has size 1, then 2, then 3, so the third run stops the chain and the last two of
        // the five steps add nothing.
        if (frames.size() < 3) FrameUpdater::DoOnNextFrame(again);
    });
    FrameUpdater::DoOnNextFrame(again);
    Step(5);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

TEST_F(FrameUpdaterTest, CancellingWorksBeforeTheFrameButNotDuringIt) {
    Counter cancelled, running;
    FrameUpdater::DoOnNextFrame({&cancelled, &Counter::Run});
    FrameUpdater::CancelOnNextFrame({&cancelled, &Counter::Run});
    // The first action cancels the second, which was already taken for this frame.
    FrameUpdater::DoOnNextFrame(FrameUpdater::Action::Owned(this, [&] {
        FrameUpdater::CancelOnNextFrame({&running, &Counter::Run});
    }));
    FrameUpdater::DoOnNextFrame({&running, &Counter::Run});
    // The second frame shows that the late cancel neither lost the action nor made it run twice.
    Step(2);
    EXPECT_EQ(cancelled.runs, 0);
    EXPECT_EQ(running.runs, 1);
}

TEST_F(FrameUpdaterTest, AThrowingActionIsLoggedAndTheOthersRun) {
    Counter first, third;
    FrameUpdater::DoOnNextFrame({&first, &Counter::Run});
    // The throwing action stands between two counters, so both an earlier and a later neighbour
    // are checked.
    FrameUpdater::DoOnNextFrame(
        FrameUpdater::Action::Owned(this, [] { throw std::runtime_error("bad save"); }));
    FrameUpdater::DoOnNextFrame({&third, &Counter::Run});
    LogCapture log;
    Step(2);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(third.runs, 1);
    EXPECT_EQ(log.messages(LogType::Error),
              std::vector<std::string>{"Exception in Vantrel next frame action: bad save"});
}

TEST_F(FrameUpdaterTest, UseWhileNotInstalledOnlyWarns) {
    Counter counter;
    FrameUpdater::DoOnNextFrame({&counter, &Counter::Run});
    FrameUpdater::Shutdown();
    // Shutdown takes the step out of the loop, not just the queued actions.
    EXPECT_FALSE(engine::PlayerLoop::HasStep(engine::LoopPhase::Update, FrameUpdater::StepMarker));
    LogCapture log;
    FrameUpdater::DoOnNextFrame({&counter, &Counter::Run});
    FrameUpdater::CancelOnNextFrame({&counter, &Counter::Run});
    EXPECT_EQ(log.messages(LogType::Warning),
              (std::vector<std::string>{"Something wrong! system not inited!",
                                        "Something wrong! system not inited!"}));
    FrameUpdater::Initialize();
    Step(2);
    // Shutdown emptied the queue, so nothing queued before it runs either.
    EXPECT_EQ(counter.runs, 0);
}

TEST_F(FrameUpdaterTest, TheStepIsInstalledOnceAndLast) {
    const auto markers = engine::PlayerLoop::StepMarkers(engine::LoopPhase::Update);
    ASSERT_FALSE(markers.empty());
    EXPECT_EQ(markers.back(), FrameUpdater::StepMarker);
    EXPECT_EQ(StepCount(markers), 1);
    FrameUpdater::Initialize();
    EXPECT_EQ(StepCount(engine::PlayerLoop::StepMarkers(engine::LoopPhase::Update)), 1);

    FrameUpdater::Shutdown();
    // Takes the last place while the updater is out, so Initialize has to append behind a step
    // that came later.
    engine::PlayerLoop::AppendStep(engine::LoopPhase::Update, "test.later", [] {});
    FrameUpdater::Initialize();
    const auto again = engine::PlayerLoop::StepMarkers(engine::LoopPhase::Update);
    EXPECT_EQ(StepCount(again), 1);
    EXPECT_EQ(again.back(), FrameUpdater::StepMarker);
}

TEST_F(FrameUpdaterTest, FrameEventOnlyWhileSomebodyListens) {
    std::vector<int> frames;
    // Two frames pass without a listener, which is why the first recorded frame is 3.
    Step(2);
    KEventBus::AddListener<FrameUpdateEvent>(KEventListener::Owned(this, [&](KEventArgs& args) {
        const auto frame = args.GetData<FrameUpdateEvent>();
        EXPECT_NEAR(frame->deltaTime, 1.0f / 60, 1e-6);
        frames.push_back(frame->frameCount);
    }));
    Step(3);
    EXPECT_EQ(frames, (std::vector<int>{3, 4, 5}));
}

TEST_F(FrameUpdaterTest, AThrowingFrameListenerLeavesTheQueueForLater) {
    Counter counter;
    bool fail = true;
    KEventBus::AddListener<FrameUpdateEvent>(KEventListener::Owned(this, [&](KEventArgs&) {
        if (fail) throw std::runtime_error("listener");
    }));
    // The listener throws before the queue is reached, so this action stays queued: runs is 0
    // after the failing frame and 1 after the next.
    FrameUpdater::DoOnNextFrame({&counter, &Counter::Run});
    LogCapture log;
    Step(1);
    EXPECT_EQ(counter.runs, 0);
    fail = false;
    Step(1);
    EXPECT_EQ(counter.runs, 1);
}

}  // namespace
}  // namespace Keltonar::Vantrel
