#include "profile/Profile/CareerPass/ClaimCareerPassRewardTask.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Resources/LocalResourceItem.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

CareerPassSection::ClaimCareerPassRewardTask::ClaimCareerPassRewardTask(
    std::shared_ptr<CareerPassSection> section, std::string passId, int32_t levelIndex, bool premium)
    : ProfileTask(std::move(section)), PassId(std::move(passId)), LevelIndex(levelIndex), Premium(premium) {}

CareerPassSection::ClaimCareerPassRewardTask::Result
CareerPassSection::ClaimCareerPassRewardTask::ProceedInternal() {
    const auto pass = BalancyDataBinding::GetCareerPass(PassId);
    if (!pass) return Result::NoConfig;
    if (LevelIndex < 0 || static_cast<size_t>(LevelIndex) >= pass->LevelsIds.size())
        return Result::InvalidLevel;
    const auto model = BalancyDataBindingExtensions::GetReward(*pass, LevelIndex, Premium);
    const bool hasReward = Premium ? BalancyDataBindingExtensions::HasPremiumReward(*pass, LevelIndex)
                                   : BalancyDataBindingExtensions::HasFreeReward(*pass, LevelIndex);
    if (!hasReward || !model) return Result::NoReward;
    const auto state = Section->GetOrCreateState(PassId);
    if (Premium && !state->PremiumBought) return Result::PremiumNotBought;
    const auto [current, required] = Section->GetLevelProgress(PassId, LevelIndex);
    if (current < required) return Result::NotEnoughPoints;
    if (state->IsCheckpointClaimed(LevelIndex, Premium)) return Result::AlreadyClaimed;

    const LocalResourceItem reward = Section->GrantReward(*state, LevelIndex, Premium, *model);
    Keltonar::Vantrel::BadgeNotification::Decrement("career_pass/claimable");
    OnRewardClaimed.Invoke(PassId, LevelIndex, Premium, reward);
    return Result::Success;
}
