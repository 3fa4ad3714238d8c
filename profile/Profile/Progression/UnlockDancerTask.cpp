/*
 * Turns a dancer's price into ownership in two stages. The constructor looks the dancer up and
 * stacks the conditions, and ProceedInternal spends the price, adds the entry, saves, logs and
 * then announces the unlock. Both stages work from the same Dancer pointer, so the conditions and
 * the payment concern one config object.
 */
#include "profile/Profile/Progression/UnlockDancerTask.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/DancerLockedCondition.h"
#include "profile/Profile/Progression/PriceConditions.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"

using Sorvane::Profile::ProfileTaskConditionExtensions;

ProgressionSection::UnlockDancerTask::UnlockDancerTask(std::shared_ptr<ProgressionSection> section,
                                                       const std::string& dancerId)
    : ProfileTask(std::move(section)), Dancer(BalancyDataBinding::GetDancer(dancerId)) {
    using Exists = Sorvane::Profile::ObjectExistsCondition<std::shared_ptr<const LiveContent::Dancer>>;
    // The order matters: a failed existence check returns before the price line below dereferences
    // Dancer.
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<Exists>(Dancer))) return;
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<DancerLockedCondition>(Dancer)))
        return;
    PriceConditions::AddTo(*this, PriceConditions::ToItems(Dancer->UnlockCost()));
}

std::shared_ptr<UnlockedDancer> ProgressionSection::UnlockDancerTask::ProceedInternal() {
    const auto cost = Dancer->UnlockCost();
    const auto items = PriceConditions::ToItems(cost);
    Profile()->Inventory->Spend(items, SourceSinkInfo("dancer_unlock", Dancer->Id));

    // Only the first price item reaches the tracking event, though Spend receives them all. A
    // first item of 300 coins is logged as "coin", "buy_coin" and 300.
    const bool coin = !items.empty() && items.front().Type == LiveContent::ResourceType::Coin;
    const std::string currency = coin ? "coin" : "gem";
    const std::string location = items.empty() || coin ? "buy_coin" : "buy_gem";
    const int32_t price = items.empty() ? 0 : items.front().Amount;

    auto entry = std::make_shared<UnlockedDancer>(Dancer->Id, false);
    Section->UnlockedDancers().Add(entry);
    // Saving after both the spend and the new entry puts payment and ownership into the same save.
    Section->SaveProfile();
    GameSettings::GameEventTracking::CoreloopHome::LogDancerUnlockSuccess(Dancer->Id, location, price,
                                                                          currency);
    // Raised last, so listeners already find the dancer in the unlocked list.
    TriggerDancerUnlocked(Dancer->Id);
    return entry;
}
