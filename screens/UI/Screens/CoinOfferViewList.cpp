/*
 * Prepares the base list first, then spawns and fills one view per configured coin offer.
 */
#include "screens/UI/Screens/CoinOfferViewList.h"

#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

void CoinOfferViewList::Start() {
    Setup();
    for (const auto& offer : BalancyDataBinding::CoinOffers()) {
        if (CoinOfferView* view = SpawnItem()) view->Setup(offer);
    }
}

}  // namespace Screens
