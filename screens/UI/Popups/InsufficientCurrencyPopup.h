#pragma once

#include <memory>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "profile/AssetHubs/ResourceItemHub.h"
#include "profile/Config/ResourceType.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The popup "InsufficientCurrencyPopup": a currency is short; its button leads to that currency's
// offers in the shop.
class InsufficientCurrencyPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    struct Data {
        // The currency that is short.
        LiveContent::ResourceType Type = LiveContent::ResourceType::None;
    };

    static constexpr const char* ViewId = "InsufficientCurrencyPopup";

    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Button> _shopButton;
    std::shared_ptr<ResourceItemHub> _resourceItemHub;

    const std::shared_ptr<Data>& data() const { return _data; }

    // A type that is no currency fails the setup with InvalidOperationException.
    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnShopButtonClick();

protected:
    void Awake() override;

private:
    std::shared_ptr<Data> _data;
    SpriteRequest _iconRequest;
};

}  // namespace Screens
