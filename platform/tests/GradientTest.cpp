/*
 * Checks how a Gradient stores its colour and alpha keys and what Evaluate returns between, on and
 * beyond them. Colour and alpha are separate key lists that SetKeys takes together, and Evaluate
 * joins them into one colour. The Band helper builds the four-key gradient that several tests
 * share, and ExpectColor compares the results. The remaining tests cover sorting, clamping, the
 * key limit and empty lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Rendering/Gradient.h"
#include "platform/tests/support/LogCapture.h"

using engine::Color;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Compares channel by channel with a small tolerance, since blending rounds; a failure names the
// channel that differs.
void ExpectColor(const Color& actual, const Color& expected) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

// The keys of a line whose centre band [a, b] carries `centre` over `edge`.
Gradient Band(Color edge, float edgeAlpha, Color centre, float centreAlpha, float a, float b) {
    // Both lists use the same four times, so colour and alpha change together. When a equals b, or
    // reaches 0 or 1, neighbouring keys share a time and their order in the list decides which one
    // counts.
    const GradientColorKey colours[] = {{edge, 0}, {centre, a}, {centre, b}, {edge, 1}};
    const GradientAlphaKey alphas[] = {{edgeAlpha, 0}, {centreAlpha, a}, {centreAlpha, b}, {edgeAlpha, 1}};
    Gradient gradient;
    EXPECT_TRUE(gradient.SetKeys(colours, alphas));
    return gradient;
}

}  // namespace

TEST(GradientTest, StartsWhiteAndOpaque) {
    const Gradient gradient;
    EXPECT_EQ(gradient.colorKeys().size(), 2u);
    EXPECT_EQ(gradient.alphaKeys().size(), 2u);
    for (const float t : {0.0f, 0.3f, 1.0f})
        ExpectColor(gradient.Evaluate(t), {1, 1, 1, 1});
}

TEST(GradientTest, BlendsColourAndAlphaKeysLinearly) {
    // At 0.125, halfway from the key at 0 to the one at 0.25, red and green mix evenly and alpha
    // is 0.5. Times outside 0 to 1 take the nearest end, and NaN gives the edge colour as well.
    const Gradient gradient = Band(kRed, 0, kGreen, 1, 0.25f, 0.75f);
    const struct {
        float t;
        Color expected;
    } cases[] = {
        {0, {1, 0, 0, 0}},
        {0.125f, {0.5f, 0.5f, 0, 0.5f}},
        {0.25f, {0, 1, 0, 1}},
        {0.5f, {0, 1, 0, 1}},
        {0.875f, {0.5f, 0.5f, 0, 0.5f}},
        {1, {1, 0, 0, 0}},
        {-3, {1, 0, 0, 0}},
        {7, {1, 0, 0, 0}},
        {std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(gradient.Evaluate(c.t), c.expected);
    }
}

TEST(GradientTest, KeysOfOneTimeHoldTheLaterFromThere) {
    // A band of no width at the middle, as a colour change starts.
    const Gradient band = Band(kRed, 0, kGreen, 1, 0.5f, 0.5f);
    ExpectColor(band.Evaluate(0.5f), kGreen);
    ExpectColor(band.Evaluate(0.25f), {0.5f, 0.5f, 0, 0.5f});
    ExpectColor(band.Evaluate(0.75f), {0.5f, 0.5f, 0, 0.5f});

    // At the ends too: the band that has reached both ends holds at 0, the edge key after it at 1.
    const Gradient full = Band(kRed, 0, kGreen, 1, 0, 1);
    // The times here are 0, 0, 1, 1, with the centre second at 0 and the edge second at 1.
    ExpectColor(full.Evaluate(0), kGreen);
    ExpectColor(full.Evaluate(0.5f), kGreen);
    ExpectColor(full.Evaluate(1), {1, 0, 0, 0});

    Gradient step;
    const GradientColorKey colours[] = {{kRed, 0.5f}, {kBlue, 0.5f}};
    const GradientAlphaKey alphas[] = {{1, 0}};
    ASSERT_TRUE(step.SetKeys(colours, alphas));
    // Before the first key its colour holds, so 0.4 is plain red; there is no blend, because both
    // keys stand at 0.5. The single alpha key applies at every time.
    ExpectColor(step.Evaluate(0.4f), kRed);
    ExpectColor(step.Evaluate(0.5f), kBlue);
}

TEST(GradientTest, SortsAndClampsKeyTimes) {
    Gradient gradient;
    const GradientColorKey colours[] = {{kBlue, 2}, {kRed, -1}, {kGreen, std::nanf("")}};
    const GradientAlphaKey alphas[] = {{0.2f, 0.5f}};
    ASSERT_TRUE(gradient.SetKeys(colours, alphas));
    const auto keys = gradient.colorKeys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].color, kRed);
    EXPECT_EQ(keys[0].time, 0.0f);
    EXPECT_EQ(keys[1].color, kGreen);  // NaN taken as 0, after the key it equals
    EXPECT_EQ(keys[2].color, kBlue);
    EXPECT_EQ(keys[2].time, 1.0f);
    // Sorted, the keys are red and green at 0 and blue at 1, so halfway lies between green and
    // blue; red no longer shows.
    ExpectColor(gradient.Evaluate(0.5f), {0, 0.5f, 0.5f, 0.2f});
}

TEST(GradientTest, KeyCountsBeyondTheLimitAreRefused) {
    const std::vector<GradientColorKey> eight(Gradient::MaxKeys, GradientColorKey{kGreen, 0.5f});
    const std::vector<GradientColorKey> nine(Gradient::MaxKeys + 1, GradientColorKey{kBlue, 0.5f});
    const std::vector<GradientAlphaKey> alphas(Gradient::MaxKeys, GradientAlphaKey{0.5f, 0});
    const std::vector<GradientAlphaKey> tooManyAlphas(Gradient::MaxKeys + 1);
    const struct {
        const std::vector<GradientColorKey>& colours;
        const std::vector<GradientAlphaKey>& alphas;
        bool accepted;
    } cases[] = {{eight, alphas, true}, {nine, alphas, false}, {eight, tooManyAlphas, false}};
    for (const auto& c : cases) {
        // A fresh gradient for each case, so a refused SetKeys must leave the default white behind
        // rather than the keys of the case before.
        Gradient gradient;
        engine::testing::LogCapture log;
        EXPECT_EQ(gradient.SetKeys(c.colours, c.alphas), c.accepted);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.accepted ? 0 : 1);
        ExpectColor(gradient.Evaluate(0.5f), c.accepted ? Color(0, 1, 0, 0.5f) : Color(1, 1, 1, 1));
    }
}

TEST(GradientTest, EmptyKeyListsReadAsWhiteAndOpaque) {
    Gradient gradient;
    ASSERT_TRUE(gradient.SetKeys({}, {}));
    // Empty lists are accepted and stored as empty; the white comes from Evaluate, not from
    // default keys put back.
    EXPECT_TRUE(gradient.colorKeys().empty());
    ExpectColor(gradient.Evaluate(0.7f), {1, 1, 1, 1});
}
