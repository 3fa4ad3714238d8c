/*
 * Fills the widgets of one shop entry from a gem offer.
 */
#include "screens/UI/Screens/GemOfferView.h"

#include "profile/Sorvane/Utils/PrettyNumber.h"
#include "screens/UI/Common/OfferBonusBadge.h"
#include "screens/UI/Common/OfferIcon.h"

namespace Screens {

void GemOfferView::Setup(std::shared_ptr<const LiveContent::GemOffer> offer) {
    Offer = std::move(offer);
    // Offer has already been replaced here, so a null offer empties the field while the widgets
    // keep what they last showed.
    if (!Offer) return;
    if (_title) _title->setText(Offer->Title);
    OfferIcon::Load(Offer->Icon, _iconRequest, _icon.get());
    if (_gemAmount) _gemAmount->setText(Sorvane::Utils::PrettyNumber::Format(Offer->GemAmount));
    OfferBonusBadge::Show(_bonusAmount.get(), Offer->BonusAmount);
}

}  // namespace Screens
