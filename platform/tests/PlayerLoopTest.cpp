/*
 * The tests here drive the static PlayerLoop through whole frames and check which steps ran, in
 * what order, and what Time reports afterwards. Steps write their names into a list in the
 * fixture, so an expected list is a transcript of the frames so far. The loop is shared by the
 * whole process, so it is reset around each test. Later tests swap in their own clock to make
 * time, or a failure of the clock, predictable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/tests/support/LogCapture.h"

namespace engine {
namespace {

class PlayerLoopTest : public ::testing::Test {
protected:
    // Steps capture the fixture's `this`, and gtest destroys the fixture after its test, so no
    // step may outlive TearDown.
    void SetUp() override { PlayerLoop::Reset(); }
    void TearDown() override { PlayerLoop::Reset(); }

    // Grows over all frames of a test; expected lists after a second Step therefore still contain
    // the first frame's entries.
    std::vector<std::string> calls;

    // The marker is both the step's key in the loop and the text it records. It is captured by
    // value because the reference may be gone by the time the step runs.
    void Append(LoopPhase phase, const std::string& marker) {
        PlayerLoop::AppendStep(phase, marker, [this, marker] { calls.push_back(marker); });
    }
};

TEST_F(PlayerLoopTest, RunsPhasesInOrderAndStepsInTheOrderAdded) {
    // Phases are added out of order on purpose, so the result can come only from the phase order
    // and not from the order of these calls.
    Append(LoopPhase::EndOfFrame, "end");
    Append(LoopPhase::Update, "update.a");
    Append(LoopPhase::PreLateUpdate, "late");
    Append(LoopPhase::Update, "update.b");
    Append(LoopPhase::EarlyUpdate, "early");
    Append(LoopPhase::PostLateUpdate, "post");
    // A marker already present in the phase is refused, and the first callback stays: "update.a"
    // still appears in the transcript.
    EXPECT_FALSE(PlayerLoop::AppendStep(LoopPhase::Update, "update.a", [] {}));

    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "update.a", "update.b", "late", "post", "end"}));
    EXPECT_EQ(PlayerLoop::StepMarkers(LoopPhase::Update), (std::vector<std::string>{"update.a", "update.b"}));
}

TEST_F(PlayerLoopTest, StepsRemovedByMarkerStopAtOnceAndAddedOnesWaitForTheNextFrame) {
    // Added before the victim, so it runs first and removes a step that is still due in the same
    // frame.
    PlayerLoop::AppendStep(LoopPhase::Update, "remover", [this] {
        calls.push_back("remover");
        PlayerLoop::RemoveStep(LoopPhase::Update, "victim");
        // In the second frame "added" already exists, so this call changes nothing and the
        // transcript shows it once.
        Append(LoopPhase::Update, "added");
    });
    Append(LoopPhase::Update, "victim");
    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "remover", "added"}));
    EXPECT_FALSE(PlayerLoop::RemoveStep(LoopPhase::Update, "victim"));
}

TEST_F(PlayerLoopTest, AStepMayRemoveItselfOrReplaceALaterOneWhileItsPhaseRuns) {
    // Long enough to live on the heap, so a step run after its removal freed it would be caught.
    const std::string selfName = "a step that removes itself while it runs";
    // The closure owns its copy of the string and reads it after removing itself, so the loop must
    // keep the callback alive until it returns.
    PlayerLoop::AppendStep(LoopPhase::Update, "self", [this, selfName] {
        PlayerLoop::RemoveStep(LoopPhase::Update, "self");
        calls.push_back(selfName);
    });
    PlayerLoop::AppendStep(LoopPhase::Update, "replacer", [this] {
        calls.push_back("replacer");
        // Removing and adding under one marker swaps the callback while the old one waits for its
        // turn: frame one still runs victim.old, frame two runs victim.new.
        PlayerLoop::RemoveStep(LoopPhase::Update, "victim");
        PlayerLoop::AppendStep(LoopPhase::Update, "victim", [this] { calls.push_back("victim.new"); });
        PlayerLoop::RemoveStep(LoopPhase::Update, "replacer");
    });
    PlayerLoop::AppendStep(LoopPhase::Update, "victim", [this] { calls.push_back("victim.old"); });
    // The replaced step keeps its place for this frame, as its marker is still there.
    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{selfName, "replacer", "victim.old"}));
    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{selfName, "replacer", "victim.old", "victim.new"}));
    EXPECT_EQ(PlayerLoop::StepMarkers(LoopPhase::Update), (std::vector<std::string>{"victim"}));
}

TEST_F(PlayerLoopTest, AResetWhileAPhaseRunsSkipsItsRemainingSteps) {
    PlayerLoop::AppendStep(LoopPhase::Update, "reset", [this] {
        calls.push_back("reset");
        PlayerLoop::Reset();
    });
    Append(LoopPhase::Update, "after");
    // Sits in a later phase, to show that the reset also drops steps beyond the phase that was
    // running.
    Append(LoopPhase::EndOfFrame, "end");
    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"reset"}));
    EXPECT_TRUE(PlayerLoop::StepMarkers(LoopPhase::Update).empty());
}

TEST_F(PlayerLoopTest, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    testing::LogCapture log;
    // A standard exception is logged under the Exception type with its what() text; other thrown
    // types, tested below, are logged as Error.
    PlayerLoop::AppendStep(LoopPhase::Update, "bad", [] { throw std::runtime_error("step failed"); });
    Append(LoopPhase::Update, "good");
    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"good"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "step failed"));
}

struct NonStandardThrow {
    std::string name;
    std::function<void()> raise;
    // Searched for as a part of the log line, since the full spelling of a type name such as
    // std::string differs between standard libraries.
    std::string loggedType;
};

TEST_F(PlayerLoopTest, AStepThrowingAnythingElseIsLoggedAndLaterFramesRun) {
    struct Failure {};
    const std::vector<NonStandardThrow> cases = {
        {"int", [] { throw 42; }, "int"},
        {"string", [] { throw std::string("not an exception"); }, "basic_string"},
        {"struct", [] { throw Failure{}; }, "Failure"},
    };
    for (const auto& thrown : cases) {
        SCOPED_TRACE(thrown.name);
        // Each case needs the marker "bad" free and the frame count back at zero, or the count of
        // 2 below would not hold.
        PlayerLoop::Reset();
        calls.clear();
        testing::LogCapture log;
        PlayerLoop::AppendStep(LoopPhase::Update, "bad", thrown.raise);
        Append(LoopPhase::Update, "good");
        Append(LoopPhase::EndOfFrame, "end");
        // The second frame shows that the loop is not left marked as stepping after the throw.
        PlayerLoop::Run(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"good", "end", "good", "end"}));
        EXPECT_EQ(Time::frameCount(), 2);
        EXPECT_FALSE(PlayerLoop::isStepping());
        // One error per frame. The assertion must stop the test here, as front() on an empty list
        // is undefined.
        ASSERT_EQ(log.Count(LogType::Error), 2);
        const std::string line = log.messages(LogType::Error).front();
        EXPECT_NE(line.find("'bad'"), std::string::npos) << line;
        EXPECT_NE(line.find(thrown.loggedType), std::string::npos) << line;
        EXPECT_FALSE(log.Contains("Step called while a frame is being stepped"));
    }
}

// Throws from the first frame it is asked for, then runs at a fixed step.
class FailingOnceClock final : public Clock {
public:
    double NextFrame() override {
        // The counter goes up before the throw, so the second call sees 1 and returns normally.
        if (_frames++ == 0) throw std::runtime_error("clock failed");
        return 0.1;
    }
    double realtime() const override { return 0.1 * (_frames - 1); }

private:
    int _frames = 0;
};

TEST_F(PlayerLoopTest, AClockThatThrowsLeavesTheLoopReadyForTheNextStep) {
    PlayerLoop::SetClock(std::make_unique<FailingOnceClock>());
    Append(LoopPhase::Update, "update");
    // Unlike an exception from a step, one from the clock reaches the caller, and no step runs in
    // that frame.
    EXPECT_THROW(PlayerLoop::Step(), std::runtime_error);
    EXPECT_FALSE(PlayerLoop::isStepping());
    EXPECT_TRUE(calls.empty());
    PlayerLoop::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"update"}));
    // The failed frame is not counted.
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(PlayerLoopTest, ScaledAndUnscaledTimeFollowTheClock) {
    PlayerLoop::SetClock(std::make_unique<FixedClock>(0.1));
    PlayerLoop::Run(2);
    Time::setTimeScale(0.5f);
    PlayerLoop::Run(2);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_NEAR(Time::unscaledTime(), 0.4, 1e-6);
    // Two frames at full scale and two at half: 2 * 0.1 + 2 * 0.05 = 0.3, while unscaled time
    // reaches 0.4.
    EXPECT_NEAR(Time::time(), 0.3, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 0.05, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.4, 1e-6);

    // A scale of zero stops game time, but unscaled time still gains 0.1 and reaches 0.5.
    Time::setTimeScale(0.0f);
    PlayerLoop::Step();
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-6);
}

TEST_F(PlayerLoopTest, LongFramesClipGameTimeToTheMaximumStep) {
    PlayerLoop::SetClock(std::make_unique<FixedClock>(2.0));
    PlayerLoop::Step();
    // The clock reports a frame of 2 seconds, and game time advances by a third of a second.
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::time(), 1.0 / 3.0, 1e-6);
    // Unscaled and real time are not clipped.
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-6);
}

TEST_F(PlayerLoopTest, ANestedStepIsRefused) {
    testing::LogCapture log;
    int nested = 0;
    PlayerLoop::AppendStep(LoopPhase::Update, "nested", [&] {
        ++nested;
        // The inner call must return without running any step; otherwise this step would call
        // itself without end.
        PlayerLoop::Step();
    });
    PlayerLoop::Step();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Step called while a frame is being stepped"));
}

}  // namespace
}  // namespace engine
