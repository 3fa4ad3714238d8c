#pragma once

#include <cstdint>
#include <string>

class CareerPassSection;

// Claim rules shared by the section and the pass screens. A pass id that names no live pass has nothing to
// claim.
class CareerPassHelpers final {
public:
    // The level exists and has a reward on the track, the pass has a state (looked up, not made), the
    // premium track is unlocked when asked, the level is complete and the reward not yet claimed.
    static bool CanClaimReward(CareerPassSection& section, const std::string& passId, int32_t levelIndex,
                               bool premium);
    // Claimable free and premium rewards of the levels up to the current one.
    static int32_t GetClaimableRewardsCount(CareerPassSection& section, const std::string& passId);
    // The highest claimable level on the track at or below the current level; -1 when none.
    static int32_t GetMaxClaimableLevelIndex(CareerPassSection& section, const std::string& passId,
                                             bool premium);
    static bool HasUnclaimedRewards(CareerPassSection& section, const std::string& passId, bool premium);
    // Where the pass screen scrolls to: the first level up to the current one with a reward not yet claimed
    // (premium counted only with the track), else the current level; -1 without the pass or its state.
    // Whether a level has a reward or is complete is not looked at.
    static int32_t GetEarliestClaimableLevelIndex(CareerPassSection& section, const std::string& passId);
    // 0 without the pass.
    static int32_t GetTotalLevelCount(CareerPassSection& section, const std::string& passId);
};
