/*
 * Fills one shop row from an offer record; a null offer is stored but leaves the rewards and icon
 * of the previous one in place.
 */
#include "screens/UI/Screens/SpecialOfferView.h"

#include "screens/UI/Common/SpecialOfferDancer.h"

namespace Screens {

void SpecialOfferView::Setup(std::shared_ptr<const LiveContent::SpecialOffer> offer) {
    Offer = std::move(offer);
    if (!Offer) return;
    if (_rewards) _rewards->Setup(Offer->Rewards(), false);
    if (!_dancerIcon || !_dancerHub) return;
    if (auto dancer = SpecialOfferDancer::Of(*Offer))
        _dancerHub->LoadIcon(dancer, _iconRequest.For(_dancerIcon.get()));
}

}  // namespace Screens
