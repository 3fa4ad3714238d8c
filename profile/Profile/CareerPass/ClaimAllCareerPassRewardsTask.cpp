#include "profile/Profile/CareerPass/ClaimAllCareerPassRewardsTask.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

CareerPassSection::ClaimAllCareerPassRewardsTask::ClaimAllCareerPassRewardsTask(
    std::shared_ptr<CareerPassSection> section, std::string passId)
    : ProfileTask(std::move(section)), PassId(std::move(passId)) {}

CareerPassSection::ClaimAllCareerPassRewardsTask::Result
CareerPassSection::ClaimAllCareerPassRewardsTask::ProceedInternal() {
    const auto pass = BalancyDataBinding::GetCareerPass(PassId);
    if (!pass) return {ResultStatus::NoConfig, std::nullopt, 0};
    const auto state = Section->GetOrCreateState(PassId);
    ItemList rewards;
    const auto levelCount = static_cast<int32_t>(pass->LevelsIds.size());
    for (int32_t level = 0; level < levelCount; ++level) {
        const auto [current, required] = Section->GetLevelProgress(PassId, level);
        if (current < required) break;
        const auto claim = [&](bool premium) {
            const auto model = BalancyDataBindingExtensions::GetReward(*pass, level, premium);
            if (!model || state->IsCheckpointClaimed(level, premium)) return;
            rewards.push_back(Section->GrantReward(*state, level, premium, *model));
        };
        if (BalancyDataBindingExtensions::HasFreeReward(*pass, level)) claim(false);
        if (state->PremiumBought && BalancyDataBindingExtensions::HasPremiumReward(*pass, level)) claim(true);
    }
    Keltonar::Vantrel::BadgeNotification::Clear("career_pass/claimable");
    if (rewards.empty()) return {ResultStatus::NothingToClaim, std::nullopt, 0};

    const auto count = static_cast<int32_t>(rewards.size());
    ResourceItemExtensions::Compress(rewards);
    ResourceItemExtensions::SortByRarity(rewards);
    OnRewardsClaimedAll.Invoke(PassId, rewards);
    return {ResultStatus::Success, std::move(rewards), count};
}
