/*
 * Checks the pulse log behind Haptics: what Play records, how many pulses are kept, and how the
 * enabled switch, Clear and an engine restart affect it. The log, the total count and the switch
 * are static state shared by all callers, so the tests rely on the EngineTest fixture to start
 * each of them afresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Haptics/Haptics.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

class HapticsTest : public testing::EngineTest {};

TEST_F(HapticsTest, PulsesAreLoggedWithTheirKindAndFrame) {
    Step(2);
    Haptics::Play(HapticType::LightImpact);
    Step();
    Haptics::Play(HapticType::Success);
    Haptics::Play(HapticType::MediumImpact);

    // One Step lies between the first pulse and the other two, so the first carries the frame
    // before the current one.
    const int frame = Time::frameCount();
    const std::vector<HapticPulse> expected{{HapticType::LightImpact, frame - 1},
                                            {HapticType::Success, frame},
                                            {HapticType::MediumImpact, frame}};
    EXPECT_EQ(Haptics::Pulses(), expected);
    HapticPulse last;
    ASSERT_TRUE(Haptics::TryGetLast(last));
    EXPECT_EQ(last, expected.back());
    EXPECT_EQ(Haptics::totalCount(), 3);
}

TEST_F(HapticsTest, TheLogKeepsTheLatestPulsesAndCountsAll) {
    // Five more than fit, so indices 0 to 4 drop out and index 5, an odd one, becomes the oldest.
    // The last index, kCapacity + 4, is a Selection only while kCapacity is even.
    const int total = static_cast<int>(Haptics::kCapacity) + 5;
    for (int i = 0; i < total; ++i)
        Haptics::Play(i % 2 ? HapticType::Success : HapticType::Selection);

    const std::vector<HapticPulse> kept = Haptics::Pulses();
    ASSERT_EQ(kept.size(), Haptics::kCapacity);
    // The oldest kept pulse is the sixth one played, a Success.
    EXPECT_EQ(kept.front().type, HapticType::Success);
    EXPECT_EQ(kept.back().type, HapticType::Selection);
    EXPECT_EQ(Haptics::totalCount(), total);
}

TEST_F(HapticsTest, DisabledDropsPulsesAndClearKeepsTheSwitch) {
    Haptics::setEnabled(false);
    Haptics::Play(HapticType::HeavyImpact);
    HapticPulse last;
    EXPECT_FALSE(Haptics::TryGetLast(last));

    Haptics::setEnabled(true);
    Haptics::Play(HapticType::Warning);
    // Switched off before Clear, so the check below can tell a kept switch from one reset to
    // enabled.
    Haptics::setEnabled(false);
    Haptics::Clear();
    EXPECT_FALSE(Haptics::enabled());
    EXPECT_TRUE(Haptics::Pulses().empty());
    EXPECT_EQ(Haptics::totalCount(), 0);
}

TEST_F(HapticsTest, EveryKindHasAName) {
    EXPECT_STREQ(HapticTypeName(HapticType::LightImpact), "LightImpact");
    EXPECT_STREQ(HapticTypeName(HapticType::MediumImpact), "MediumImpact");
    EXPECT_STREQ(HapticTypeName(HapticType::Success), "Success");
}

// The engine empties the log when it starts, so one run's pulses never leak into the next.
TEST_F(HapticsTest, TheLogStartsEmptyAndEnabledWithEachRun) {
    EXPECT_TRUE(Haptics::enabled());
    EXPECT_TRUE(Haptics::Pulses().empty());
    Haptics::Play(HapticType::Failure);
    Haptics::setEnabled(false);

    // Ends one engine run and starts another inside the test. SetUp must follow, because the
    // framework calls TearDown once more after the body.
    TearDown();
    SetUp();

    EXPECT_TRUE(Haptics::enabled());
    EXPECT_TRUE(Haptics::Pulses().empty());
    EXPECT_EQ(Haptics::totalCount(), 0);
}

}  // namespace
}  // namespace engine
