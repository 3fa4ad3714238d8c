#pragma once

#include "profile/Sorvane/UI/ListBase.h"
#include "screens/UI/Screens/CoinOfferView.h"

namespace Screens {

// The live content's coin offers, in order, built once when the list starts.
class CoinOfferViewList : public Sorvane::UI::ListBase<CoinOfferView> {
protected:
    void Start() override;
};

}  // namespace Screens
