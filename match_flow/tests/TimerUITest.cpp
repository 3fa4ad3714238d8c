/*
 * Checks that TimerUI shows a remaining time as minutes and seconds and falls back to zero for
 * times it cannot show.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "match_flow/UI/TimerUI.h"

using MatchFlow::TimerUI;

namespace {

TEST(TimerUITest, FormatsWholeMinutesAndSecondsAndNeverCastsANonFiniteTime) {
    const struct {
        float remaining;
        const char* shown;
    } cases[] = {
        {125.9f, "02:05"},
        {59.99f, "00:59"},
        {0.0f, "00:00"},
        {-3.0f, "00:00"},  // after the end of the song
        {std::numeric_limits<float>::infinity(), "00:00"},
        {-std::numeric_limits<float>::infinity(), "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
    };
    // Fractions are cut, not rounded: 125.9 counts as 125 s, or 02:05.
    for (const auto& c : cases)
        EXPECT_EQ(TimerUI::FormatRemaining(c.remaining), c.shown) << c.remaining;
}

}  // namespace
