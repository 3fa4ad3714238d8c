/*
 * Owns the saved states of the shop's offers and builds the tasks that buy or claim them. Look-ups
 * go through id views laid over the two state lists; the views are made on demand and dropped when
 * new data is loaded. The tasks call back into the section, through CountGrant for bought offers
 * and TryGetFreeOfferState for free ones.
 */
#include "profile/Profile/Shop/ShopSection.h"

#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Shop/BuyCoinOfferTask.h"
#include "profile/Profile/Shop/BuyGemOfferTask.h"
#include "profile/Profile/Shop/BuySpecialOfferTask.h"
#include "profile/Profile/Shop/ClaimFreeOfferTask.h"
#include "profile/Sorvane/Utils/ListExtensions.h"
#include "profile/Sorvane/Utils/TimeUtils.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

using Sorvane::Utils::ListExtensions;

void ShopSection::Initialize() {
    OfferStates();
    FreeOfferStates();
}

std::shared_ptr<OfferState> ShopSection::TryGetOfferState(const std::string& id) {
    return OfferStates().TryGet(id);
}

// An offer without a state was never counted, so it reads as not purchased.
bool ShopSection::HasPurchasedSpecialOffer(const std::string& id) {
    const auto state = TryGetOfferState(id);
    return state && state->BuyCount > 0;
}

std::shared_ptr<FreeOfferState> ShopSection::TryGetFreeOfferState(const std::string& id) {
    const auto offer = BalancyDataBinding::GetFreeOffer(id);
    if (!offer) {
        engine::Debug::LogError("[ShopSection] No free offer has the id " + id);
        return nullptr;
    }
    auto state = FreeOfferStates().TryGet(id);
    if (!state) {
        state = std::make_shared<FreeOfferState>(id);
        FreeOfferStates().Add(state);
    }
    // A section without a profile has no clock, so the time is taken as 0.
    const int32_t now = Profile() ? Profile()->GetCurrentTime() : 0;
    // The cycle length is worked out in 64 bits: 24 hours give 86400 seconds, and a 32-bit product
    // would overflow from 596524 hours on.
    if (Sorvane::Utils::TimeUtils::IsNewCycle(now, state->LastResetTime,
                                              int64_t{offer->ResetAfterHours} * 3600))
        state->Reset(now);
    // Set after the possible reset, so the badge belongs to the current cycle: with MaxCount 5 and
    // 2 claims it shows 3, and after a reset 5.
    Keltonar::Vantrel::BadgeNotification::Set("shop/free_offer/" + id, offer->MaxCount - state->ClaimCount);
    return state;
}

// Asking is not read-only: the look-up can add a state, start a new cycle and refresh the badge.
bool ShopSection::IsFreeOfferAvailable(const std::string& id) {
    const auto state = TryGetFreeOfferState(id);
    // A non-null state means the look-up found the offer, which is why GetFreeOffer is read here
    // without a null check.
    return state && state->ClaimCount < BalancyDataBinding::GetFreeOffer(id)->MaxCount;
}

// As with the other three factories below, this only builds the task and its conditions; the
// exchange itself happens in the task's ProceedInternal.
std::shared_ptr<ShopSection::BuyCoinOfferTask> ShopSection::BuyCoinOffer(const std::string& offerId) {
    return std::make_shared<BuyCoinOfferTask>(Self(), offerId);
}

std::shared_ptr<ShopSection::BuyGemOfferTask> ShopSection::BuyGemOffer(const std::string& offerId) {
    return std::make_shared<BuyGemOfferTask>(Self(), offerId);
}

std::shared_ptr<ShopSection::BuySpecialOfferTask> ShopSection::BuySpecialOffer(
    const std::string& offerId, const std::string& entrySurface) {
    return std::make_shared<BuySpecialOfferTask>(Self(), offerId, entrySurface);
}

std::shared_ptr<ShopSection::ClaimFreeOfferTask> ShopSection::ClaimFreeOffer(const std::string& offerId) {
    return std::make_shared<ClaimFreeOfferTask>(Self(), offerId);
}

void ShopSection::FromJson(const engine::JsonReader& reader) {
    reader.Read("is_paid_user", IsPaidUser);
    reader.Read("total_iap_dollars", TotalIapDollars);
    ListExtensions::ReadSkippingNulls(reader, "offer_states", _offerStates);
    ListExtensions::ReadSkippingNulls(reader, "free_offer_states", _freeOfferStates);
    // Drops the views made over the earlier contents, so that the next look-up builds new ones
    // from the loaded lists.
    _offerStatesView.reset();
    _freeOfferStatesView.reset();
}

void ShopSection::ToJson(engine::JsonWriter& writer) const {
    writer.Write("is_paid_user", IsPaidUser);
    writer.Write("total_iap_dollars", TotalIapDollars);
    writer.Write("offer_states", _offerStates);
    writer.Write("free_offer_states", _freeOfferStates);
}

// The section must already be owned by a shared_ptr, since shared_from_this has no owner to share
// otherwise. It therefore cannot be called from the constructor.
std::shared_ptr<ShopSection> ShopSection::Self() {
    return std::static_pointer_cast<ShopSection>(shared_from_this());
}

// Building on first use lets look-ups work before Initialize has run and again after FromJson has
// dropped the view.
Sorvane::Profile::ProfileListWrapper<OfferState>& ShopSection::OfferStates() {
    if (!_offerStatesView)
        _offerStatesView = std::make_unique<Sorvane::Profile::ProfileListWrapper<OfferState>>(_offerStates);
    return *_offerStatesView;
}

Sorvane::Profile::ProfileListWrapper<FreeOfferState>& ShopSection::FreeOfferStates() {
    if (!_freeOfferStatesView)
        _freeOfferStatesView =
            std::make_unique<Sorvane::Profile::ProfileListWrapper<FreeOfferState>>(_freeOfferStates);
    return *_freeOfferStatesView;
}

// The first grant of an offer adds its state and takes the count from 0 to 1; later grants find
// that state and raise it.
void ShopSection::CountGrant(const std::string& offerId) {
    auto state = OfferStates().TryGet(offerId);
    if (!state) {
        state = std::make_shared<OfferState>(offerId);
        OfferStates().Add(state);
    }
    state->IncrementBuyCount();
}
