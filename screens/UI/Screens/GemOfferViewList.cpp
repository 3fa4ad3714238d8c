/*
 * Prepares the list, then spawns an item per gem offer and hands it that offer.
 */
#include "screens/UI/Screens/GemOfferViewList.h"

#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

void GemOfferViewList::Start() {
    Setup();
    for (const auto& offer : BalancyDataBinding::GemOffers()) {
        if (GemOfferView* view = SpawnItem()) view->Setup(offer);
    }
}

}  // namespace Screens
