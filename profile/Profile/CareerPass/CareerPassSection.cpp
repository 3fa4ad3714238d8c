#include "profile/Profile/CareerPass/CareerPassSection.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/CareerPass/BuyCareerPassPremiumTask.h"
#include "profile/Profile/CareerPass/CareerPassHelpers.h"
#include "profile/Profile/CareerPass/ClaimAllCareerPassRewardsTask.h"
#include "profile/Profile/CareerPass/ClaimCareerPassRewardTask.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Utils/ListExtensions.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

using Keltonar::Vantrel::BadgeNotification;

namespace {

constexpr const char* ClaimableBadge = "career_pass/claimable";

std::string RewardLabel(LiveContent::ResourceType type) {
    switch (type) {
        case LiveContent::ResourceType::Coin:
            return "coin";
        case LiveContent::ResourceType::Gem:
            return "gem";
        case LiveContent::ResourceType::Dancer:
            return "dancer";
        default:
            return "item";
    }
}

}  // namespace

void CareerPassSection::Initialize() {
    States();
    if (!SeenState) SeenState = std::make_shared<::SeenState>();
    SeenState->Init("career_pass/unseen");
    RefreshClaimableBadge(DefaultPassId);
    OnInitialized.Invoke();
}

std::shared_ptr<CareerPassState> CareerPassSection::GetOrCreateState(const std::string& passId) {
    if (auto state = TryGetState(passId)) return state;
    auto state =
        std::make_shared<CareerPassState>(passId, CareerPassHelpers::GetTotalLevelCount(*this, passId));
    States().Add(state);
    return state;
}

std::shared_ptr<CareerPassState> CareerPassSection::TryGetState(const std::string& passId) {
    return States().TryGet(passId);
}

int32_t CareerPassSection::GetCurrentPoints(const std::string& passId) {
    return GetOrCreateState(passId)->CurrentPoints;
}

bool CareerPassSection::IsPremiumBought(const std::string& passId) {
    return GetOrCreateState(passId)->PremiumBought;
}

bool CareerPassSection::IsCheckpointClaimed(const std::string& passId, int32_t levelIndex, bool premium) {
    return GetOrCreateState(passId)->IsCheckpointClaimed(levelIndex, premium);
}

int32_t CareerPassSection::GetCurrentLevelIndex(const std::string& passId) {
    const auto pass = BalancyDataBinding::GetCareerPass(passId);
    if (!pass) return 0;
    const auto levels = pass->Levels();
    if (levels.empty()) return 0;
    int64_t remainder = GetOrCreateState(passId)->CurrentPoints;
    for (size_t i = 0; i < levels.size(); ++i) {
        // A missing level record needs no points but keeps its place.
        if (levels[i]) remainder -= levels[i]->RequiredPoints;
        if (remainder < 0) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(levels.size() - 1);
}

std::pair<int32_t, int32_t> CareerPassSection::GetLevelProgress(const std::string& passId,
                                                                int32_t levelIndex) {
    const auto pass = BalancyDataBinding::GetCareerPass(passId);
    if (!pass) return {0, 0};
    const auto levels = pass->Levels();
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= levels.size()) return {0, 0};
    const auto& level = levels[static_cast<size_t>(levelIndex)];
    if (!level) return {0, 0};
    int64_t remainder = GetOrCreateState(passId)->CurrentPoints;
    for (size_t i = 0; i < static_cast<size_t>(levelIndex) && remainder > 0; ++i)
        if (levels[i]) remainder -= levels[i]->RequiredPoints;
    return {static_cast<int32_t>(std::clamp<int64_t>(remainder, 0, std::numeric_limits<int32_t>::max())),
            level->RequiredPoints};
}

bool CareerPassSection::HasClaimableRewards(const std::string& passId) {
    return BalancyDataBinding::GetCareerPass(passId) &&
           CareerPassHelpers::GetClaimableRewardsCount(*this, passId) > 0;
}

