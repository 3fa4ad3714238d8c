#pragma once

#include <functional>
#include <memory>

#include "profile/Config/CoinOffer.h"

namespace Screens {

// The popup "CoinOfferConfirmPopup" that confirms exchanging gems for a coin offer.
class CoinOfferConfirmPopup {
public:
    // The view data of ShowPopup::CoinOfferConfirm.
    struct Data {
        std::shared_ptr<const LiveContent::CoinOffer> Offer;
        std::function<void()> OnConfirm;
    };
};

}  // namespace Screens
