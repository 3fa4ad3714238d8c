/*
 * Grants every reward a special offer names, counts the grant and tells the listeners. The
 * constructor attaches the conditions, and the count made by ProceedInternal is what the
 * not-purchased condition reads the next time the offer is tried.
 */
#include "profile/Profile/Shop/BuySpecialOfferTask.h"

#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Shop/SpecialOfferNotPurchasedCondition.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"

using Sorvane::Profile::ProfileTaskConditionExtensions;

ShopSection::BuySpecialOfferTask::BuySpecialOfferTask(std::shared_ptr<ShopSection> section,
                                                      const std::string& offerId, std::string entrySurface)
    : AsyncProfileTask(std::move(section)),
      Offer(BalancyDataBinding::GetSpecialOffer(offerId)),
      EntrySurface(std::move(entrySurface)) {
    using Exists = Sorvane::Profile::ObjectExistsCondition<std::shared_ptr<const LiveContent::SpecialOffer>>;
    // Without an offer there is nothing to test for an earlier grant, so the second condition is
    // left out.
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<Exists>(Offer))) return;
    ProfileTaskConditionExtensions::AddCondition(*this,
                                                 std::make_shared<SpecialOfferNotPurchasedCondition>(Offer));
}

engine::Task<ShopSection::ItemList> ShopSection::BuySpecialOfferTask::ProceedInternal() {
    ItemList items;
    // A null reward is logged and skipped so the rest of the bundle is still granted: of three
    // rewards with the second null, items holds two.
    for (const auto& reward : Offer->Rewards()) {
        if (!reward) {
            engine::Debug::LogWarning("[ShopSection] Special offer " + Offer->Id + " names a missing reward");
            continue;
        }
        items.emplace_back(*reward);
    }
    Profile()->Inventory->Add(items, SourceSinkInfo("shop", Offer->Id));
    Section->CountGrant(Offer->Id);
    // Raised after the inventory and the count are updated, so a listener that looks the offer up
    // finds this grant included.
    OnSpecialOfferPurchased.Invoke(Offer);
    co_return items;
}
