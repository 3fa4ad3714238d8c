/*
 * Scrolls the shop to a requested offer list, logs each visit and plays the free-offer tutorials.
 * A request arrives in two ways: an enabled page hears ShowShopEvent and scrolls straight away,
 * while a page being opened finds the type in ResourceToShow and scrolls in OnAfterShow. Both end
 * in ScrollTo, which gets its target from ListOf.
 */
#include "screens/UI/Screens/ShopPage.h"

#include <memory>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Reflection/TypeRegistry.h"
#include "profile/Sorvane/Utils/UtilityExtensions.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "view_framework/EventBus/KEventBus.h"

ENGINE_REGISTER_TYPE(Screens::ShopPage::ShowShopEvent, Keltonar::Vantrel::KEventArgs, "ShowShopEvent",
                     "Screens.ShopPage.ShowShopEvent")

namespace Screens {

using Keltonar::Vantrel::KEventBus;
using Keltonar::Vantrel::KEventListener;
using LiveContent::ResourceType;

void ShopPage::ShowShop(ResourceType type) {
    KEventBus::Dispatch<ShowShopEvent>(std::make_shared<ShowShopEvent>(type));
}

void ShopPage::OnEnable() {
    KEventBus::AddListener<ShowShopEvent>(KEventListener(this, &ShopPage::OnShowShop));
}

void ShopPage::OnDisable() {
    KEventBus::RemoveListener<ShowShopEvent>(KEventListener(this, &ShopPage::OnShowShop));
}

void ShopPage::OnShowShop(Keltonar::Vantrel::KEventArgs& args) {
    const auto request = args.GetData<ShowShopEvent>();
    if (request) ScrollTo(request->Type, ScrollSeconds);
}

void ShopPage::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    // Logs the origin last written by HomeScreen or MainPage, which therefore has to be set before
    // this page shows.
    GameSettings::GameEventTracking::CoreloopHome::LogShopView(EntrySurface, PlayerProfile::Level());
    ScrollTo(ResourceToShow, ScrollSeconds);
    // Cleared after use so that the next ordinary visit does not scroll; None matches no list in
    // ListOf.
    ResourceToShow = ResourceType::None;
}

engine::RectTransform* ShopPage::ListOf(ResourceType type) const {
    // A type whose list is not bound in the scene also ends at null, which ScrollTo takes as
    // nothing to do.
    if (type == ResourceType::Gem && _gemOfferViewList)
        return _gemOfferViewList->GetComponent<engine::RectTransform>();
    if (type == ResourceType::Coin && _coinOfferViewList)
        return _coinOfferViewList->GetComponent<engine::RectTransform>();
    return nullptr;
}

void ShopPage::ScrollTo(ResourceType type, float seconds) {
    engine::RectTransform* list = ListOf(type);
    if (list) Sorvane::Utils::UtilityExtensions::VerticalScrollToElement(_scrollRect.get(), list, seconds);
}

engine::Task<void> ShopPage::CheckPlayTutorials() {
    // The page may be destroyed while the coin tutorial is awaited; self shows whether
    // _tutorialElements can still be read afterwards.
    const engine::Ref<ShopPage> self(this);
    TutorialStep coins;
    coins.FocusTarget = _tutorialElements.FreeCoinOfferRect;
    coins.ActivateTarget = _tutorialElements.FreeCoinOfferButton;
    coins.NpcMessage = "This is your daily free coins. Claim it now and come back every day for more!";
    // Awaited so that the gem tutorial begins only once this one has ended or been skipped.
    co_await PlayFreeOfferTutorial(TutorialTopic::FreeCoinOffer, _tutorialElements.FreeCoinOfferView,
                                   ResourceType::Coin, std::move(coins));
    if (!self) co_return;
    TutorialStep gems;
    gems.DelaySeconds = 0.5f;
    gems.FocusTarget = _tutorialElements.FreeGemOfferRect;
    gems.ActivateTarget = _tutorialElements.FreeGemOfferButton;
    gems.NpcMessage = "This is your daily free gems. Claim it now and come back every day for more!";
    co_await PlayFreeOfferTutorial(TutorialTopic::FreeGemOffer, _tutorialElements.FreeGemOfferView,
                                   ResourceType::Gem, std::move(gems));
}

engine::Task<void> ShopPage::PlayFreeOfferTutorial(TutorialTopic topic, engine::Ref<FreeOfferView> view,
                                                   ResourceType list, TutorialStep step) {
    const Profile* profile = PlayerProfile::Get();
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    if (!profile || !overlay || !view || !view->Offer) co_return;
    // The step's callback claims the offer, so it is not played with no claim left. The topic is
    // not marked done here, and a later call can try again.
    if (profile->Tutorial->IsTopicDone(topic) || !profile->Shop->IsFreeOfferAvailable(view->Offer->Id))
        co_return;
    // Zero seconds instead of ScrollSeconds, so the list is not still gliding when the overlay
    // points at the offer.
    ScrollTo(list, 0);
    // The callback runs later and checks view again, since the offer view may be gone by then; the
    // claim takes the same path as OnButtonClick.
    step.Callback = [view] {
        if (view) view->OnButtonClick().Forget();
    };
    co_await overlay->PlayStepsAndStayOn(topic, {std::move(step)});
}

}  // namespace Screens
