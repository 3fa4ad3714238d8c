/*
 * Holds the popup view ids as string constants in a header without includes, so a popup can be
 * named without pulling in its class.
 */
#pragma once

namespace Screens {

// The view id of every popup of the "Popup" layer: its class name.
class PopupIds final {
public:
    // Popup classes such as RenamePopup and NetworkPopup declare a ViewId of their own with the
    // same text; the two literals are separate, so a change to one must be made to the other.
    static constexpr const char* CoinOfferConfirmPopup = "CoinOfferConfirmPopup";
    static constexpr const char* ConfirmPopup = "ConfirmPopup";
    static constexpr const char* DancerUnlockConfirmPopup = "DancerUnlockConfirmPopup";
    static constexpr const char* GameResultPopup = "GameResultPopup";
    static constexpr const char* InsufficientCurrencyPopup = "InsufficientCurrencyPopup";
    static constexpr const char* NetworkPopup = "NetworkPopup";
    static constexpr const char* RenamePopup = "RenamePopup";
    static constexpr const char* RewardsPopup = "RewardsPopup";
    static constexpr const char* SongListPopup = "SongListPopup";
    static constexpr const char* SongUnlockPopup = "SongUnlockPopup";
    static constexpr const char* StarterPackOfferPopup = "StarterPackOfferPopup";
    static constexpr const char* UserProfilePopup = "UserProfilePopup";
};

}  // namespace Screens
