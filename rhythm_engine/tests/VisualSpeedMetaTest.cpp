/*
 * Checks a track of scroll speeds and the distances that follow from it. Nodes are added as a
 * time, an index and a speed text, and Calculate then sorts them, sums up the distance at each
 * node and closes the track with an end node, so it has to run before distances are read. The same
 * distance can be had by direct query, by the generic node look-up and through a reader object,
 * and the tests hold these to exactly equal floats. Note positions are distances at the notes'
 * times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/System/VisualSpeedMeta.h"

using namespace Rhythm;

namespace {

// Speeds 2 from 0 and 4 from 10, song end at 100.
void Fill(VisualSpeedMeta& track) {
    track.AddNode(10, 1, "4");
    track.AddNode(0, 0, "2");
    track.Calculate(100.0f);
}

TEST(VisualSpeedMetaTest, NodesAndDistances) {
    VisualSpeedMeta track;
    Fill(track);
    ASSERT_EQ(track.infos.size(), 3u);
    const float times[] = {0, 10, 100};
    const float speeds[] = {2, 4, 4};
    // 10 at speed 2 gives 20, and 90 more at speed 4 gives 20 + 360 = 380.
    const float distances[] = {0, 20, 380};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& info = static_cast<const VisualSpeedMeta::Info&>(*track.infos[i]);
        EXPECT_FLOAT_EQ(info.time, times[i]);
        EXPECT_FLOAT_EQ(info.speed, speeds[i]);
        EXPECT_FLOAT_EQ(info.distance, distances[i]);
        EXPECT_EQ(info.value, "");
    }
    // The end node belongs to no note, hence index -1, and it repeats the last speed text.
    EXPECT_EQ(track.infos[2]->index, -1);
    EXPECT_EQ(track.infos[2]->rawValue, "4");
}

TEST(VisualSpeedMetaTest, DistanceSpeedAndTheirInverse) {
    VisualSpeedMeta track;
    Fill(track);
    const struct {
        float time;
        float distance;
        float speed;
    } cases[] = {{-1, -2, 2}, {0, 0, 2}, {5, 10, 2}, {10, 20, 2}, {10.5f, 22, 4}, {15, 40, 4}, {100, 380, 4}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(track.GetDistanceAtTime(c.time), c.distance) << c.time;
        EXPECT_FLOAT_EQ(track.GetSpeedAtTime(c.time), c.speed) << c.time;
        EXPECT_FLOAT_EQ(track.GetTimeAtDistance(c.distance), c.time) << c.distance;
    }
    // Past the song end both directions are held at the end node, at 380 and 100.
    EXPECT_FLOAT_EQ(track.GetDistanceAtTime(150), 380);
    EXPECT_FLOAT_EQ(track.GetTimeAtDistance(500), 100);
    for (float time = -3; time < 100; time += 0.37f)
        EXPECT_NEAR(track.GetTimeAtDistance(track.GetDistanceAtTime(time)), time, 1e-4) << time;
}

// The distance as the generic node look-up gives it, to hold the faster reading to the same bits.
float LookedUpDistance(const VisualSpeedMeta& track, float time) {
    const auto data = track.GetInterpolationData(time);
    // A negative index means there is no node on that side, which DistanceBetween receives as
    // null.
    const auto node = [&](int32_t index) {
        return index < 0 ? nullptr
                         : &static_cast<const VisualSpeedMeta::Info&>(
                               *track.infos[static_cast<std::size_t>(index)]);
    };
    return VisualSpeedMeta::Info::DistanceBetween(node(data.previous), node(data.next), data.percent);
}

// Four speeds, two of them from the same time, song end at 20.
void FillWithASharedNodeTime(VisualSpeedMeta& track) {
    track.AddNode(0, 0, "2");
    track.AddNode(3.3f, 1, "5.5");
    // This node and the next share 7.1, which makes a segment of no length. It adds no distance,
    // and from there on the speed is 3.
    track.AddNode(7.1f, 2, "1.25");
    track.AddNode(7.1f, 3, "3");
    track.Calculate(20.0f);
}

TEST(VisualSpeedMetaTest, DistancesInsideTheTrackMatchTheNodeLookUpInAnyOrderAndAfterARecalculation) {
    VisualSpeedMeta track;
    FillWithASharedNodeTime(track);
    // Jumps back and forth, so a segment remembered from the previous query cannot be relied on
    // for the next.
    const float times[] = {19.9f, 0.01f, 3.29f, 3.3f, 3.31f, 7.09f, 7.1f, 12.345f, 5, 0.5f, 19.99f, 7.11f};
    for (const float time : times)
        EXPECT_EQ(track.GetDistanceAtTime(time), LookedUpDistance(track, time)) << time;

    // As many nodes again, at other times and speeds: the distances follow the new nodes.
    track.Reset();
    // Reset leaves a default node behind. Dropping it makes the count below the four added nodes
    // plus the end node.
    track.infos.clear();
    track.AddNode(0, 0, "8");
    track.AddNode(2, 1, "0.5");
    track.AddNode(4, 2, "6");
    track.AddNode(9, 3, "2");
    track.Calculate(20.0f);
    ASSERT_EQ(track.infos.size(), 5u);
    // 2 at speed 8 is 16, plus 1 at speed 0.5, which gives 16.5. Any segment remembered from the
    // earlier nodes would give a different distance.
    EXPECT_FLOAT_EQ(track.GetDistanceAtTime(3), 16.5f);
    for (const float time : times)
        EXPECT_EQ(track.GetDistanceAtTime(time), LookedUpDistance(track, time)) << time;
}

TEST(VisualSpeedMetaTest, AReaderAnswersWithTheTracksOwnDistancesInAnyOrder) {
    VisualSpeedMeta track;
    FillWithASharedNodeTime(track);
    // Built after the nodes have been calculated, as it answers from their distances.
    const VisualSpeedMeta::DistanceReader reader(track);
    // Before the first node, on and around nodes (a shared time among them), on the last and past it, and
    // back to segments read before; the floats just below a node's time and the last one end a segment.
    const float belowLast = std::nextafter(20.0f, 0.0f), belowNode = std::nextafter(7.1f, 0.0f);
    const float times[] = {-1,        0,    0.01f, 3.29f,   3.3f,   3.31f,     3.2f,  7.09f,
                           belowNode, 7.1f, 7.11f, 12.345f, 19.99f, belowLast, 20,    25,
                           19.99f,    20,   5,     0.5f,    7.1f,   3.3f,      19.5f, belowLast};
    for (const float time : times)
        EXPECT_EQ(reader(time), track.GetDistanceAtTime(time)) << time;
    // A default reader has no track, so it reports that it reads nothing and answers 0.
    EXPECT_FALSE(VisualSpeedMeta::DistanceReader().reads());
    EXPECT_EQ(VisualSpeedMeta::DistanceReader()(5), 0);
}

TEST(VisualSpeedMetaTest, InvalidSpeedTextsAreSkippedWithAWarning) {
    engine::testing::LogCapture log;
    VisualSpeedMeta track;
    // A speed must be a finite number above 0. A decimal comma is refused, as are the words for
    // infinity and not-a-number. Each refused text gives one warning and adds no node.
    for (const char* text : {"0", "-3", "fast", "", "1,5", "Infinity", "NaN"})
        track.AddNode(2.5f, 0, text);
    EXPECT_TRUE(track.infos.empty());
    const auto warnings = log.messages(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 7u);
    EXPECT_EQ(warnings[0], "VisualSpeedController: Invalid speed value '0' at time 2.5");
    EXPECT_EQ(warnings[3], "VisualSpeedController: Invalid speed value '' at time 2.5");

    // Surrounding spaces and an exponent are accepted.
    track.AddNode(1, 0, " 1.5e0 ");
    ASSERT_EQ(track.infos.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<const VisualSpeedMeta::Info&>(*track.infos[0]).speed, 1.5f);
}

TEST(VisualSpeedMetaTest, DefaultNodeOnlyAfterAReset) {
    VisualSpeedMeta fresh;
    fresh.AddNode(10, 0, "3");
    fresh.Calculate(30.0f);
    EXPECT_FLOAT_EQ(fresh.GetSpeedAtTime(5), 3);
    // Distance is 0 at the first node, here at 10, so 7 lies 3 before it at speed 3: -9.
    EXPECT_FLOAT_EQ(fresh.GetDistanceAtTime(7), -9);

    VisualSpeedMeta reset;
    // After a reset the track starts with a node of the default speed 4, which governs the time
    // before the node at 10.
    reset.Reset();
    ASSERT_EQ(reset.infos.size(), 1u);
    EXPECT_EQ(reset.infos[0]->rawValue, "4");
    reset.AddNode(10, 0, "3");
    reset.Calculate(30.0f);
    EXPECT_FLOAT_EQ(reset.GetSpeedAtTime(5), 4);
    EXPECT_FLOAT_EQ(reset.GetSpeedAtTime(20), 3);

    VisualSpeedMeta none;
    none.defaultSpeed = 2.5f;
    none.Calculate(30.0f);
    // Calculating twice must not pile up nodes: one default node and one end node remain.
    none.Calculate(30.0f);
    ASSERT_EQ(none.infos.size(), 2u);
    EXPECT_FLOAT_EQ(none.infos[1]->time, 30);
    EXPECT_EQ(none.infos[0]->rawValue, "2.5");
    EXPECT_FLOAT_EQ(none.GetDistanceAtTime(30), 75);

    // A track without nodes has distance 0 everywhere and answers with the default speed.
    EXPECT_FLOAT_EQ(VisualSpeedMeta().GetDistanceAtTime(3), 0);
    EXPECT_FLOAT_EQ(VisualSpeedMeta().GetSpeedAtTime(3), 4);
}

TEST(VisualSpeedMetaTest, UpdateReportsOnlyRealSpeedChanges) {
    VisualSpeedMeta track;
    track.AddNode(0, 0, "2");
    // The float nearest to 2.0000001 is 2 itself, so passing this node is not a change of speed.
    track.AddNode(5, 1, "2.0000001");
    track.AddNode(10, 2, "3");
    track.Calculate(20.0f);
    // The first update reports a change, even before the first node.
    EXPECT_TRUE(track.Update(-1));
    // The reference is read again after later updates, so Update has to write into this same
    // object. Replacing it would leave the reference dangling.
    const auto& current = static_cast<const VisualSpeedMeta::Info&>(*track.currentMeta);
    EXPECT_FLOAT_EQ(current.speed, 2);
    EXPECT_FLOAT_EQ(current.time, -1);
    EXPECT_FALSE(track.Update(7));
    EXPECT_TRUE(track.Update(11));
    EXPECT_FLOAT_EQ(current.speed, 3);
    // 10 at speed 2 plus 1 at speed 3 gives 23.
    EXPECT_FLOAT_EQ(current.distance, 23);
}

TEST(VisualSpeedMetaTest, NotePositionsAreTheDistanceAtTheirTime) {
    VisualSpeedMeta track;
    Fill(track);
    std::vector<std::shared_ptr<SongNote>> notes(3);
    // 200 lies past the song end at 100, so that note is placed at the end distance, 380.
    const float times[] = {5, 15, 200};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        notes[i] = std::make_shared<SongNote>();
        notes[i]->time = times[i];
    }
    // A null entry in the list has to be skipped.
    notes.push_back(nullptr);
    track.PreCalculateNotePositions(notes);
    EXPECT_FLOAT_EQ(notes[0]->position, 10);
    EXPECT_FLOAT_EQ(notes[1]->position, 40);
    EXPECT_FLOAT_EQ(notes[2]->position, 380);
}

}  // namespace
