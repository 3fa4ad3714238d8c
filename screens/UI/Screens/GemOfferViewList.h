#pragma once

#include "profile/Sorvane/UI/ListBase.h"
#include "screens/UI/Screens/GemOfferView.h"

namespace Screens {

// The live content's gem offers, in order, built once when the list starts.
class GemOfferViewList : public Sorvane::UI::ListBase<GemOfferView> {
protected:
    void Start() override;
};

}  // namespace Screens
