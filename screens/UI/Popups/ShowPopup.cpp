/*
 * Wraps the arguments of each operation in the data object its popup expects and hands that, with
 * the popup's id, to one helper that fixes the transition. The payload carries its type only at
 * run time, so what is passed here must match what the popup's Setup casts to:
 * RewardsPopup::Setup, for example, asks for RewardsPopup::Data. Confirm, Rename and UserProfile
 * are stacked, the others are not.
 */
#include "screens/UI/Popups/ShowPopup.h"

#include <utility>

#include "screens/UI/Popups/PopupIds.h"
#include "view_framework/UI/KView/KView.h"

namespace Screens {

namespace {

// Takes the payload by value and moves it on, so callers can give up their own reference. Changing
// the filter here changes the transition of every operation in this class.
void Show(const char* popupId, engine::Payload data, bool stack) {
    Keltonar::Vantrel::KView::ShowPopup(popupId, std::move(data), stack, Keltonar::Vantrel::AnimFilter::Full);
}

}  // namespace

void ShowPopup::CoinOfferConfirm(std::shared_ptr<const LiveContent::CoinOffer> offer,
                                 std::function<void()> onConfirm) {
    Show(PopupIds::CoinOfferConfirmPopup,
         std::make_shared<CoinOfferConfirmPopup::Data>(
             CoinOfferConfirmPopup::Data{std::move(offer), std::move(onConfirm)}),
         false);
}

// The caller builds the data itself and may keep its own reference to it while the popup is open.
void ShowPopup::Confirm(std::shared_ptr<ConfirmPopup::Data> data) {
    Show(PopupIds::ConfirmPopup, std::move(data), true);
}

void ShowPopup::DancerUnlockConfirm(std::shared_ptr<const LiveContent::Dancer> dancer,
                                    std::function<void()> onConfirm) {
    Show(PopupIds::DancerUnlockConfirmPopup,
         std::make_shared<DancerUnlockConfirmPopup::Data>(
             DancerUnlockConfirmPopup::Data{std::move(dancer), std::move(onConfirm)}),
         false);
}

void ShowPopup::GameResult(std::shared_ptr<GameResultPopup::Data> data) {
    Show(PopupIds::GameResultPopup, std::move(data), false);
}

void ShowPopup::InsufficientCurrency(LiveContent::ResourceType type) {
    Show(PopupIds::InsufficientCurrencyPopup,
         std::make_shared<InsufficientCurrencyPopup::Data>(InsufficientCurrencyPopup::Data{type}), false);
}

void ShowPopup::Network(std::function<engine::Task<bool>()> onRetry) {
    Show(PopupIds::NetworkPopup, std::make_shared<NetworkPopup::Data>(NetworkPopup::Data{std::move(onRetry)}),
         false);
}

void ShowPopup::Rename(std::shared_ptr<RenamePopup::Data> data) {
    Show(PopupIds::RenamePopup, std::move(data), true);
}

void ShowPopup::Rewards(std::shared_ptr<RewardsPopup::Data> data) {
    Show(PopupIds::RewardsPopup, std::move(data), false);
}

// Convenience form: wraps the list and calls the overload above. The argument is then a
// shared_ptr, so the call cannot come back to this overload.
void ShowPopup::Rewards(std::vector<LocalResourceItem> rewards) {
    Rewards(std::make_shared<RewardsPopup::Data>(RewardsPopup::Data{std::move(rewards)}));
}

// The callback ends up in SongListPopup::Data and is run by FinishChoice just before the popup
// closes.
void ShowPopup::SongList(std::function<void()> onSelectionChanged) {
    Show(PopupIds::SongListPopup,
         std::make_shared<SongListPopup::Data>(SongListPopup::Data{std::move(onSelectionChanged)}), false);
}

// onUnlock runs only after a purchase went through; closing the popup without buying never calls
// it.
void ShowPopup::SongUnlock(std::shared_ptr<const LiveContent::Song> song, std::function<void()> onUnlock) {
    Show(PopupIds::SongUnlockPopup,
         std::make_shared<SongUnlockPopup::Data>(SongUnlockPopup::Data{std::move(song), std::move(onUnlock)}),
         false);
}

// The cast shares ownership of the same record and copies nothing. StarterPackOfferPopup::Setup
// stores it behind a pointer to const again.
void ShowPopup::StarterPackOffer(std::shared_ptr<const LiveContent::SpecialOffer> offer) {
    // A payload holds objects it may hand out as themselves; the popup only reads the record.
    Show(PopupIds::StarterPackOfferPopup,
         std::const_pointer_cast<LiveContent::SpecialOffer>(std::move(offer)), false);
}

void ShowPopup::UserProfile(std::shared_ptr<UserProfilePopup::Data> data) {
    Show(PopupIds::UserProfilePopup, std::move(data), true);
}

}  // namespace Screens
