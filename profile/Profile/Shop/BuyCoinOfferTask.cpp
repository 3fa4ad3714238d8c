/*
 * Trades gems for coins through one coin offer. The constructor looks the offer up and attaches
 * the conditions; ProceedInternal then checks the amounts, spends the gems, adds the coins, logs
 * the exchange and counts the grant in the section. The coins come back as the list of granted
 * items.
 */
#include "profile/Profile/Shop/BuyCoinOfferTask.h"

#include <stdexcept>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Inventory/CurrencyAmountCondition.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"

using LiveContent::ResourceType;
using Sorvane::Profile::ProfileTaskConditionExtensions;

ShopSection::BuyCoinOfferTask::BuyCoinOfferTask(std::shared_ptr<ShopSection> section,
                                                const std::string& offerId)
    : ProfileTask(std::move(section)), Offer(BalancyDataBinding::GetCoinOffer(offerId)) {
    using Exists = Sorvane::Profile::ObjectExistsCondition<std::shared_ptr<const LiveContent::CoinOffer>>;
    // The early return keeps the gem condition below, which reads Offer->GemAmount, from being
    // built on a null offer.
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<Exists>(Offer))) return;
    ProfileTaskConditionExtensions::AddCondition(
        *this,
        std::make_shared<CurrencyAmountCondition>(LocalResourceItem(ResourceType::Gem, Offer->GemAmount)));
}

ShopSection::ItemList ShopSection::BuyCoinOfferTask::ProceedInternal() {
    // Checked before the gems are spent, so a broken offer cannot take them and then fail.
    if (Offer->CoinAmount < 0 || Offer->GemAmount < 0)
        throw std::invalid_argument("[ShopSection] Coin offer " + Offer->Id + " has a negative amount");
    const SourceSinkInfo info("shop", Offer->Id);
    auto& inventory = *Profile()->Inventory;
    // Spending comes first: if it throws, neither the coins nor the grant count are touched.
    inventory.Spend(LocalResourceItem(ResourceType::Gem, Offer->GemAmount), info);
    const LocalResourceItem coins(ResourceType::Coin, Offer->CoinAmount);
    inventory.Add(coins, info);
    // Coins per gem, used for the event only: 500 coins for 20 gems give 25. An offer that costs 0
    // gems logs 0 instead of dividing by zero.
    const float rate = Offer->GemAmount > 0
                           ? static_cast<float>(Offer->CoinAmount) / static_cast<float>(Offer->GemAmount)
                           : 0.0f;
    GameSettings::GameEventTracking::CoreloopHome::LogCoinExchangeSuccess(Offer->CoinAmount, Offer->GemAmount,
                                                                          rate);
    Section->CountGrant(Offer->Id);
    return {coins};
}
