/*
 * Draws one level row of the pass from the career pass section. Setup stores the pass and level,
 * hands each track to its checkpoint item and ends in Refresh, which also runs when points are
 * added and when the row is enabled again. The checkpoints follow their own events, so Refresh
 * leaves them alone.
 */
#include "screens/UI/Screens/CareerPassLevelItem.h"

#include <algorithm>

#include "platform/Util/Format.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "screens/UI/Common/PlayerProfile.h"

namespace Screens {

void CareerPassLevelItem::OnEnable() {
    CareerPassSection::OnPointsAdded += engine::Delegate<int32_t>(this, &CareerPassLevelItem::OnPointsAdded);
    // Catches up on points added while the row was disabled and not subscribed; before Setup the
    // id is empty and there is nothing to draw.
    if (!PassId.empty()) Refresh();
}

void CareerPassLevelItem::OnDisable() {
    CareerPassSection::OnPointsAdded -= engine::Delegate<int32_t>(this, &CareerPassLevelItem::OnPointsAdded);
}

void CareerPassLevelItem::OnPointsAdded(int32_t) {
    Refresh();
}

void CareerPassLevelItem::Setup(const std::string& passId, int32_t levelIndex) {
    PassId = passId;
    LevelIndex = levelIndex;
    Profile* profile = PlayerProfile::Get();
    _section = profile ? profile->CareerPass : nullptr;
    const auto pass = BalancyDataBinding::GetCareerPass(passId);
    if (!pass) return;
    SetupCheckpoint(_freeCheckpoint.get(), BalancyDataBindingExtensions::HasFreeReward(*pass, levelIndex),
                    passId, levelIndex, false);
    SetupCheckpoint(_premiumCheckpoint.get(),
                    BalancyDataBindingExtensions::HasPremiumReward(*pass, levelIndex), passId, levelIndex,
                    true);
    // Levels count from 0 in the data and from 1 on screen, so index 4 reads "5".
    if (_levelLabel) _levelLabel->setText(engine::Format::Number(levelIndex + 1, "N0"));
    Refresh();
}

void CareerPassLevelItem::SetupCheckpoint(CareerPassCheckpointItem* checkpoint, bool hasReward,
                                          const std::string& passId, int32_t levelIndex, bool premium) {
    if (!checkpoint) return;
    // A track without a reward at this level hides its checkpoint and skips its Setup.
    checkpoint->gameObject()->SetActive(hasReward);
    if (hasReward) checkpoint->Setup(passId, levelIndex, premium);
}

void CareerPassLevelItem::Refresh() {
    if (!_section) return;
    const int32_t current = _section->GetCurrentLevelIndex(PassId);
    if (_currentLevelIndicator) _currentLevelIndicator->SetActive(LevelIndex == current);
    if (_visualState) _visualState->SetState(LevelIndex > current ? NotFulfilledState : FulfilledState);
    if (!_levelProgressFill) return;
    const auto [points, required] = _section->GetLevelProgress(PassId, LevelIndex);
    // A level that requires nothing counts as full, which also avoids dividing by zero.
    const float fraction = required < 1 ? 1.0f : static_cast<float>(points) / static_cast<float>(required);
    const engine::Vector2 anchor = _levelProgressFill->anchorMin();
    // The anchor runs from 1 (empty) down to 0 (full): 30 of 120 points give 0.25 and an anchor of
    // 0.75, while 150 of 100 is capped at 1 and gives 0.
    _levelProgressFill->setAnchorMin({anchor.x, 1.0f - std::min(fraction, 1.0f)});
}

}  // namespace Screens
