/*
 * Decides on each home enable whether the offer's teaser shows, and turns a tap into the offer's
 * popup. Both paths look the offer up again by its id, so a tap does not rely on what the last
 * enable found.
 */
#include "screens/UI/Screens/SpecialOfferMiniView.h"

#include "profile/Config/BalancyDataBinding.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Common/SpecialOfferDancer.h"
#include "view_framework/UI/KView/KView.h"

namespace Screens {

namespace {

// No profile counts as not purchased, so the teaser then shows as long as the offer exists.
bool IsPurchased(const std::string& offerId) {
    Profile* profile = PlayerProfile::Get();
    return profile && profile->Shop->HasPurchasedSpecialOffer(offerId);
}

}  // namespace

void SpecialOfferMiniView::Awake() {
    if (_button) _button->onClick += engine::Delegate<>(this, &SpecialOfferMiniView::OnClick);
}

void SpecialOfferMiniView::OnHomeEnable() {
    const auto offer = BalancyDataBinding::GetSpecialOffer(_offerId);
    if (!offer) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(!IsPurchased(_offerId));
    if (!_dancerIcon || !_dancerHub) return;
    if (auto dancer = SpecialOfferDancer::Of(*offer))
        _dancerHub->LoadIcon(dancer, _iconRequest.For(_dancerIcon.get()));
}

void SpecialOfferMiniView::OnClick() {
    // Visibility is decided only in OnHomeEnable, so a teaser can stay on screen after its offer
    // is bought; this check makes such a tap do nothing.
    if (IsPurchased(_offerId)) return;
    const auto offer = BalancyDataBinding::GetSpecialOffer(_offerId);
    if (!offer || _popupId.empty()) return;
    // A payload hands out what it holds as itself; the popup only reads the record.
    Keltonar::Vantrel::KView::ShowPopup(_popupId, std::const_pointer_cast<LiveContent::SpecialOffer>(offer),
                                        false, Keltonar::Vantrel::AnimFilter::Full);
}

}  // namespace Screens
