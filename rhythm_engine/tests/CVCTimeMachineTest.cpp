/*
 * Drives a timeline of one-shots and spans by seeking it, and compares the callbacks it makes with
 * the expected list. A forward seek fires the one-shots in (old time, new time], while a span is
 * active on [start, end) and attaches or detaches when a seek changes that. The fixture's
 * callbacks append to one shared list, which each check empties so that the next one sees just its
 * own seek. Other tests cover reset, exceptions and callbacks that change the timeline while it is
 * seeking. The final test runs random timelines against a simple model that visits every node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/TimeOrder.h"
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
    // Hands over the recorded calls and leaves the list empty, so a later check does not see them
    // again.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    CVCTimeMachine tm;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// The new time is included and the old one is not: 0.5 to 1.0 fires A, but 1.0 to 1.5 does not
// fire it again. Going back fires nothing, yet it arms A for the next pass forward.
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

// Direction does not matter to a span, just whether the old and new times lie inside. Time 4 is
// already outside and detaches, coming back to 3.9 attaches again, and 2 is inside.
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

// A span is judged by the two end points of a seek, not by the path between them. From 1 to 5 both
// lie outside S, so neither callback runs. E has start equal to end and contains no time, not even
// 3.
TEST_F(CVCTimeMachineTest, JumpOverASpanDoesNeitherAndAnEmptySpanNeverAttaches) {
    AddSpan(2, 4, "S");
    AddSpan(3, 3, "E");
    tm.Seek(1);
    EXPECT_EQ(SeekAndTake(5), Calls{});
    EXPECT_EQ(SeekAndTake(0), Calls{});
    EXPECT_EQ(SeekAndTake(3), Calls{"+S"});
}

// The clock begins at 0, inside B, but B was not attached by a seek, so the first seek to 10 must
// not detach it. Reset likewise attaches B at 0 without a detach for A, which was active at 10.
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

// The span holds the starting time 0, so it attaches before any seek. This does not mark the
// timeline as started, and the Reset attaches it a second time with no detach in between.
TEST_F(CVCTimeMachineTest, PreExecuteAttachesWithoutStartingSoTheNextSeekAttachesAgain) {
    AddSpan(-1, 1, "S");
    tm.PreExecuteActiveNodes();
    EXPECT_EQ(Take(), Calls{"+S"});
    tm.Reset();
    EXPECT_EQ(Take(), Calls{"+S"});
}

// Z at 0.9 comes before the three nodes at 1.0, which keep the order B, A, C in which they were
// added. The span attaches last although it starts at 0.5, since one-shots are handled before
// spans.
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
        // The clock already shows the target of the seek while its callbacks run.
        EXPECT_FLOAT_EQ(tm.currentTime(), 2);
        throw std::runtime_error("boom");
    }));
    AddOneShot(1, "C");
    // A node without an action is accepted; the single logged error below comes from the throwing
    // node.
    tm.Add(std::make_shared<Node>(1, nullptr));
    tm.Seek(2);
    EXPECT_EQ(Take(), (Calls{"A", "C"}));
    const auto errors = log.messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Error invoking time machine action: boom");
}

// In contrast to Seek, nothing is caught here: the second span's exception reaches the caller and
// C, next in the list, is not attached.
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

// The callback at 10 seeks back to 0 while the seek to 11 still has the detach of S to make. The
// inner seek goes from 11 to 0, attaches Z and takes over, so the outer seek's remaining "-S" is
// dropped and the clock stays at 0. The one-shot at 0 does not fire because backward seeks fire
// none.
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

// The node added at 1.5 lies within the running seek to 2 but has to wait. In the last seek the
// node at 1 adds a second "late", which waits in turn, so the text appears once.
TEST_F(CVCTimeMachineTest, NodesAddedByACallbackJoinFromTheNextSeek) {
    tm.Add(std::make_shared<Node>(1, [this] { AddOneShot(1.5f, "late"); }));
    EXPECT_EQ(SeekAndTake(2), Calls{});
    EXPECT_EQ(SeekAndTake(0), Calls{});
    EXPECT_EQ(SeekAndTake(2), Calls{"late"});
}

// S is attached when the timeline is cleared, yet no "-S" follows, then or later. Markers are kept
// apart from the nodes and survive.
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
    // Clearing does not cancel what this seek has already picked, unlike the nested Seek above: B
    // still runs after its node was dropped from the list.
    tm.Add(std::make_shared<Node>(1, [this] { tm.ResetAndClear(); }));
    AddOneShot(1, "B");
    tm.Seek(2);
    EXPECT_EQ(Take(), Calls{"B"});
}

}  // namespace

namespace {

// The seek of the timeline written the plain way, walking every node: what each seek must call, in order.
class WalkingTimeline {
public:
    struct Span {
        float start, end;
        std::string name;
    };
    std::vector<std::pair<float, std::string>> oneShots;
    std::vector<Span> spans;

    // Judges every node by the old and the new time, then stores the new one. One-shots come
    // first, then spans in list order, each span giving at most one call.
    Calls Seek(float time) {
        Calls calls;
        for (const auto& [trigger, name] : oneShots) {
            // Comparisons with NaN are false, so a NaN trigger does not fire, nor does anything
            // fire on a seek to or from NaN.
            if (_time < trigger && trigger <= time) calls.push_back(name);
        }
        for (const Span& span : spans) {
            const auto in = [&span](float at) { return span.start <= at && at < span.end; };
            // Before the first seek the old time does not count as inside, so a span around 0
            // attaches there instead of being taken as already attached.
            if (in(time) && (!_started || !in(_time))) calls.push_back("+" + span.name);
            if (_started && in(_time) && !in(time)) calls.push_back("-" + span.name);
        }
        _time = time;
        _started = true;
        return calls;
    }

private:
    float _time = 0;
    bool _started = false;
};

}  // namespace

// Random timelines (unsorted additions, shared and NaN times, empty spans) seeked back and forth, also to
// NaN and infinity, call exactly what a walk over every node calls.
TEST_F(CVCTimeMachineTest, SeeksCallWhatAWalkOverEveryNodeCalls) {
    // The fixed seed gives the same timelines on every run, so a reported round and seek can be
    // reproduced.
    std::mt19937 random(7);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto someTime = [&] {
        const int kind = static_cast<int>(random() % 20);
        if (kind == 0) return nan;
        // A coarse grid, so that times are often shared.
        return static_cast<float>(static_cast<int>(random() % 40) - 5) * 0.25f;
    };
    for (int round = 0; round < 40; ++round) {
        CVCTimeMachine timeline;
        WalkingTimeline expected;
        Calls seen;
        const auto add = [&](int n) {
            for (int i = 0; i < n; ++i) {
                const std::string name = std::to_string(round) + "." +
                                         std::to_string(expected.oneShots.size() + expected.spans.size());
                if (random() % 3 == 0) {
                    const float trigger = someTime();
                    expected.oneShots.emplace_back(trigger, name);
                    timeline.Add(std::make_shared<Node>(trigger, [&seen, name] { seen.push_back(name); }));
                } else {
                    // One in five spans is empty on purpose. The others may also end before they
                    // start, for example 8 to 2, and then contain no time.
                    const float start = someTime(), end = random() % 5 == 0 ? start : someTime() + 2;
                    expected.spans.push_back({start, end, name});
                    timeline.Add(std::make_shared<Span>(
                        start, end, [&seen, name] { seen.push_back("+" + name); },
                        [&seen, name] { seen.push_back("-" + name); }));
                }
            }
        };
        add(30);
        if (round % 2 == 0) {
            timeline.Sort();
            // The model has to be sorted as well, and stably, or equal times would be called in
            // another order. A plain < is not a valid ordering for std::stable_sort once NaN is
            // among the times, hence TimeOrder::Before.
            std::stable_sort(
                expected.oneShots.begin(), expected.oneShots.end(),
                [](const auto& a, const auto& b) { return TimeOrder::Before(a.first, b.first); });
            std::stable_sort(expected.spans.begin(), expected.spans.end(), [](const auto& a, const auto& b) {
                return TimeOrder::Before(a.start, b.start);
            });
        }
        for (int seek = 0; seek < 60; ++seek) {
            // Nodes added between seeks join in list order, out of time order.
            if (seek == 20) add(10);
            const int kind = static_cast<int>(random() % 30);
            const float to = kind == 0   ? nan
                             : kind == 1 ? std::numeric_limits<float>::infinity()
                                         : static_cast<float>(static_cast<int>(random() % 48) - 8) * 0.25f;
            timeline.Seek(to);
            EXPECT_EQ(std::exchange(seen, {}), expected.Seek(to)) << "round " << round << " seek " << seek;
        }
    }
}
