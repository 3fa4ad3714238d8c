/*
 * Checks AnimationCurve's evaluation against values worked out by hand, then the order of its keys
 * and the index AddKey returns.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Math/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 3);
    // An infinite tangent makes the segment a step: it holds 1 up to time 1, where the second
    // key's 5 takes over.
    const AnimationCurve step({{0, 1, 0, kInf}, {1, 5, kInf, 0}});
    // Out-tangent 2 at the first key, flat at the second: h10 adds 2 * s(1-s)^2.
    const AnimationCurve sloped({{0, 0, 0, 2}, {1, 1, 0, 0}});
    const AnimationCurve single({{3, 7, 0, 0}});
    const AnimationCurve empty;
    // Ease at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625; sloped at 0.5 is 0.5 + 2 * 0.125 =
    // 0.75. A NaN time gives the first key's value, and an empty curve gives 0.
    const struct {
        const AnimationCurve* curve;
        float time;
        float expected;
    } cases[] = {
        {&linear, 1, 2},          {&linear, 0.5f, 1},  {&linear, -5, 0},         {&linear, 9, 4},
        {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, 0.75f, 0.84375f}, {&flat, 0.3f, 3},
        {&step, 0.99f, 1},        {&step, 1, 5},       {&sloped, 0.5f, 0.75f},   {&single, -1, 7},
        {&single, 10, 7},         {&empty, 0.5f, 0},   {&linear, kNaN, 0},       {&single, kNaN, 7},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    // Given in reverse, so the constructor has to sort them.
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.keys().front().time, 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    // A key at a time already taken is refused with -1, and the old value 5 stays, as the
    // evaluation below confirms.
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1);
    EXPECT_EQ(curve.AddKey(Keyframe{2, 20, 0, 0}), 3);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 20);
}

}  // namespace