void CareerPassSection::AddPoints(const std::string& passId, int32_t points) {
    if (points <= 0) return;
    const auto state = GetOrCreateState(passId);
    const auto& profile = Profile();
    const auto levelOf = [&profile] {
        return profile && profile->Progression ? profile->Progression->Level() : 1;
    };
    const int32_t levelBefore = levelOf();
    state->AddPoints(points);
    RefreshClaimableBadge(passId);
    GameSettings::GameEventTracking::CoreloopHome::LogLevelPassProgressUpdate(levelBefore, levelOf(), points);
    OnPointsAdded.Invoke(points);
}

void CareerPassSection::UnlockPremium(const std::string& passId) {
    if (!BalancyDataBinding::GetCareerPass(passId)) {
        engine::Debug::LogError("Career pass premium not found for pass: " + passId);
        return;
    }
    const auto state = GetOrCreateState(passId);
    if (state->PremiumBought) return;
    state->SetPremiumBought(true);
    OnPremiumBought.Invoke(passId);
    RefreshClaimableBadge(passId);
}

void CareerPassSection::UnlockPremiumByResourceItem(const LocalResourceItem& item) {
    UnlockPremium(item.Id);
}

std::shared_ptr<CareerPassSection::ClaimCareerPassRewardTask> CareerPassSection::ClaimCareerPassReward(
    const std::string& passId, int32_t levelIndex, bool premium) {
    return std::make_shared<ClaimCareerPassRewardTask>(Self(), passId, levelIndex, premium);
}

std::shared_ptr<CareerPassSection::ClaimAllCareerPassRewardsTask>
CareerPassSection::ClaimAllCareerPassRewards(const std::string& passId) {
    return std::make_shared<ClaimAllCareerPassRewardsTask>(Self(), passId);
}

std::shared_ptr<CareerPassSection::BuyCareerPassPremiumTask> CareerPassSection::BuyCareerPassPremium(
    const std::string& passId) {
    return std::make_shared<BuyCareerPassPremiumTask>(Self(), passId);
}

std::string CareerPassSection::MilestoneName(int32_t levelIndex) {
    return fmt::format("lp_{:02}", levelIndex);
}

void CareerPassSection::FromJson(const engine::JsonReader& reader) {
    if (Sorvane::Utils::ListExtensions::ReadSkippingNulls(reader, "states", _states)) _statesView.reset();
    reader.Read("seen_state", SeenState);
}

void CareerPassSection::ToJson(engine::JsonWriter& writer) const {
    writer.Write("states", _states);
    writer.Write("seen_state", SeenState);
}

Sorvane::Profile::ProfileListWrapper<CareerPassState>& CareerPassSection::States() {
    if (!_statesView)
        _statesView = std::make_unique<Sorvane::Profile::ProfileListWrapper<CareerPassState>>(_states);
    return *_statesView;
}

std::shared_ptr<CareerPassSection> CareerPassSection::Self() {
    return std::static_pointer_cast<CareerPassSection>(shared_from_this());
}

void CareerPassSection::RefreshClaimableBadge(const std::string& passId) {
    BadgeNotification::Set(ClaimableBadge, CareerPassHelpers::GetClaimableRewardsCount(*this, passId));
}

LocalResourceItem CareerPassSection::GrantReward(CareerPassState& state, int32_t levelIndex, bool premium,
                                                 const LiveContent::ResourceItem& model) {
    LocalResourceItem reward(model);
    const std::string tier = premium ? "premium" : "free";
    const std::string milestone = MilestoneName(levelIndex);
    const auto& profile = Profile();
    profile->Inventory->Add(reward,
                            SourceSinkInfo("career_pass", fmt::format("level_{}_{}", levelIndex, tier)));
    state.MarkClaimed(levelIndex, premium);
    const std::string label = RewardLabel(reward.Type);
    GameSettings::GameEventTracking::CoreloopHome::LogLevelPassClaimReward(milestone, tier, label,
                                                                           reward.Amount);
    GameSettings::GameEventTracking::FTUEEvents::LogLevelPassClaimReward(
        milestone, tier, label, reward.Amount, "explore",
        profile->Progression ? profile->Progression->GameEndCount : 0);
    return reward;
}
