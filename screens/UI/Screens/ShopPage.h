#pragma once

#include <string>

#include "profile/Config/ResourceType.h"
#include "view_framework/EventBus/KEventArgs.h"

namespace Screens {

// The home screen's shop page: coin, gem, free and special offers.
class ShopPage {
public:
    // Asks the home screen to open the shop at the coin (Coin) or gem (Gem) offers; other types select no
    // list. Travels on the UI event bus under its short type name, "ShowShopEvent".
    class ShowShopEvent : public Keltonar::Vantrel::KEventArgs {
    public:
        ShowShopEvent() = default;
        explicit ShowShopEvent(LiveContent::ResourceType type) : Type(type) {}

        LiveContent::ResourceType Type = LiveContent::ResourceType::None;
    };

    // Where the current shop visit came from, sent with the shop-view event.
    static inline std::string EntrySurface = "home";
    // The offer list to scroll to when the page is next shown; None after each showing.
    static inline LiveContent::ResourceType ResourceToShow = LiveContent::ResourceType::None;

    // Dispatches the event on the UI bus.
    static void ShowShop(LiveContent::ResourceType type);
};

}  // namespace Screens
