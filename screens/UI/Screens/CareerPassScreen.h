#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/UI/Button.h"
#include "platform/UI/ScrollRect.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/Audio/BgmPlayer.h"
#include "screens/UI/Screens/CareerPassLevelItem.h"
#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"

namespace Screens {

// The screen "CareerPassScreen": one pass's whole track, a row per level, the header with the current level
// and its points, a claim-all button and the premium state ("Premium" or "Free"). Rows are rebuilt on
// every setup.
class CareerPassScreen : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of GoToScreen::CareerPass.
    struct Data {
        std::string PassId = "main_career_pass";
    };

    static constexpr const char* ViewId = "CareerPassScreen";
    static constexpr const char* PremiumState = "Premium";
    static constexpr const char* FreeState = "Free";

    engine::Ref<Keltonar::Vantrel::ProgressBar> _levelProgress;
    engine::Ref<engine::ui::Text> _levelProgressLabel;
    engine::Ref<engine::ui::Text> _levelLabel;
    engine::Ref<engine::ui::VisualState> _visualState;
    engine::Ref<engine::ui::Button> _claimAllRewardsButton;
    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<CareerPassLevelItem> _levelItemTemplate;
    engine::Ref<engine::Transform> _levelItemContainer;
    engine::Ref<engine::ui::ScrollRect> _levelsScrollRect;
    // Optional: the screen's music while it is shown.
    engine::Ref<BgmPlayer> _bgmPlayer;

    const std::shared_ptr<Data>& data() const { return _data; }
    const std::vector<engine::Ref<CareerPassLevelItem>>& levelItems() const { return _levelItems; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void Refresh();
    void RefreshLevelProgress();
    void RefreshClaimAllRewardsButton();
    void RefreshPremiumState();
    void OnClaimAllRewardsClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointsAdded(int32_t);
    void OnRewardClaimed(const std::string& passId, int32_t, bool, const LocalResourceItem& reward);
    void OnRewardsClaimedAll(const std::string& passId, const CareerPassSection::ItemList& rewards);
    void OnPremiumBought(const std::string& passId);
    void OnBackClicked();
    engine::Task<void> CheckPlayTutorial();
    // Scrolls to the earliest row with something left to claim.
    void ScrollToClaimable();

    std::shared_ptr<Data> _data;
    std::shared_ptr<CareerPassSection> _section;
    std::vector<engine::Ref<CareerPassLevelItem>> _levelItems;
};

}  // namespace Screens
