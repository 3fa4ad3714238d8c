/*
 * Grants the gems of one gem offer and counts the grant in the shop section. The constructor looks
 * the offer up and adds the condition that it exists, which ProceedInternal relies on when it
 * reads Offer without a null check.
 */
#include "profile/Profile/Shop/BuyGemOfferTask.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"

ShopSection::BuyGemOfferTask::BuyGemOfferTask(std::shared_ptr<ShopSection> section,
                                              const std::string& offerId)
    : AsyncProfileTask(std::move(section)), Offer(BalancyDataBinding::GetGemOffer(offerId)) {
    using Exists = Sorvane::Profile::ObjectExistsCondition<std::shared_ptr<const LiveContent::GemOffer>>;
    Sorvane::Profile::ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<Exists>(Offer));
}

// Nothing is awaited: co_return alone makes this a coroutine, so the grant and its count run
// without a suspension between them.
engine::Task<ShopSection::ItemList> ShopSection::BuyGemOfferTask::ProceedInternal() {
    const LocalResourceItem gems(LiveContent::ResourceType::Gem, Offer->GemAmount);
    Profile()->Inventory->Add(gems, SourceSinkInfo("shop", Offer->Id));
    Section->CountGrant(Offer->Id);
    co_return ItemList{gems};
}
