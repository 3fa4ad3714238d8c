#pragma once

#include <string>

#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollRect.h"
#include "profile/Config/ResourceType.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/UI/Screens/CoinOfferViewList.h"
#include "screens/UI/Screens/FreeOfferView.h"
#include "screens/UI/Screens/GemOfferViewList.h"
#include "screens/UI/Tutorial/TutorialStep.h"
#include "view_framework/EventBus/KEventArgs.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The home screen's shop page: free, coin, gem and special offers in one scroll list. It remembers where
// each visit came from and can be asked, over the UI bus, to scroll to the coin or gem offers.
class ShopPage : public Keltonar::Vantrel::KViewBaseView {
public:
    // Asks the home screen to open the shop at the coin (Coin) or gem (Gem) offers; other types select no
    // list. Travels on the UI event bus under its short type name, "ShowShopEvent".
    class ShowShopEvent : public Keltonar::Vantrel::KEventArgs {
    public:
        ShowShopEvent() = default;
        explicit ShowShopEvent(LiveContent::ResourceType type) : Type(type) {}

        LiveContent::ResourceType Type = LiveContent::ResourceType::None;
    };

    // What the free-offer tutorials point at.
    struct TutorialElements {
        engine::Ref<FreeOfferView> FreeCoinOfferView;
        engine::Ref<FreeOfferView> FreeGemOfferView;
        engine::Ref<engine::RectTransform> FreeCoinOfferRect;
        engine::Ref<engine::RectTransform> FreeCoinOfferButton;
        engine::Ref<engine::RectTransform> FreeGemOfferRect;
        engine::Ref<engine::RectTransform> FreeGemOfferButton;
    };

    static constexpr float ScrollSeconds = 0.5f;

    // Where the current shop visit came from, sent with the shop-view event.
    static inline std::string EntrySurface = "home";
    // The offer list to scroll to when the page is next shown; None after each showing.
    static inline LiveContent::ResourceType ResourceToShow = LiveContent::ResourceType::None;

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<CoinOfferViewList> _coinOfferViewList;
    engine::Ref<GemOfferViewList> _gemOfferViewList;
    TutorialElements _tutorialElements;

    // Dispatches the event on the UI bus.
    static void ShowShop(LiveContent::ResourceType type);

    void OnShowShop(Keltonar::Vantrel::KEventArgs& args);
    void OnAfterShow() override;
    // The free coin, then the free gem offer's first-visit tutorial, each while its offer has a claim left.
    engine::Task<void> CheckPlayTutorials();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The list of that currency's offers; none for another type.
    engine::RectTransform* ListOf(LiveContent::ResourceType type) const;
    void ScrollTo(LiveContent::ResourceType type, float seconds);
    engine::Task<void> PlayFreeOfferTutorial(TutorialTopic topic, engine::Ref<FreeOfferView> view,
                                             LiveContent::ResourceType list, TutorialStep step);
};

}  // namespace Screens
