/*
 * Pins down the numeric behaviour of a set of static float and integer helpers, mostly at the
 * inputs where simple formulas go wrong: ties, signed zero, NaN, overflow, empty lists and equal
 * endpoints. Rounding and approximate comparison run as parameterised suites, where one test body
 * is applied to a table of cases. The rest are plain tests, which use exact equality where the
 * result should be exact and a few-ULP comparison elsewhere.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/Math/Mathf.h"

namespace {

using engine::Mathf;

struct RoundCase {
    float value;
    int32_t expected;
};

class MathfRoundToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(MathfRoundToIntTest, RoundsHalfToEven) {
    const auto& c = GetParam();
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    // For -0.5 the float result is negative zero, which compares equal to 0, so this check cannot
    // see the sign.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
}

// The values next to 2.5 must not be treated as ties. 16777215 is 2^24 - 1, where adding 0.5 in
// float gives 16777216, so rounding by adding a half and flooring would fail.
INSTANTIATE_TEST_SUITE_P(Cases, MathfRoundToIntTest,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{3.5f, 4}, RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2},
                                           RoundCase{-2.5f, -2}, RoundCase{2.4999998f, 2},
                                           RoundCase{2.5000002f, 3}, RoundCase{-2.6f, -3},
                                           RoundCase{59.94f, 60}, RoundCase{30.5f, 30}, RoundCase{0.0f, 0},
                                           RoundCase{16777215.0f, 16777215}));

TEST(MathfTest, RoundKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.2f)));
    EXPECT_FALSE(std::signbit(Mathf::Round(0.5f)));
}

TEST(MathfTest, FloorAndCeilToIntAndSaturation) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // 3e9 is beyond INT_MAX (2147483647), and casting such a float to int is undefined in C++, so
    // the result must be pinned to the nearest limit first. NaN has no nearest limit and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

struct ApproximatelyCase {
    float a;
    float b;
    bool expected;
};

class MathfApproximatelyTest : public ::testing::TestWithParam<ApproximatelyCase> {};

TEST_P(MathfApproximatelyTest, UsesRelativeToleranceWithADenormalFloor) {
    const auto& c = GetParam();
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric";
}

// The accepted gap scales with the values: at 1e6 a gap of 0.5 passes and 2 fails, while at 1 a
// gap of 0.000002 already fails. Next to zero the limit is exclusive, as 7 epsilons pass and 8 do
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathfApproximatelyTest,
    ::testing::Values(ApproximatelyCase{1.0f, 1.0f, true}, ApproximatelyCase{1.0f, 1.0000005f, true},
                      ApproximatelyCase{1.0f, 1.000002f, false}, ApproximatelyCase{1e6f, 1e6f + 0.5f, true},
                      ApproximatelyCase{1e6f, 1e6f + 2.0f, false}, ApproximatelyCase{0.0f, 0.0f, true},
                      ApproximatelyCase{0.0f, -0.0f, true}, ApproximatelyCase{0.0f, 7 * Mathf::Epsilon, true},
                      ApproximatelyCase{0.0f, 8 * Mathf::Epsilon, false},
                      ApproximatelyCase{0.0f, 1e-30f, false}, ApproximatelyCase{0.1f + 0.2f, 0.3f, true},
                      ApproximatelyCase{-1.0f, 1.0f, false}));

TEST(MathfTest, ConstantsMatchTheEngine) {
    // Compared exactly because this is the smallest positive subnormal, one ULP from zero, so
    // EXPECT_FLOAT_EQ would accept 0 as well.
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_FLOAT_EQ(Mathf::PI, 3.14159265f);
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(MathfTest, ClampAndLerpFamily) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal endpoints would divide by zero, and the result is 0 instead. Reversed endpoints work:
    // (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, RepeatAndPingPongHandleNegativeTime) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // Unlike fmod, which gives -0.5 here, the result stays in the range from 0 up to but not
    // including the length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3.0f), 2.5f);
    EXPECT_EQ(Mathf::Repeat(3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // The wave has a period of twice the length: 4.5 wraps to 0.5 in a period of 4, and -1 wraps
    // to 3, which is 1 on the way back down.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(MathfTest, SmoothStepEasesAndClamps) {
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The easing is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, SignMinMaxAbs) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, -2}), 9);
    EXPECT_EQ(Mathf::Min({4.0f, 1.5f, 8.0f}), 1.5f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Abs(-7), 7);
    // The positive counterpart of INT_MIN does not fit in an int, so the value comes back
    // unchanged and still negative.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
}

TEST(MathfTest, LogWithBase) {
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, 1.0f), Mathf::PI / 4.0f);
}

}  // namespace
