/*
 * Shows one free offer as available, available with ads or not available, and claims it on a
 * click. Refresh derives the whole display from the profile and runs on enable, after Setup, when
 * the countdown reaches zero and after a claim.
 */
#include "screens/UI/Screens/FreeOfferView.h"

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Shop/ClaimFreeOfferTask.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"
#include "profile/Sorvane/Utils/PrettyNumber.h"
#include "profile/Sorvane/Utils/TimeUtils.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

using Sorvane::Profile::ProfileTaskConditionExtensions;

void FreeOfferView::Awake() {
    if (_button) _button->onClick += engine::Delegate<>(this, &FreeOfferView::OnClick);
    if (_remainingTime) _remainingTime->OnZero += engine::Delegate<>(this, &FreeOfferView::Refresh);
}

void FreeOfferView::OnEnable() {
    // An offer given through Setup wins over the fixed id, which is looked up only while there is
    // none.
    if (Offer) {
        Refresh();
        return;
    }
    if (_fixedOfferId.empty()) return;
    if (auto offer = BalancyDataBinding::GetFreeOffer(_fixedOfferId)) Setup(std::move(offer));
}

void FreeOfferView::Setup(std::shared_ptr<const LiveContent::FreeOffer> offer) {
    Offer = std::move(offer);
    if (!Offer) return;
    const auto item = Offer->Item();
    if (_amount) _amount->setText(Sorvane::Utils::PrettyNumber::Format(item ? item->Amount : 0));
    Refresh();
}

void FreeOfferView::Refresh() {
    Profile* profile = PlayerProfile::Get();
    if (!profile || !Offer) return;
    const auto state = profile->Shop->TryGetFreeOfferState(Offer->Id);
    if (_badge) _badge->SetPathPrefix("shop/free_offer/" + Offer->Id);
    // The task is only inspected here; nothing is claimed until OnButtonClick awaits Proceed.
    const auto task = profile->Shop->ClaimFreeOffer(Offer->Id);
    const char* shown = !ProfileTaskConditionExtensions::CanProceed(*task) ? NotAvailableState
                        : task->NeedAds                                    ? AvailableWithAdsState
                                                                           : AvailableState;
    if (_visualState) _visualState->SetState(shown);
    if (!_remainingTime || !state) return;
    // The hours are widened to 64 bits before multiplying; 24 hours give a cycle of 86400 seconds.
    const int32_t remaining = Sorvane::Utils::TimeUtils::GetRemainingSecondsToNextCycle(
        profile->GetCurrentTime(), state->LastResetTime, int64_t{Offer->ResetAfterHours} * 3600);
    if (remaining > 0) {
        _remainingTime->StartCountingDown(remaining);
        return;
    }
    _remainingTime->SetFixedValue(0);
}

void FreeOfferView::OnClick() {
    OnButtonClick().Forget();
}

engine::Task<void> FreeOfferView::OnButtonClick() {
    Profile* profile = PlayerProfile::Get();
    if (!profile || !Offer) co_return;
    const auto task = profile->Shop->ClaimFreeOffer(Offer->Id);
    // Checked again with a new task, because the state on screen dates from the last Refresh.
    if (!ProfileTaskConditionExtensions::CanProceed(*task)) co_return;
    const engine::Ref<FreeOfferView> self(this);
    const auto rewards = co_await task->Proceed();
    if (!rewards) {
        Keltonar::Vantrel::ToastNotification::Show("Failed to claim free offer", 1.0f);
        co_return;
    }
    ShowPopup::Rewards(*rewards);
    // The view may be gone once the claim returns. The rewards popup does not depend on it, but
    // refreshing does.
    if (self) self->Refresh();
}

}  // namespace Screens
