/*
 * Matches each scene row to its offer when the list is enabled, hiding rows whose offer is missing
 * or bought and filling the rest. The active flag set there is the only record of the outcome.
 */
#include "screens/UI/Screens/SpecialOfferViewList.h"

#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "screens/UI/Common/PlayerProfile.h"

namespace Screens {

void SpecialOfferViewList::OnEnable() {
    Profile* profile = PlayerProfile::Get();
    for (const Item& item : _items) {
        if (!item.View) continue;
        const auto offer = BalancyDataBinding::GetSpecialOffer(item.OfferId);
        if (!offer) {
            engine::Debug::LogError("Special offer " + item.OfferId + " not found");
            item.View->gameObject()->SetActive(false);
            continue;
        }
        if (profile && profile->Shop->HasPurchasedSpecialOffer(item.OfferId)) {
            item.View->gameObject()->SetActive(false);
            continue;
        }
        item.View->gameObject()->SetActive(true);
        item.View->Setup(offer);
    }
}

// Reads the flags OnEnable left, so it has to run after it to give the current rows; they are
// appended in scene order.
void SpecialOfferViewList::GetAppearables(
    std::vector<Keltonar::Vantrel::AppearableList::IAppearable*>& list) {
    for (const Item& item : _items) {
        if (item.View && item.View->gameObject()->activeSelf()) list.push_back(item.View.get());
    }
}

}  // namespace Screens
