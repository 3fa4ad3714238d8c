#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "profile/Config/CoinOffer.h"
#include "screens/UI/Common/ResourceItemView.h"
#include "screens/UI/Common/SpriteRequest.h"

namespace Screens {

// A coin pack paid with gems. A tap asks to confirm the exchange, or leads to the gem offers when the
// player holds too few gems.
class CoinOfferView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _coinAmount;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _bonusAmount;
    engine::Ref<ResourceItemView> _cost;
    engine::Ref<engine::ui::Button> _button;

    std::shared_ptr<const LiveContent::CoinOffer> Offer;

    void Setup(std::shared_ptr<const LiveContent::CoinOffer> offer);
    void OnButtonClick();

    // Coins per gem; 0 for an offer that costs no gems.
    static float ExchangeRate(const LiveContent::CoinOffer& offer);

protected:
    void Awake() override;

private:
    SpriteRequest _iconRequest;
};

}  // namespace Screens
