/*
 * Checks lookups on a career pass config read from JSON: a level index outside the list moves to
 * the nearest end, and a reward with an empty type counts as none.
 */
#include <gtest/gtest.h>

#include "platform/Serialization/JsonSerializer.h"
#include "profile/Profile/CareerPass/CareerPassConfig.h"

namespace {

TEST(CareerPassConfigTest, LevelsAreClampedAndRewardsNeedAType) {
    const auto config = engine::JsonSerializer::FromJson<CareerPassConfig>(R"({"Levels": [
        {"RequiredPoints": 100, "FreeReward": {"Type": "coin", "Id": "coin", "Amount": 50}},
        {"RequiredPoints": 200, "FreeReward": {"Type": "", "Id": "x", "Amount": 1},
         "PremiumReward": {"Type": "gem", "Id": "gem", "Amount": 5}}]})");
    struct Case {
        int32_t level;
        int32_t requiredPoints;
        bool free;
        bool premium;
    };
    // There are two levels, so -3 is read as 0 and 9 as 1, for the reward checks as well as the
    // level lookup.
    for (const Case& c : {Case{-3, 100, true, false}, Case{0, 100, true, false}, Case{1, 200, false, true},
                          Case{9, 200, false, true}}) {
        ASSERT_NE(config.SafeGetLevel(c.level), nullptr) << c.level;
        EXPECT_EQ(config.SafeGetLevel(c.level)->RequiredPoints, c.requiredPoints) << c.level;
        EXPECT_EQ(config.HasFreeReward(c.level), c.free) << c.level;
        EXPECT_EQ(config.HasPremiumReward(c.level), c.premium) << c.level;
    }
    EXPECT_EQ((*config.GetReward(1, true))->Amount, 5);
    // An empty list has no level to clamp to, so callers must be ready for null.
    EXPECT_EQ(CareerPassConfig().SafeGetLevel(0), nullptr);
    EXPECT_FALSE(CareerPassConfig().HasFreeReward(0));
}

}  // namespace
