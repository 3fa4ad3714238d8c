#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Async/Task.h"
#include "profile/Config/CoinOffer.h"
#include "profile/Config/Dancer.h"
#include "profile/Config/ResourceType.h"
#include "profile/Config/Song.h"
#include "profile/Config/SpecialOffer.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/UI/Popups/CoinOfferConfirmPopup.h"
#include "screens/UI/Popups/ConfirmPopup.h"
#include "screens/UI/Popups/DancerUnlockConfirmPopup.h"
#include "screens/UI/Popups/GameResultPopup.h"
#include "screens/UI/Popups/InsufficientCurrencyPopup.h"
#include "screens/UI/Popups/NetworkPopup.h"
#include "screens/UI/Popups/RenamePopup.h"
#include "screens/UI/Popups/RewardsPopup.h"
#include "screens/UI/Popups/SongListPopup.h"
#include "screens/UI/Popups/SongUnlockPopup.h"
#include "screens/UI/Popups/UserProfilePopup.h"

namespace Screens {

// The one way to a popup: each operation shows its popup (view id = class name) on the "Popup" layer with
// the full transition, stacked over what is open or, unstacked, after hiding the current screen where the
// screen layer allows it. Nothing happens while the view root does not exist.
class ShowPopup final {
public:
    static void CoinOfferConfirm(std::shared_ptr<const LiveContent::CoinOffer> offer,
                                 std::function<void()> onConfirm);
    // Stacked.
    static void Confirm(std::shared_ptr<ConfirmPopup::Data> data);
    static void DancerUnlockConfirm(std::shared_ptr<const LiveContent::Dancer> dancer,
                                    std::function<void()> onConfirm);
    static void GameResult(std::shared_ptr<GameResultPopup::Data> data);
    static void InsufficientCurrency(LiveContent::ResourceType type);
    static void Network(std::function<engine::Task<bool>()> onRetry);
    // Stacked.
    static void Rename(std::shared_ptr<RenamePopup::Data> data);
    static void Rewards(std::shared_ptr<RewardsPopup::Data> data);
    static void Rewards(std::vector<LocalResourceItem> rewards);
    static void SongList(std::function<void()> onSelectionChanged);
    static void SongUnlock(std::shared_ptr<const LiveContent::Song> song, std::function<void()> onUnlock);
    // The popup's data is the offer record itself.
    static void StarterPackOffer(std::shared_ptr<const LiveContent::SpecialOffer> offer);
    // Stacked.
    static void UserProfile(std::shared_ptr<UserProfilePopup::Data> data);
};

}  // namespace Screens
