#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/System/CVCTimeMachine.h"

using namespace Rhythm;

namespace {

using Node = CVCTimeMachine::TimeNode;
using Span = CVCTimeMachine::TimeSpanNode;

// Records the callbacks of a timeline as text: "A" for a one-shot, "+S"/"-S" for a span's attach/detach.
class CVCTimeMachineTest : public ::testing::Test {
protected:
    void AddOneShot(float time, const std::string& name) {
        tm.Add(std::make_shared<Node>(time, [this, name] { calls.push_back(name); }));
    }
    void AddSpan(float start, float end, const std::string& name) {
        tm.Add(std::make_shared<Span>(
            start, end, [this, name] { calls.push_back("+" + name); },
            [this, name] { calls.push_back("-" + name); }));
    }
    std::vector<std::string> SeekAndTake(float time) {
        tm.Seek(time);
        return Take();
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    CVCTimeMachine tm;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(CVCTimeMachineTest, OneShotFiresOncePerForwardPass) {
    AddOneShot(1.0f, "A");
    tm.Seek(0.5f);
    const struct {
        float to;
        Calls calls;
    } steps[] = {{1.0f, {"A"}}, {1.5f, {}}, {0.5f, {}}, {1.2f, {"A"}}, {1.2f, {}}};
    for (const auto& step : steps)
        EXPECT_EQ(SeekAndTake(step.to), step.calls) << "to " << step.to;
}

TEST_F(CVCTimeMachineTest, SpanAttachesAndDetachesAtItsHalfOpenBounds) {
    AddSpan(2, 4, "S");
    tm.Seek(1);
    const struct {
        float to;
        Calls calls;
    } steps[] = {{3, {"+S"}}, {3.5f, {}}, {4, {"-S"}}, {3.9f, {"+S"}}, {1, {"-S"}}, {2, {"+S"}}, {5, {"-S"}}};
    for (const auto& step : steps)
        EXPECT_EQ(SeekAndTake(step.to), step.calls) << "to " << step.to;
}

TEST_F(CVCTimeMachineTest, JumpOverASpanDoesNeitherAndAnEmptySpanNeverAttaches) {
    AddSpan(2, 4, "S");
    AddSpan(3, 3, "E");
    tm.Seek(1);
    EXPECT_EQ(SeekAndTake(5), Calls{});
    EXPECT_EQ(SeekAndTake(0), Calls{});
    EXPECT_EQ(SeekAndTake(3), Calls{"+S"});
}

TEST_F(CVCTimeMachineTest, FirstSeekAfterResetOnlyAttaches) {
    AddSpan(8, 12, "A");
    AddSpan(-1, 1, "B");
    AddOneShot(-0.5f, "N");
    tm.Seek(10);
    EXPECT_EQ(Take(), Calls{"+A"});
    tm.Reset();
    EXPECT_EQ(Take(), Calls{"+B"});
    EXPECT_FLOAT_EQ(tm.currentTime(), 0);

    tm.Seek(-2);
    EXPECT_EQ(Take(), Calls{"-B"});
    tm.Reset();  // from below 0, the one-shots in (-2, 0] fire
    EXPECT_EQ(Take(), (Calls{"N", "+B"}));
}

TEST_F(CVCTimeMachineTest, PreExecuteAttachesWithoutStartingSoTheNextSeekAttachesAgain) {
    AddSpan(-1, 1, "S");
    tm.PreExecuteActiveNodes();
    EXPECT_EQ(Take(), Calls{"+S"});
    tm.Reset();
    EXPECT_EQ(Take(), Calls{"+S"});
}

TEST_F(CVCTimeMachineTest, OneShotsRunFirstAndEqualTimesKeepTheirOrderAfterSort) {
    AddSpan(0.5f, 2, "S");
    AddOneShot(1.0f, "B");
    AddOneShot(0.9f, "Z");
    AddOneShot(1.0f, "A");
    AddOneShot(1.0f, "C");
    tm.Sort();
    tm.Seek(0);
    EXPECT_EQ(SeekAndTake(1.5f), (Calls{"Z", "B", "A", "C", "+S"}));
}

TEST_F(CVCTimeMachineTest, ThrowingCallbackIsLoggedAndTheOthersRun) {
    engine::testing::LogCapture log;
    AddOneShot(1, "A");
    tm.Add(std::make_shared<Node>(1, [this] {
        EXPECT_FLOAT_EQ(tm.currentTime(), 2);
        throw std::runtime_error("boom");
    }));
    AddOneShot(1, "C");
    tm.Add(std::make_shared<Node>(1, nullptr));
    tm.Seek(2);
    EXPECT_EQ(Take(), (Calls{"A", "C"}));
    const auto errors = log.messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Error invoking time machine action: boom");
}

TEST_F(CVCTimeMachineTest, PreExecuteLetsTheFirstExceptionThrough) {
    AddSpan(-1, 1, "A");
    tm.Add(std::make_shared<Span>(
        -1, 1, [] { throw std::runtime_error("stop"); }, nullptr));
    AddSpan(-1, 1, "C");
    EXPECT_THROW(tm.PreExecuteActiveNodes(), std::runtime_error);
    EXPECT_EQ(Take(), Calls{"+A"});
}

TEST_F(CVCTimeMachineTest, WritingCurrentTimeSeeks) {
    AddOneShot(1, "A");
    tm.setCurrentTime(3);
    EXPECT_EQ(Take(), Calls{"A"});
    EXPECT_FLOAT_EQ(tm.currentTime(), 3);
}

TEST_F(CVCTimeMachineTest, NestedSeekSupersedesTheOuterOne) {
    tm.Add(std::make_shared<Node>(10, [this] {
        calls.push_back("loop");
        tm.Seek(0);
    }));
    AddSpan(5, 10.5f, "S");
    AddSpan(-1, 1, "Z");
    AddOneShot(0, "never");
    tm.Seek(9);
    EXPECT_EQ(Take(), Calls{"+S"});
    tm.Seek(11);
    EXPECT_EQ(Take(), (Calls{"loop", "+Z"}));
    EXPECT_FLOAT_EQ(tm.currentTime(), 0);
}

TEST_F(CVCTimeMachineTest, NodesAddedByACallbackJoinFromTheNextSeek) {
    tm.Add(std::make_shared<Node>(1, [this] { AddOneShot(1.5f, "late"); }));
    EXPECT_EQ(SeekAndTake(2), Calls{});
    EXPECT_EQ(SeekAndTake(0), Calls{});
    EXPECT_EQ(SeekAndTake(2), Calls{"late"});
}

TEST_F(CVCTimeMachineTest, ResetAndClearDropsNodesWithoutCallbacksAndKeepsMarkers) {
    AddSpan(0, 5, "S");
    tm.AddMarker("m", std::make_shared<CVCTimeMachine::TimeMarkerFloat>(0, 3.0f));
    tm.Seek(1);
    tm.Seek(2);
    Take();
    tm.ResetAndClear();
    EXPECT_FLOAT_EQ(tm.currentTime(), 0);
    EXPECT_EQ(SeekAndTake(6), Calls{});
    EXPECT_FLOAT_EQ(tm.GetMarkerValue<float>("m"), 3);
}

// The timeline clears the list and drops its nodes while a callback of the same seek is still waiting.
TEST_F(CVCTimeMachineTest, CallbackMayClearTheTimeline) {
    tm.Add(std::make_shared<Node>(1, [this] { tm.ResetAndClear(); }));
    AddOneShot(1, "B");
    tm.Seek(2);
    EXPECT_EQ(Take(), Calls{"B"});
}

}  // namespace
