#include "profile/Profile/CareerPass/BuyCareerPassPremiumTask.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Shop/BuySpecialOfferTask.h"
#include "profile/Resources/LocalResourceItem.h"

CareerPassSection::BuyCareerPassPremiumTask::BuyCareerPassPremiumTask(
    std::shared_ptr<CareerPassSection> section, std::string passId)
    : AsyncProfileTask(std::move(section)), PassId(std::move(passId)) {}

engine::Task<CareerPassSection::BuyCareerPassPremiumTask::Result>
CareerPassSection::BuyCareerPassPremiumTask::ProceedInternal() {
    const auto pass = BalancyDataBinding::GetCareerPass(PassId);
    if (!pass) co_return Result::NoConfig;
    if (Section->GetOrCreateState(PassId)->PremiumBought) co_return Result::AlreadyBought;

    const auto offer = pass->Offer();
    // An offer that is missing fails the shop task's conditions, and with them this task.
    const auto purchase = Profile()->Shop->BuySpecialOffer(offer ? offer->Id : std::string(), "level_pass");
    const ItemList granted = co_await purchase->Proceed();
    if (granted.empty()) co_return Result::FailedToPurchase;
    // Does nothing when the offer's own rewards have unlocked the track already.
    Section->UnlockPremium(PassId);
    co_return Result::Success;
}
