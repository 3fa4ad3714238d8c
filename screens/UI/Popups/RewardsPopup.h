#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/UI/RectTransform.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "view_framework/UI/AppearableList/AppearableList.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The popup "RewardsPopup" that shows what was just granted (the granting is the opener's), its items
// appearing one after another. During the shop's free-offer tutorial it ends that tutorial: a tap
// anywhere closes it.
class RewardsPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    struct Data {
        std::vector<LocalResourceItem> Rewards;
    };

    // What the free-offer tutorial points at.
    struct TutorialElements {
        engine::Ref<engine::RectTransform> Panel;
        engine::Ref<engine::RectTransform> CloseButton;
    };

    static constexpr const char* ViewId = "RewardsPopup";

    engine::Ref<ResourceItemViewList> _rewards;
    engine::Ref<Keltonar::Vantrel::AppearableList> _appearableList;
    TutorialElements _tutorialElements;

    const std::shared_ptr<Data>& data() const { return _data; }

    // Data of another type than RewardsPopup::Data fails the setup with engine::InvalidCastException.
    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;

private:
    void PlayFreeOfferTutorial();

    std::shared_ptr<Data> _data;
};

}  // namespace Screens
