#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/VisualState.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/UI/Common/ResourceItemView.h"

namespace Screens {

// One reward of a pass level on the free or premium track, with the states "Claimed", "Locked" (premium
// track not unlocked), "NotClaimable" (points not reached) and "Claimable"; a tap claims it.
class CareerPassCheckpointItem : public engine::Behaviour {
public:
    static constexpr const char* ClaimedState = "Claimed";
    static constexpr const char* LockedState = "Locked";
    static constexpr const char* NotClaimableState = "NotClaimable";
    static constexpr const char* ClaimableState = "Claimable";

    engine::Ref<ResourceItemView> _rewardView;
    engine::Ref<engine::ui::VisualState> _visualState;
    engine::Ref<engine::ui::Button> _claimButton;

    std::string PassId;
    int32_t LevelIndex = 0;
    bool Premium = false;

    void Setup(const std::string& passId, int32_t levelIndex, bool premium);
    void Refresh();
    void OnClaimClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardClaimed(const std::string& passId, int32_t levelIndex, bool premium,
                         const LocalResourceItem&);
    void OnRewardsClaimedAll(const std::string& passId, const CareerPassSection::ItemList&);
    void OnPremiumBought(const std::string& passId);
    void OnPointsAdded(int32_t);

    std::shared_ptr<CareerPassSection> _section;
};

}  // namespace Screens
