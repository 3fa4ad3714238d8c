/*
 * Tests the track that holds one meta key's nodes over time and answers which value is in force.
 * Nodes go in through AddNode, Calculate sorts them and sets durations, and Update moves the
 * current and next meta to a time and tells whether the value changed. Look-ups also have to work
 * on tracks that were not calculated or that hold NaN times, so they are compared with a plain
 * walk kept here as the reference. The last test drives a track the way a running game would,
 * frame by frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"
#include "rhythm_engine/Rhythm/System/VisualSpeedMeta.h"

using namespace Rhythm;

namespace {

// Nodes A at 5, B at 10 and C at 15.
void Fill(MetaLogic& track) {
    // Added out of order on purpose: Calculate has to sort them before the look-ups can give A, B,
    // C.
    track.AddNode(15, 3, "C");
    track.AddNode(5, 1, "A");
    track.AddNode(10, 2, "B");
    track.Calculate(60.0f);
}

TEST(MetaLogicTest, CurrentAndNextNodeAtTimes) {
    // A node takes over just after its own time, so at 10 A is still current and B is next. Before
    // the first node, A is both current and next. From the last node on, the next meta is a blank
    // with empty text, time 0 and index -1.
    const struct {
        float time;
        const char* current;
        const char* next;
        float nextTime;
        int32_t nextIndex;
    } cases[] = {{3, "A", "A", 5, 1},   {5, "A", "A", 5, 1},  {7, "A", "B", 10, 2}, {10, "A", "B", 10, 2},
                 {12, "B", "C", 15, 3}, {15, "C", "", 0, -1}, {99, "C", "", 0, -1}};
    MetaLogic track("stage");
    Fill(track);
    for (const auto& c : cases) {
        track.Update(c.time);
        EXPECT_EQ(track.currentMeta->value, c.current) << c.time;
        EXPECT_EQ(track.currentMeta->rawValue, c.current) << c.time;
        EXPECT_FLOAT_EQ(track.currentMeta->time, c.time);
        EXPECT_EQ(track.nextMeta->value, c.next) << c.time;
        EXPECT_FLOAT_EQ(track.nextMeta->time, c.nextTime) << c.time;
        EXPECT_EQ(track.nextMeta->index, c.nextIndex) << c.time;
        EXPECT_EQ(track.GetValueAtTime(c.time), c.current);
    }
    // At B's own time the way from A is complete: (10 - 5) / (10 - 5) = 1.
    EXPECT_FLOAT_EQ(track.GetInterpolationData(10).percent, 1);
}

TEST(MetaLogicTest, ReportsChangesOnlyWhenTheValueInForceChanges) {
    MetaLogic track("stage");
    Fill(track);
    EXPECT_TRUE(track.Update(-2));
    EXPECT_EQ(track.currentMeta->value, "A");
    EXPECT_FALSE(track.Update(5));
    EXPECT_FALSE(track.Update(10));
    // 10 still belongs to A, so the change to B is reported at the first time past it.
    EXPECT_TRUE(track.Update(10.1f));
    EXPECT_FALSE(track.Update(11));

    track.Reset();
    EXPECT_FALSE(track.isValid());
    EXPECT_FALSE(track.currentMeta);
    EXPECT_TRUE(track.Update(0));  // a fresh copy reports even the empty text
    EXPECT_EQ(track.currentMeta->value, "");
    // Index -1 marks a value that comes from no node.
    EXPECT_EQ(track.currentMeta->index, -1);
    EXPECT_FALSE(track.Update(1));
}

TEST(MetaLogicTest, SingleNodeIsInForceAtEveryTime) {
    MetaLogic track("k");
    track.AddNode(5, 0, "only");
    track.Calculate(std::nullopt);
    for (const float time : {0.0f, 5.0f, 9.0f}) {
        track.Update(time);
        EXPECT_EQ(track.currentMeta->value, "only");
        // With a single node, next is already blank at 5 itself; with several, the first node's
        // own time still names that node as next.
        EXPECT_EQ(track.nextMeta->value, time < 5 ? "only" : "");
    }
}

TEST(MetaLogicTest, Durations) {
    const struct {
        // The last node, at 10, lasts until the given end: 60 - 10 = 50. An end of 8 lies before
        // it and gives 0 rather than -2, and no end gives the largest float.
        std::optional<float> end;
        float last;
    } cases[] = {{60.0f, 50}, {8.0f, 0}, {std::nullopt, std::numeric_limits<float>::max()}};
    for (const auto& c : cases) {
        MetaLogic track("k");
        track.AddNode(10, 1, "b");
        track.AddNode(5, 0, "a");
        track.Calculate(c.end);
        EXPECT_FLOAT_EQ(track.infos[0]->duration, 5);
        EXPECT_FLOAT_EQ(track.infos[1]->duration, c.last);
        EXPECT_FLOAT_EQ(track.infos[0]->endTime(), 10);
    }
}

TEST(MetaLogicTest, EqualTimesKeepTheirOrder) {
    MetaLogic track("k");
    // x goes in first but at 9, the others share time 1, so the result shows both the sort and
    // that ties keep the order of adding.
    for (const char* value : {"x", "a", "b", "c"})
        track.AddNode(value[0] == 'x' ? 9.0f : 1.0f, 0, value);
    track.Calculate(std::nullopt);
    std::string order;
    for (const auto& info : track.infos)
        order += info->value;
    EXPECT_EQ(order, "abcx");
}

TEST(MetaLogicTest, OutOfOrderNodesFallBackWithAWarning) {
    engine::testing::LogCapture log;
    MetaLogic track("k");
    track.AddNode(0, 0, "a");
    // Calculate is not called, so the NaN stays in the middle. At 5 the walk passes over it and
    // stops at c, which makes b the previous node; the gap from NaN to 10 has no usable length, so
    // percent falls back to 1.
    track.AddNode(std::numeric_limits<float>::quiet_NaN(), 1, "b");
    track.AddNode(10, 2, "c");
    const auto data = track.GetInterpolationData(5);
    EXPECT_EQ(data.previous, 1);
    EXPECT_EQ(data.next, 2);
    EXPECT_FLOAT_EQ(data.percent, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "MetaController: Zero duration between nodes"));

    MetaLogic broken("k");
    broken.AddNode(0, 0, "a");
    broken.AddNode(1, 1, "b");
    // With NaN last, 5 is neither at or past the end nor at or before any node after the first, so
    // the search runs out and settles on the last node.
    broken.AddNode(std::numeric_limits<float>::quiet_NaN(), 2, "c");
    const auto fallback = broken.GetInterpolationData(5);
    EXPECT_EQ(fallback.previous, 2);
    EXPECT_EQ(fallback.next, -1);
    EXPECT_FLOAT_EQ(fallback.percent, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "MetaController: Should never reach here"));
}

// A stage track as the context steps it: the one-shot at each node's own time, then the frame's update.
// The node in force as the plain walk over every node finds it.
MetaLogic::InterpolationData WalkedInterpolation(const std::vector<float>& times, float time) {
    // An empty track has neither neighbour; -1 stands for no node on that side.
    const std::size_t count = times.size();
    if (count == 0) return {-1, -1, 0};
    if (count == 1)
        return time < times[0] ? MetaLogic::InterpolationData{-1, 0, 0}
                               : MetaLogic::InterpolationData{0, -1, 1};
    const auto last = static_cast<int32_t>(count - 1);
    if (time <= times.front()) return {-1, 0, 0};
    if (time >= times.back()) return {last, -1, 1};
    for (std::size_t k = 1; k < count; ++k) {
        // Written as a negated >= so that a NaN node is passed over; a plain < would be false for
        // NaN and let it through.
        if (!(times[k] >= time)) continue;
        const auto next = static_cast<int32_t>(k);
        // Nodes passed over are either earlier than time or NaN, so this catches a NaN predecessor
        // and keeps NaN out of the division below.
        if (!(times[k] - times[k - 1] > 0)) return {next - 1, next, 1};
        return {next - 1, next, (time - times[k - 1]) / (times[k] - times[k - 1])};
    }
    return {last, -1, 1};
}

// Calculated tracks (searched by halves) and tracks with nodes out of order or NaN times (walked) find the
// same node as a walk over every node, at every time and in any order of look-ups.
TEST(MetaLogicTest, LookUpsFindWhatAWalkOverEveryNodeFinds) {
    const engine::testing::LogCapture log;
    // The fixed seed repeats the same tracks on each run, so a round number in a failure message
    // can be replayed.
    std::mt19937 random(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int round = 0; round < 60; ++round) {
        MetaLogic track("key");
        // From 0 to 11 nodes, which takes in the empty and the single-node track.
        const int nodes = static_cast<int>(random() % 12);
        for (int i = 0; i < nodes; ++i) {
            // Half-second steps from 0 to 9.5 make equal times common, and about one node in
            // fifteen gets NaN.
            const float time = random() % 15 == 0 ? nan : static_cast<float>(random() % 20) * 0.5f;
            track.AddNode(time, i, std::to_string(i));
        }
        if (round % 3 != 0) track.Calculate(20.0f);
        // Nodes added after the calculation stay where they were added.
        if (round % 5 == 0) track.AddNode(static_cast<float>(random() % 20) * 0.5f, 99, "late");
        // Read back after sorting and late additions, so the walk sees the nodes in the track's
        // own order.
        std::vector<float> times;
        for (const auto& info : track.infos)
            times.push_back(info->time);
        for (float time = -1; time < 12; time += 0.25f) {
            // In order, then a jump anywhere: a look-up must not lean on where the one before it landed.
            const float jump = static_cast<float>(random() % 26) * 0.5f - 1;
            // Quarter steps are exact in a float and so land right on node times; the added 0.1
            // falls between them.
            for (const float at : {time, time + 0.1f, jump}) {
                const auto found = track.GetInterpolationData(at);
                const auto walked = WalkedInterpolation(times, at);
                EXPECT_EQ(found.previous, walked.previous) << "round " << round << " at " << at;
                EXPECT_EQ(found.next, walked.next) << "round " << round << " at " << at;
                EXPECT_FLOAT_EQ(found.percent, walked.percent) << "round " << round << " at " << at;
            }
        }
    }
}

TEST(MetaLogicTest, EachStageChangeIsSeenOnceAcrossOneShotsAndFrameUpdates) {
    MetaLogic track("stage");
    track.AddNode(0, 0, "intro");
    track.AddNode(5, 1, "action");
    track.AddNode(120, 2, "outro");
    track.Calculate(130.0f);
    // The game clock runs 2 s ahead of the track, so the nodes fall due at 2, 7 and 122 within the
    // 125 s played.
    const float leadIn = 2;
    std::vector<std::string> reported;
    const float nodeTimes[] = {0, 5, 120};
    float gameTime = 0;
    for (int frame = 0; frame < 60 * 125; ++frame) {
        const float previous = gameTime;
        gameTime = static_cast<float>(frame + 1) / 60.0f;
        for (const float nodeTime : nodeTimes) {
            // The interval leaves out the previous clock and takes in the present one, so a node
            // falls due in exactly one frame. Update at a node's own time still finds the value
            // before it: at 5 that is "intro", so nothing is reported twice.
            if (previous < nodeTime + leadIn && nodeTime + leadIn <= gameTime && track.Update(nodeTime))
                reported.push_back(track.currentMeta->rawValue);
        }
        // This call reports the changes: "intro" in the first frame, when track time is still
        // negative, and "action" in the first frame whose track time is past 5.
        if (track.Update(gameTime - leadIn)) reported.push_back(track.currentMeta->rawValue);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"intro", "action", "outro"}));
}

}  // namespace
