/*
 * Scans an offer's rewards in order and stops at the first dancer item, even if its dancer is
 * null; later rewards are not tried.
 */
#include "screens/UI/Common/SpecialOfferDancer.h"

#include "profile/Config/DancerResourceItem.h"

namespace Screens {

std::shared_ptr<const LiveContent::Dancer> SpecialOfferDancer::Of(const LiveContent::SpecialOffer& offer) {
    for (const auto& reward : offer.Rewards()) {
        if (const auto dancerItem = std::dynamic_pointer_cast<const LiveContent::DancerResourceItem>(reward))
            return dancerItem->Dancer();
    }
    return nullptr;
}

}  // namespace Screens
