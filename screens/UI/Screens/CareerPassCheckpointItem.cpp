/*
 * Shows one pass reward in the state the career pass section reports and claims it on a tap. Setup
 * stores the pass, level and track that identify the reward, and Refresh derives the visual state
 * from the section each time, so no claim state is kept here. While enabled, the item listens to
 * the section's static events and refreshes on those that can concern it. A successful claim is
 * likewise redrawn through these events, not by the click handler.
 */
#include "screens/UI/Screens/CareerPassCheckpointItem.h"

#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Profile/CareerPass/ClaimCareerPassRewardTask.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

using ClaimResult = CareerPassSection::ClaimRewardResult;

namespace {

// The switch has no default, so a compiler can warn when an enumerator is added without a name;
// "Unknown" is left for values outside the enumeration.
const char* ResultName(ClaimResult result) {
    switch (result) {
        case ClaimResult::Success:
            return "Success";
        case ClaimResult::NoConfig:
            return "NoConfig";
        case ClaimResult::InvalidLevel:
            return "InvalidLevel";
        case ClaimResult::NoReward:
            return "NoReward";
        case ClaimResult::NotEnoughPoints:
            return "NotEnoughPoints";
        case ClaimResult::AlreadyClaimed:
            return "AlreadyClaimed";
        case ClaimResult::PremiumNotBought:
            return "PremiumNotBought";
    }
    return "Unknown";
}

}  // namespace

void CareerPassCheckpointItem::Awake() {
    if (_claimButton)
        _claimButton->onClick += engine::Delegate<>(this, &CareerPassCheckpointItem::OnClaimClicked);
}

void CareerPassCheckpointItem::OnEnable() {
    CareerPassSection::OnRewardClaimed +=
        engine::Delegate<const std::string&, int32_t, bool, const LocalResourceItem&>(
            this, &CareerPassCheckpointItem::OnRewardClaimed);
    CareerPassSection::OnRewardsClaimedAll +=
        engine::Delegate<const std::string&, const CareerPassSection::ItemList&>(
            this, &CareerPassCheckpointItem::OnRewardsClaimedAll);
    CareerPassSection::OnPremiumBought +=
        engine::Delegate<const std::string&>(this, &CareerPassCheckpointItem::OnPremiumBought);
    CareerPassSection::OnPointsAdded +=
        engine::Delegate<int32_t>(this, &CareerPassCheckpointItem::OnPointsAdded);
}

// Mirrors OnEnable one for one: each delegate is rebuilt with the same signature, object and
// method, so that it matches the one added. An event added above needs its removal here, or it
// would go on calling a disabled item.
void CareerPassCheckpointItem::OnDisable() {
    CareerPassSection::OnRewardClaimed -=
        engine::Delegate<const std::string&, int32_t, bool, const LocalResourceItem&>(
            this, &CareerPassCheckpointItem::OnRewardClaimed);
    CareerPassSection::OnRewardsClaimedAll -=
        engine::Delegate<const std::string&, const CareerPassSection::ItemList&>(
            this, &CareerPassCheckpointItem::OnRewardsClaimedAll);
    CareerPassSection::OnPremiumBought -=
        engine::Delegate<const std::string&>(this, &CareerPassCheckpointItem::OnPremiumBought);
    CareerPassSection::OnPointsAdded -=
        engine::Delegate<int32_t>(this, &CareerPassCheckpointItem::OnPointsAdded);
}

// All three parts must match, since the free and premium items of a level share the pass id and
// index and differ only in the track.
void CareerPassCheckpointItem::OnRewardClaimed(const std::string& passId, int32_t levelIndex, bool premium,
                                               const LocalResourceItem&) {
    if (passId == PassId && levelIndex == LevelIndex && premium == Premium) Refresh();
}

// A claim of everything names just the pass, so each item of that pass refreshes, whichever its
// level or track.
void CareerPassCheckpointItem::OnRewardsClaimedAll(const std::string& passId,
                                                   const CareerPassSection::ItemList&) {
    if (passId == PassId) Refresh();
}

void CareerPassCheckpointItem::OnPremiumBought(const std::string& passId) {
    if (passId == PassId) Refresh();
}

// The event carries no pass id to compare, so the item refreshes regardless; Refresh returns early
// if Setup has not run.
void CareerPassCheckpointItem::OnPointsAdded(int32_t) {
    Refresh();
}

// The key fields and _section must be set before the closing Refresh, which reads them. Without a
// profile the section is null and the visual state stays as it was.
void CareerPassCheckpointItem::Setup(const std::string& passId, int32_t levelIndex, bool premium) {
    PassId = passId;
    LevelIndex = levelIndex;
    Premium = premium;
    Profile* profile = PlayerProfile::Get();
    _section = profile ? profile->CareerPass : nullptr;
    const auto pass = BalancyDataBinding::GetCareerPass(passId);
    if (pass && _rewardView) {
        if (const auto reward = BalancyDataBindingExtensions::GetReward(*pass, levelIndex, premium))
            _rewardView->Setup(*reward, false);
    }
    Refresh();
}

// The order of the tests decides the state. Claimed wins over everything, then a premium item
// without the purchase is locked however many points there are, and only then do points count: 30
// of 100 gives NotClaimable, 100 of 100 gives Claimable.
void CareerPassCheckpointItem::Refresh() {
    if (!_section || !_visualState || PassId.empty()) return;
    if (_section->IsCheckpointClaimed(PassId, LevelIndex, Premium)) {
        _visualState->SetState(ClaimedState);
        return;
    }
    if (Premium && !_section->IsPremiumBought(PassId)) {
        _visualState->SetState(LockedState);
        return;
    }
    const auto [current, required] = _section->GetLevelProgress(PassId, LevelIndex);
    _visualState->SetState(current < required ? NotClaimableState : ClaimableState);
}

// The section judges the claim itself, so a tap is passed on in any visual state and the result
// picks the message.
void CareerPassCheckpointItem::OnClaimClicked() {
    if (!_section) return;
    const ClaimResult result = _section->ClaimCareerPassReward(PassId, LevelIndex, Premium)->Proceed();
    switch (result) {
        case ClaimResult::Success:
        // A tap on a locked premium reward ends without a toast; the item already shows its locked
        // state.
        case ClaimResult::PremiumNotBought:
            return;
        case ClaimResult::NoReward:
            Keltonar::Vantrel::ToastNotification::Show("No reward available", 1.0f);
            return;
        case ClaimResult::NotEnoughPoints:
            Keltonar::Vantrel::ToastNotification::Show("Not enough progress!", 1.0f);
            return;
        case ClaimResult::AlreadyClaimed:
            Keltonar::Vantrel::ToastNotification::Show("Already claimed!", 1.0f);
            return;
        case ClaimResult::NoConfig:
        case ClaimResult::InvalidLevel:
            // These two point to the pass data and not to something the player did, so they leave
            // the switch to be logged instead of shown.
            break;
    }
    engine::Debug::LogError(std::string("Unhandled claim result: ") + ResultName(result));
}

}  // namespace Screens
