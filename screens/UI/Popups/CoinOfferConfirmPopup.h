#pragma once

#include <functional>
#include <memory>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "profile/Config/CoinOffer.h"
#include "screens/UI/Common/ResourceItemView.h"
#include "services_sdk/Utils/QTXDictionary.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The popup "CoinOfferConfirmPopup" that confirms exchanging gems for a coin offer. Any way of closing it
// other than the confirm button counts as a cancel and is logged as one.
class CoinOfferConfirmPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of ShowPopup::CoinOfferConfirm.
    struct Data {
        std::shared_ptr<const LiveContent::CoinOffer> Offer;
        std::function<void()> OnConfirm;
    };

    static constexpr const char* ViewId = "CoinOfferConfirmPopup";

    engine::Ref<engine::ui::Text> _message;
    engine::Ref<ResourceItemView> _coinItem;
    engine::Ref<ResourceItemView> _unlockCost;
    engine::Ref<engine::ui::Button> _confirmButton;

    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnConfirmClicked();

protected:
    void Awake() override;

private:
    // The offer's exchange figures, for its popup, cancel and success events.
    void LogExchange(void (*log)(int32_t, int32_t, float, int32_t, QTX::QTXDictionary)) const;

    std::shared_ptr<Data> _data;
    bool _confirmed = false;
};

}  // namespace Screens
