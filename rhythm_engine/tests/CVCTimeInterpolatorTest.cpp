/*
 * Checks the tracks that the factory builds from keyframes of speed, value and mode. Distance and
 * position tracks turn a time into a length travelled and back again, so the expected numbers
 * follow from segment length and speed. Colour and theme tracks are read by progress from 0 to 1,
 * with the keyframes spread evenly over it. The last test covers a track with a single keyframe
 * and one whose speeds are zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "rhythm_engine/Rhythm/Math/CVCTimeInterpolatorFactory.h"

using namespace Rhythm;

namespace {

using Mode = CVCInterpolationMode;

// An Instant segment runs at its first keyframe's speed: 1 unit at 2 and 1 unit at 4 take 0.5 +
// 0.25 = 0.75. Time 0.6 is 0.1 into the second segment, hence 1 + 0.1 * 4 = 1.4. Inputs outside
// the track clamp to its ends.
TEST(CVCTimeInterpolatorTest, InstantDistanceTrack) {
    const auto track = CVCTimeInterpolatorFactory::CreateDistanceInterpolator(
        {{2, 0.0f, Mode::Instant}, {4, 1.0f, Mode::Instant}, {4, 2.0f, Mode::Instant}});
    ASSERT_TRUE(track.IsValid());
    EXPECT_FLOAT_EQ(track.TotalAccumulatedValue(), 2);
    EXPECT_FLOAT_EQ(track.TotalTime(), 0.75f);
    EXPECT_FLOAT_EQ(track.GetAccumulatedValueAtTime(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(track.GetAccumulatedValueAtTime(0.6f), 1.4f);
    EXPECT_FLOAT_EQ(track.GetTimeAtAccumulatedValue(1.4f), 0.6f);
    EXPECT_FLOAT_EQ(track.GetAccumulatedValueAtTime(-1), 0);
    EXPECT_FLOAT_EQ(track.GetAccumulatedValueAtTime(5), 2);
    EXPECT_FLOAT_EQ(track.GetTimeAtAccumulatedValue(5), 0.75f);
}

// Speed grows evenly from 1 to 3 over 1 unit, so the mean speed 2 gives 0.5 and the acceleration
// is 4. Halfway in time the length is 0.25 + 4 * 0.25² / 2 = 0.375, not half of the unit.
TEST(CVCTimeInterpolatorTest, AcceleratingSegment) {
    const auto track = CVCTimeInterpolatorFactory::CreateDistanceInterpolator(
        {{1, 0.0f, Mode::Acceleration}, {3, 1.0f, Mode::Instant}});
    EXPECT_FLOAT_EQ(track.TotalTime(), 0.5f);
    EXPECT_FLOAT_EQ(track.GetAccumulatedValueAtTime(0.25f), 0.375f);
    EXPECT_FLOAT_EQ(track.GetTimeAtAccumulatedValue(0.375f), 0.25f);
    EXPECT_FLOAT_EQ(track.GetSpeedAtTime(0.5f), 3);
    EXPECT_FLOAT_EQ(track.GetSpeedAtTime(0), 1);
}

TEST(CVCTimeInterpolatorTest, LinearSegmentsReachTheirKeyframesAndInvert) {
    const auto track = CVCTimeInterpolatorFactory::CreatePositionInterpolator(
        {{1, {0, 0, 0}, Mode::Linear}, {3, {3, 4, 0}, Mode::Linear}, {3, {3, 4, 2}, Mode::Instant}});
    EXPECT_FLOAT_EQ(track.TotalAccumulatedValue(), 7);
    // The first segment is 5 long and averages speed 2 between its keyframes; the second is 2 long
    // at a steady 3.
    EXPECT_FLOAT_EQ(track.TotalTime(), 5.0f / 2 + 2.0f / 3);
    EXPECT_FLOAT_EQ(track.GetAccumulatedValueAtTime(2.5f), 5);
    // Sampling across both segments shows that length to time undoes time to length, within
    // rounding.
    for (float time = 0.05f; time < track.TotalTime(); time += 0.1f)
        EXPECT_NEAR(track.GetTimeAtAccumulatedValue(track.GetAccumulatedValueAtTime(time)), time, 1e-5)
            << time;
    EXPECT_EQ(track.GetValueAtTime(0), engine::Vector3(0, 0, 0));
    EXPECT_EQ(track.GetValueAtTime(track.TotalTime()), engine::Vector3(3, 4, 2));
}

TEST(CVCTimeInterpolatorTest, ColourTrackBlendsAndInstantHolds) {
    const engine::Color black(0, 0, 0, 1);
    const engine::Color white(1, 1, 1, 1);
    const auto linear = CVCTimeInterpolatorFactory::CreateColorInterpolator(
        {{1, black, Mode::Linear}, {1, white, Mode::Linear}, {1, black, Mode::Linear}});
    EXPECT_EQ(linear.GetValueAtProgress(0.25f), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(linear.GetValueAtProgress(0.5f), white);
    EXPECT_EQ(linear.GetValueAtProgress(1.2f), black);
    EXPECT_EQ(linear.GetValueAtTime(0.25f), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // Colours have no length to travel, so speed and accumulated value stay 0 while the time still
    // picks the blend.
    EXPECT_FLOAT_EQ(linear.GetSpeedAtTime(0.25f), 0);
    EXPECT_FLOAT_EQ(linear.GetAccumulatedValueAtTime(0.25f), 0);

    const auto instant = CVCTimeInterpolatorFactory::CreateColorInterpolator(
        {{1, black, Mode::Instant}, {1, white, Mode::Linear}, {1, black, Mode::Linear}});
    // The second of three keyframes stands at progress 0.5, so 0.49 is still held at black instead
    // of being nearly white.
    EXPECT_EQ(instant.GetValueAtProgress(0.49f), black);
}

TEST(CVCTimeInterpolatorTest, ThemeTrackHoldsItsTexts) {
    const auto track = CVCTimeInterpolatorFactory::CreateThemeInterpolator(
        {{1, "A", Mode::Linear}, {1, "B", Mode::Linear}, {1, "C", Mode::Linear}});
    const struct {
        float progress;
        const char* theme;
    } cases[] = {{0.4f, "A"}, {0.5f, "B"}, {0.99f, "B"}, {1, "C"}};
    // Texts cannot be blended: although the mode is Linear, each text holds until the next
    // keyframe's progress is reached.
    for (const auto& c : cases)
        EXPECT_EQ(track.GetValueAtProgress(c.progress), c.theme) << c.progress;
}

TEST(CVCTimeInterpolatorTest, DegenerateTracks) {
    const auto single = CVCTimeInterpolatorFactory::CreateThemeInterpolator({{1, "A", Mode::Linear}});
    EXPECT_FALSE(single.IsValid());
    // One keyframe makes no segment, so the track is invalid and reads return defaults instead of
    // "A".
    EXPECT_EQ(single.GetValueAtTime(0.5f), "");
    EXPECT_FLOAT_EQ(single.GetSpeedAtTime(0.5f), 0);

    const auto still = CVCTimeInterpolatorFactory::CreateDistanceInterpolator(
        {{0, 1.0f, Mode::Linear}, {0, 2.0f, Mode::Instant}, {0, 5.0f, Mode::Acceleration}});
    ASSERT_TRUE(still.IsValid());
    EXPECT_FLOAT_EQ(still.TotalAccumulatedValue(), 2);
    // Zero speeds must not lead to a division by zero: the total time is 0, and a later time still
    // reads the first value.
    EXPECT_FLOAT_EQ(still.TotalTime(), 0);
    EXPECT_FLOAT_EQ(still.GetValueAtTime(3), 1);
}

}  // namespace
