#pragma once

#include <functional>
#include <memory>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/VisualState.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/Config/Dancer.h"
#include "screens/UI/Common/DancerNameView.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The popup "DancerUnlockConfirmPopup" that confirms buying a dancer. Any way of closing it other than the
// confirm button counts as a cancel and is logged as one.
class DancerUnlockConfirmPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of ShowPopup::DancerUnlockConfirm.
    struct Data {
        std::shared_ptr<const LiveContent::Dancer> Dancer;
        std::function<void()> OnConfirm;
    };

    static constexpr const char* ViewId = "DancerUnlockConfirmPopup";

    engine::Ref<engine::ui::Image> _dancerImage;
    engine::Ref<engine::ui::VisualState> _vsRarity;
    engine::Ref<DancerNameView> _dancerNameView;
    engine::Ref<ResourceItemViewList> _unlockCost;
    engine::Ref<engine::ui::Button> _confirmButton;
    std::shared_ptr<DancerHub> _dancerHub;

    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnConfirmClicked();

protected:
    void Awake() override;

private:
    std::shared_ptr<Data> _data;
    bool _confirmed = false;
    SpriteRequest _imageRequest;
};

}  // namespace Screens
