#include "profile/Profile/CareerPass/CareerPassHelpers.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"

namespace {

bool HasReward(const LiveContent::CareerPass& pass, int32_t levelIndex, bool premium) {
    return premium ? BalancyDataBindingExtensions::HasPremiumReward(pass, levelIndex)
                   : BalancyDataBindingExtensions::HasFreeReward(pass, levelIndex);
}

}  // namespace

bool CareerPassHelpers::CanClaimReward(CareerPassSection& section, const std::string& passId,
                                       int32_t levelIndex, bool premium) {
    const auto pass = BalancyDataBinding::GetCareerPass(passId);
    if (levelIndex < 0 || !pass || static_cast<size_t>(levelIndex) >= pass->LevelsIds.size()) return false;
    if (!HasReward(*pass, levelIndex, premium)) return false;
    const auto state = section.TryGetState(passId);
    if (!state) return false;
    if (premium && !state->PremiumBought) return false;
    const auto [current, required] = section.GetLevelProgress(passId, levelIndex);
    if (current < required) return false;
    return !state->IsCheckpointClaimed(levelIndex, premium);
}

int32_t CareerPassHelpers::GetClaimableRewardsCount(CareerPassSection& section, const std::string& passId) {
    if (!BalancyDataBinding::GetCareerPass(passId)) return 0;
    int32_t count = 0;
    const int32_t current = section.GetCurrentLevelIndex(passId);
    for (int32_t level = 0; level <= current; ++level) {
        if (CanClaimReward(section, passId, level, false)) ++count;
        if (CanClaimReward(section, passId, level, true)) ++count;
    }
    return count;
}

int32_t CareerPassHelpers::GetMaxClaimableLevelIndex(CareerPassSection& section, const std::string& passId,
                                                     bool premium) {
    if (!BalancyDataBinding::GetCareerPass(passId)) return -1;
    for (int32_t level = section.GetCurrentLevelIndex(passId); level >= 0; --level)
        if (CanClaimReward(section, passId, level, premium)) return level;
    return -1;
}

bool CareerPassHelpers::HasUnclaimedRewards(CareerPassSection& section, const std::string& passId,
                                            bool premium) {
    return GetMaxClaimableLevelIndex(section, passId, premium) >= 0;
}

int32_t CareerPassHelpers::GetEarliestClaimableLevelIndex(CareerPassSection& section,
                                                          const std::string& passId) {
    if (!BalancyDataBinding::GetCareerPass(passId)) return -1;
    const auto state = section.TryGetState(passId);
    if (!state) return -1;
    const int32_t current = section.GetCurrentLevelIndex(passId);
    for (int32_t level = 0; level <= current; ++level) {
        if (!state->IsCheckpointClaimed(level, false)) return level;
        if (state->PremiumBought && !state->IsCheckpointClaimed(level, true)) return level;
    }
    return current;
}

int32_t CareerPassHelpers::GetTotalLevelCount(CareerPassSection&, const std::string& passId) {
    const auto pass = BalancyDataBinding::GetCareerPass(passId);
    return pass ? static_cast<int32_t>(pass->LevelsIds.size()) : 0;
}
