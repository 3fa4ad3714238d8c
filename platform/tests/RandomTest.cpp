/*
 * Checks a seedable random generator and the shared static one built on the same sequence. Equal
 * seeds must give equal draws, and state can be saved and put back to replay them. Each draw
 * advances the state, so the order of calls in a test decides which numbers it sees. Fixed seeds
 * and hand-made states keep the results exact.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/Util/Random.h"

namespace {

using engine::Random;
using engine::RandomGenerator;

std::vector<uint32_t> Draw(RandomGenerator& generator, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(generator.NextUInt());
    return values;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    RandomGenerator a(1234), b(1234), c(1235);
    const auto first = Draw(a, 64);
    EXPECT_EQ(first, Draw(b, 64));
    EXPECT_NE(first, Draw(c, 64));

    // Reseeding a generator that has already made 64 draws must restart it, leaving nothing of the
    // old position.
    a.InitState(1234);
    EXPECT_EQ(first, Draw(a, 64));
}

// Pinned outputs: replays and bot simulations depend on the sequence staying the same everywhere.
TEST(RandomTest, SequenceIsPinnedAcrossPlatforms) {
    RandomGenerator raw(42);
    EXPECT_EQ(Draw(raw, 4), (std::vector<uint32_t>{1543815037u, 1481044185u, 3710778427u, 2324458198u}));

    RandomGenerator mapped(42);
    // value() keeps the top 23 bits of a draw and divides by 2^23 - 1: 1543815037 >> 9 is 3015263.
    EXPECT_EQ(mapped.value(), 3015263.0f / 8388607.0f);
    // These two calls use up the second and third outputs, so the ranges below start at the
    // fourth. 2324458198 is about 0.541 of 2^32, which gives 54 for a width of 100.
    mapped.value();
    mapped.value();
    std::vector<int32_t> indices;
    for (int i = 0; i < 5; ++i)
        indices.push_back(mapped.Range(0, 100));
    EXPECT_EQ(indices, (std::vector<int32_t>{54, 94, 61, 18, 78}));
}

TEST(RandomTest, SharedGeneratorFollowsItsSeedAndRestoresState) {
    Random::InitState(7);
    RandomGenerator reference(7);
    EXPECT_EQ(Random::value(), reference.value());
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));

    // Taken after two draws, so restoring has to return to the middle of the sequence, not to the
    // seed.
    const Random::State saved = Random::state();
    std::vector<float> continuation;
    for (int i = 0; i < 8; ++i)
        continuation.push_back(Random::Range(-5.0f, 5.0f));
    Random::setState(saved);
    for (const float expected : continuation)
        EXPECT_EQ(Random::Range(-5.0f, 5.0f), expected);
}

TEST(RandomTest, ValueReachesBothEnds) {
    RandomGenerator generator;
    // With s0 = 0 the next output is s3 ^ (s3 >> 19): all ones for 0xFFFFE000, zero for 0.
    generator.setState({0, 1, 1, 0xFFFFE000u});
    // All ones shifted down to 23 bits is 8388607, and dividing by the same number gives exactly
    // 1, so the upper end is inclusive.
    EXPECT_EQ(generator.value(), 1.0f);
    generator.setState({0, 1, 1, 0});
    EXPECT_EQ(generator.value(), 0.0f);

    // The state is set again because the draw above moved it on.
    generator.setState({0, 1, 1, 0xFFFFE000u});
    EXPECT_EQ(generator.Range(0.1f, 0.3f), 0.3f);
    generator.setState({0, 1, 1, 0});
    EXPECT_EQ(generator.Range(0.1f, 0.3f), 0.1f);
}

TEST(RandomTest, AllZeroStateIsRepaired) {
    RandomGenerator generator;
    // In this kind of xorshift generator a state of zeros only leads to itself, and every output
    // would be zero.
    generator.setState({});
    EXPECT_NE(generator.state(), RandomGenerator::State{});
    EXPECT_NE(generator.NextUInt(), 0u);
}

TEST(RandomTest, FloatRangeStaysWithinBoundsInEitherOrder) {
    RandomGenerator generator(99);
    for (int i = 0; i < 10000; ++i) {
        const float v = generator.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = generator.Range(-2.5f, 7.25f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.25f);
        // Float ranges accept their bounds in either order, unlike integer ranges, which give the
        // first bound when inverted.
        const float reversed = generator.Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(generator.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, IntRangeIsHalfOpenAndCoversEveryValue) {
    RandomGenerator generator(5);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = generator.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // -3 up to but not including 4 is seven values.
    EXPECT_EQ(seen.size(), 7u);

    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which overflows a signed 32-bit subtraction.
        const int32_t v = generator.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, IntRangeGivesMinWhenEmptyOrInverted) {
    RandomGenerator generator(5);
    const auto before = generator.state();
    EXPECT_EQ(generator.Range(3, 3), 3);
    EXPECT_EQ(generator.Range(10, -10), 10);
    EXPECT_EQ(generator.state(), before) << "empty ranges should not consume draws";
    EXPECT_EQ(generator.Range(8, 9), 8);
}

}  // namespace
