/*
 * Shows a coin offer with its gem price and runs the caller's action once the player confirms.
 * Setup stores the offer data that the later steps read, OnAfterShow logs the showing, and
 * OnBeforeHide logs a cancel unless _confirmed was set. Without an offer the texts stay untouched
 * and nothing is logged.
 */
#include "screens/UI/Popups/CoinOfferConfirmPopup.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "profile/Sorvane/Utils/PrettyNumber.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"
#include "screens/UI/Screens/CoinOfferView.h"

namespace Screens {

using GameSettings::GameEventTracking;
using LiveContent::ResourceType;

void CoinOfferConfirmPopup::Awake() {
    KViewBaseView::Awake();
    if (_confirmButton)
        _confirmButton->onClick += engine::Delegate<>(this, &CoinOfferConfirmPopup::OnConfirmClicked);
}

engine::Task<> CoinOfferConfirmPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    // Read before detail is moved into the base call at the end.
    _data = ViewData::As<Data>(detail);
    if (_data && _data->Offer) {
        const LiveContent::CoinOffer& offer = *_data->Offer;
        if (_message)
            _message->setText("Buy this item for " + Sorvane::Utils::PrettyNumber::Format(offer.GemAmount) +
                              " gems?");
        if (_coinItem) _coinItem->Setup(LocalResourceItem(ResourceType::Coin, offer.CoinAmount), false);
        if (_unlockCost) _unlockCost->Setup(LocalResourceItem(ResourceType::Gem, offer.GemAmount), true);
    }
    co_await KViewBaseView::Setup(std::move(detail));
}

void CoinOfferConfirmPopup::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    // Reset for each showing, since a confirmation from an earlier one would otherwise suppress
    // the cancel event.
    _confirmed = false;
    LogExchange(&GameEventTracking::CoreloopHome::LogCoinExchangePopup);
}

void CoinOfferConfirmPopup::OnBeforeHide() {
    KViewBaseView::OnBeforeHide();
    if (!_confirmed) LogExchange(&GameEventTracking::CoreloopHome::LogCoinExchangeCancel);
}

// Takes the tracking function as a parameter, so that the events share one set of arguments:
// coins, gems, rate and the gems the player holds at that moment.
void CoinOfferConfirmPopup::LogExchange(void (*log)(int32_t, int32_t, float, int32_t,
                                                    QTX::QTXDictionary)) const {
    if (!_data || !_data->Offer) return;
    const LiveContent::CoinOffer& offer = *_data->Offer;
    log(offer.CoinAmount, offer.GemAmount, CoinOfferView::ExchangeRate(offer),
        ResourceItemExtensions::GetInventoryAmount(ResourceType::Gem), {});
}

void CoinOfferConfirmPopup::OnConfirmClicked() {
    // Set before Close, so that OnBeforeHide does not count this closing as a cancel.
    _confirmed = true;
    // The data may be replaced by the next showing once the popup closes.
    const std::shared_ptr<Data> data = _data;
    PopupCloser::Close();
    if (data && data->OnConfirm) data->OnConfirm();
}

}  // namespace Screens
