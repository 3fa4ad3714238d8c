/*
 * Fills the card of one coin offer and handles its tap. Setup keeps the offer that OnButtonClick
 * reads later; the click creates a purchase task and lets the task's conditions decide between the
 * confirm popup and the gem shop.
 */
#include "screens/UI/Screens/CoinOfferView.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Profile/Inventory/CurrencyAmountCondition.h"
#include "profile/Profile/Shop/BuyCoinOfferTask.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"
#include "profile/Sorvane/Utils/PrettyNumber.h"
#include "screens/UI/Common/OfferBonusBadge.h"
#include "screens/UI/Common/OfferIcon.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/ShopPage.h"

namespace Screens {

using LiveContent::ResourceType;
using Sorvane::Profile::ProfileTaskConditionExtensions;

// 1000 coins for 50 gems give 20, and the casts keep fractions, so 50 coins for 100 gems give 0.5.
float CoinOfferView::ExchangeRate(const LiveContent::CoinOffer& offer) {
    return offer.GemAmount <= 0 ? 0.0f
                                : static_cast<float>(offer.CoinAmount) / static_cast<float>(offer.GemAmount);
}

void CoinOfferView::Awake() {
    if (_button) _button->onClick += engine::Delegate<>(this, &CoinOfferView::OnButtonClick);
}

// A null offer is stored too: the card keeps its old look, but a tap then does nothing.
void CoinOfferView::Setup(std::shared_ptr<const LiveContent::CoinOffer> offer) {
    Offer = std::move(offer);
    if (!Offer) return;
    if (_title) _title->setText(Offer->Title);
    OfferIcon::Load(Offer->Icon, _iconRequest, _icon.get());
    if (_coinAmount) _coinAmount->setText(Sorvane::Utils::PrettyNumber::Format(Offer->CoinAmount));
    OfferBonusBadge::Show(_bonusAmount.get(), Offer->BonusAmount);
    if (_cost) _cost->Setup(LocalResourceItem(ResourceType::Gem, Offer->GemAmount), true);
}

void CoinOfferView::OnButtonClick() {
    Profile* profile = PlayerProfile::Get();
    if (!profile || !Offer) return;
    const auto task = profile->Shop->BuyCoinOffer(Offer->Id);
    if (ProfileTaskConditionExtensions::CanProceed(*task)) {
        // The lambda holds the task by value, so it outlives this method. Nothing is bought until
        // the player confirms and Proceed runs.
        ShowPopup::CoinOfferConfirm(task->Offer, [task] { ShowPopup::Rewards(task->Proceed()); });
        return;
    }
    const auto gems = ProfileTaskConditionExtensions::GetCondition<CurrencyAmountCondition>(*task);
    // Only a gem shortfall leads to the shop; a task blocked for another reason ends here.
    if (!gems || gems->Satisfied()) return;
    const LiveContent::CoinOffer& offer = *task->Offer;
    GameSettings::GameEventTracking::CoreloopHome::LogCoinExchangeFail(
        offer.CoinAmount, offer.GemAmount, ExchangeRate(offer),
        ResourceItemExtensions::GetInventoryAmount(ResourceType::Gem));
    // Set before the shop opens, so the page can already read it then.
    ShopPage::EntrySurface = "coin_offer";
    ShopPage::ShowShop(ResourceType::Gem);
}

}  // namespace Screens
