/*
 * Runs one claim of a free offer, from the checks through an optional video to the grant, the
 * badge and the tracking event. The constructor fetches the offer and its state and decides
 * whether a video is needed. ProceedInternal repeats the checks that can go stale, since other
 * claims share the same FreeOfferState and may finish while this one waits. The state is marked
 * only after the item has been added.
 */
#include "profile/Profile/Shop/ClaimFreeOfferTask.h"

#include <stdexcept>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Shop/FreeOfferAvailableCondition.h"
#include "profile/Profile/Shop/RewardedVideoAds.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionNotSatisfiedException.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

using LiveContent::ResourceType;
using Sorvane::Profile::ProfileTaskConditionExtensions;

namespace {

// The last AdsCount claims of a cycle need the video.
bool NeedsVideo(const LiveContent::FreeOffer& offer, const FreeOfferState& state) {
    // With MaxCount 5 and AdsCount 2 the limit is 3: claims made at counts 0, 1 and 2 are instant,
    // those at 3 and 4 need the video. An AdsCount equal to MaxCount makes the limit 0, so each
    // claim needs one. The subtraction is done in 64 bits so it cannot overflow.
    return int64_t{state.ClaimCount} >= int64_t{offer.MaxCount} - offer.AdsCount;
}

}  // namespace

ShopSection::ClaimFreeOfferTask::ClaimFreeOfferTask(std::shared_ptr<ShopSection> section,
                                                    const std::string& offerId)
    : AsyncProfileTask(std::move(section)), Offer(BalancyDataBinding::GetFreeOffer(offerId)) {
    using OfferExists =
        Sorvane::Profile::ObjectExistsCondition<std::shared_ptr<const LiveContent::FreeOffer>>;
    using StateExists = Sorvane::Profile::ObjectExistsCondition<std::shared_ptr<FreeOfferState>>;
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<OfferExists>(Offer))) return;
    // The look-up may start a new cycle.
    State = Section->TryGetFreeOfferState(Offer->Id);
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<StateExists>(State))) return;
    ProfileTaskConditionExtensions::AddCondition(*this,
                                                 std::make_shared<FreeOfferAvailableCondition>(Offer, State));
    // Gives callers an answer before the task runs. ProceedInternal may still turn it from false
    // to true, but does not turn it back.
    NeedAds = NeedsVideo(*Offer, *State);
}

engine::Task<std::optional<ShopSection::ItemList>> ShopSection::ClaimFreeOfferTask::ProceedInternal() {
    const auto model = Offer->Item();
    if (!model) throw std::invalid_argument("[ShopSection] Free offer " + Offer->Id + " names no item");
    // A claim of this offer that ended after this task was built may have used up the instant ones.
    NeedAds = NeedAds || NeedsVideo(*Offer, *State);
    const auto inventory = Profile()->Inventory;
    const int32_t coinsBefore = inventory->GetCurrency(ResourceType::Coin);
    const int32_t gemsBefore = inventory->GetCurrency(ResourceType::Gem);
    const std::string method = NeedAds ? "ad" : "instant";
    std::string adSource;
    if (NeedAds) {
        // This copy lives in the coroutine frame, so the reference passed to ShowRewardedVideo
        // stays valid for the whole wait.
        const std::string offerId = Offer->Id;
        if (!co_await RewardedVideoAds::ShowRewardedVideo("shop", offerId)) co_return std::nullopt;
        // Read right after the wait, because the next show clears the stored network.
        adSource = RewardedVideoAds::GetLastRewardedVideoAdNetwork().value_or("unknown");
        // Another claim of this offer may have taken the last one while the video played.
        if (!FreeOfferAvailableCondition(Offer, State).Satisfied())
            throw Sorvane::Profile::ProfileTaskConditionNotSatisfiedException();
    }

    const LocalResourceItem item(*model);
    inventory->Add(item, SourceSinkInfo("shop", Offer->Id));
    const int32_t coinsAfter = inventory->GetCurrency(ResourceType::Coin);
    const int32_t gemsAfter = inventory->GetCurrency(ResourceType::Gem);
    const int32_t now = Profile()->GetCurrentTime();
    State->MarkClaimed(now);
    // MarkClaimed has already raised the count, so the badge shows what is left: the third claim
    // out of 5 sets it to 2.
    Keltonar::Vantrel::BadgeNotification::Set("shop/free_offer/" + Offer->Id,
                                              Offer->MaxCount - State->ClaimCount);

    // This look-up may itself start a new cycle. The claim count is then 0 and the event reports
    // the offer as available again, while the day streak survives because Reset leaves it alone.
    const auto current = Section->TryGetFreeOfferState(Offer->Id);
    const int32_t claims = current->ClaimCount;
    const int32_t streak = current->GetCurrentDayStreak(now);
    GameSettings::GameEventTracking::CoreloopHome::LogDailyRewardClaim(
        item.Type == ResourceType::Coin ? "coin" : "gem", method, adSource, item.Amount, coinsBefore,
        coinsAfter, gemsBefore, gemsAfter, Profile()->Progression->Level(),
        claims < Offer->MaxCount ? "available" : "not_available", streak);
    co_return ItemList{item};
}
