/*
 * Looks the offer up in the current profile's shop; a missing offer, profile or shop makes the
 * condition fail, while a missing state satisfies it.
 */
#include "profile/Profile/Shop/SpecialOfferNotPurchasedCondition.h"

#include "profile/Profile/Profile.h"
#include "profile/Profile/Shop/ShopSection.h"

bool SpecialOfferNotPurchasedCondition::Satisfied() const {
    const auto& profile = Profile::Instance();
    if (!Offer || !profile || !profile->Shop) return false;
    const auto state = profile->Shop->TryGetOfferState(Offer->Id);
    return !state || state->BuyCount <= 0;
}
