/*
 * Checks how a track of timed markers is turned into a value at a given time. A look-up first
 * finds a position, the index of a marker and the fraction of the way to the next, and the marker
 * type then decides whether to blend or to step. Markers are expected in time order, so a track
 * filled out of order has to be sorted before it is read.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/System/CVCTimeMachine.h"
#include "rhythm_engine/Rhythm/System/TimeMarkerZLaneSpeed.h"

using namespace Rhythm;

namespace {

TEST(TimeMarkerTest, FloatMarkersInterpolateBetweenNeighbours) {
    CVCTimeMachine tm;
    // Added in reverse, which is why Sort comes before the first seek.
    tm.AddMarker("f", std::make_shared<CVCTimeMachine::TimeMarkerFloat>(3, 10.0f));
    tm.AddMarker("f", std::make_shared<CVCTimeMachine::TimeMarkerFloat>(1, 2.0f));
    tm.Sort();
    const struct {
        float time;
        float value;
    } cases[] = {{0.5f, 0}, {1, 2}, {2, 6}, {3, 10}, {9, 10}};
    for (const auto& c : cases) {
        tm.Seek(c.time);
        EXPECT_FLOAT_EQ(tm.GetMarkerValue<float>("f"), c.value) << c.time;
    }
}

TEST(TimeMarkerTest, ZLaneSpeedBlendsDepthAndLaneAndSwitchesSpeedAtTheEnd) {
    CVCTimeMachine::TimeMarker track("z");
    track.nodes.push_back(std::make_shared<TimeMarkerZLaneSpeed>(0, ZLaneSpeed{0, 1, 2}));
    track.nodes.push_back(std::make_shared<TimeMarkerZLaneSpeed>(10, ZLaneSpeed{10, 3, 5}));
    // Halfway, depth goes from 0 to 5 and lane from 1 to 2, but speed keeps the starting 2 until
    // the end marker is reached.
    EXPECT_EQ(track.GetValueAt<ZLaneSpeed>(5), (ZLaneSpeed{5, 2, 2}));
    EXPECT_EQ(track.GetValueAt<ZLaneSpeed>(10), (ZLaneSpeed{10, 3, 5}));
    // A fraction above 1 is held at the end value instead of running past it.
    EXPECT_EQ((ZLaneSpeed{0, 1, 2}).Interpolate({10, 3, 5}, 1.5f), (ZLaneSpeed{10, 3, 5}));
}

TEST(TimeMarkerTest, MetaMarkersStepAndVectorsBlend) {
    CVCTimeMachine::TimeMarker meta("m");
    meta.nodes.push_back(std::make_shared<CVCTimeMachine::MetaMarker>(0, "A"));
    meta.nodes.push_back(std::make_shared<CVCTimeMachine::MetaMarker>(5, "B"));
    // Text cannot be blended, so "A" holds right up to 5.
    EXPECT_EQ(meta.GetValueAt<std::string>(4.9f), "A");
    EXPECT_EQ(meta.GetValueAt<std::string>(5), "B");

    CVCTimeMachine::TimeMarker vector("v");
    vector.nodes.push_back(std::make_shared<CVCTimeMachine::TimeMarkerVector3>(0, engine::Vector3(0, 2, 4)));
    vector.nodes.push_back(std::make_shared<CVCTimeMachine::TimeMarkerVector3>(2, engine::Vector3(2, 2, 0)));
    EXPECT_EQ(vector.GetValueAt<engine::Vector3>(1), engine::Vector3(1, 2, 2));
    // The requested type has to match the one the markers hold. There is no conversion, and a
    // mismatch throws.
    EXPECT_THROW(vector.GetValueAt<float>(1), std::bad_any_cast);
}

TEST(TimeMarkerTest, PositionsAndMissingTracks) {
    CVCTimeMachine::TimeMarker track("p");
    EXPECT_EQ(track.GetPositionAtTime(1), (std::pair<int32_t, float>{0, 0}));
    track.nodes.push_back(std::make_shared<CVCTimeMachine::TimeMarkerFloat>(2, 1.0f));
    EXPECT_EQ(track.GetPositionAtTime(1), (std::pair<int32_t, float>{0, 0}));
    // On the last marker the fraction is 1, not 0, even when it is the only one.
    EXPECT_EQ(track.GetPositionAtTime(2), (std::pair<int32_t, float>{0, 1}));
    track.nodes.push_back(std::make_shared<CVCTimeMachine::TimeMarkerFloat>(4, 1.0f));
    // Time 3 is halfway between the markers at 2 and 4.
    EXPECT_EQ(track.GetPositionAtTime(3), (std::pair<int32_t, float>{0, 0.5f}));
    EXPECT_EQ(track.GetPositionAtTime(4), (std::pair<int32_t, float>{1, 1}));

    CVCTimeMachine tm;
    EXPECT_FLOAT_EQ(tm.GetMarkerValue<float>("none"), 0);
    // The read above returned a default without creating the track.
    EXPECT_FALSE(tm.GetOrCreate("none", false));
    EXPECT_TRUE(tm.GetOrCreate("made", true));
    EXPECT_EQ(tm.GetOrCreate("made", false), tm.GetOrCreate("made", true));
}

// Only markers out of order reach these: a segment of no length, or no marker at or after the time.
TEST(TimeMarkerTest, OutOfOrderMarkersFallBackWithAWarning) {
    engine::testing::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float middle;
        float last;
        std::pair<int32_t, float> position;
    } cases[] = {{nan, 10, {1, 1}}, {1, nan, {0, 0}}};
    for (const auto& c : cases) {
        CVCTimeMachine::TimeMarker track("broken");
        for (const float time : {0.0f, c.middle, c.last})
            track.nodes.push_back(std::make_shared<CVCTimeMachine::TimeMarkerFloat>(time, 1.0f));
        EXPECT_EQ(track.GetPositionAtTime(5), c.position);
    }
    // One warning for each of the two cases.
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              (std::vector<std::string>{"Should never be here!", "Should never be here!"}));
}

}  // namespace
