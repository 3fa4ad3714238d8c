/*
 * Builds the shop page and the two cells that its coin and gem lists are made from. Build stacks
 * the sections down one scroll content at fixed offsets, then hands the free offers and their
 * buttons to the tutorial. The coin and gem lists get their template cell by prefab name, so
 * prefabs under those names have to be obtainable by the time Build runs. Special offers take
 * another path: their rows are built in place from the live data, read once during Build.
 */
#include "screens/Scene/Templates/ShopPageTemplate.h"

#include "platform/Core/Prefab.h"
#include "platform/UI/VisualState.h"
#include "profile/Config/BalancyDataBinding.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Screens/SpecialOfferViewList.h"
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"
#include "view_framework/UI/ProgressBar/TimeView.h"

namespace Screens {

namespace {

// A list of offer cells made from the named template under its "Content".
template <typename TList, typename TCell>
TList* BuildOfferList(engine::Transform* parent, const char* name, const char* cellName, float y) {
    engine::GameObject* object = UiBuilder::Child(parent, name, {1000, 700}, {0, y});
    auto* list = object->AddComponent<TList>();
    list->container = UiBuilder::Child(object->transform(), "Content")->transform();
    // The template cell is a child of the list object and not of "Content", which keeps it apart
    // from the cells spawned there. If the prefab yields no object, the list is still returned,
    // with its container set but no itemTemplate assigned.
    engine::GameObject* cell = engine::Instantiate(engine::Prefab(cellName), object->transform());
    if (cell) {
        cell->setName("ItemTemplate");
        // The template is there to be copied, so it is switched off and does not show up as an
        // offer itself.
        cell->SetActive(false);
        list->itemTemplate = cell->GetComponent<TCell>();
    }
    return list;
}

// Title, icon, amount and bonus badge, common to both cells.
template <typename TCell>
void BuildOfferCell(engine::GameObject& root, TCell& cell, engine::ui::Text*& amount) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({300, 340});
    root.AddComponent<engine::ui::Image>();
    cell._title = UiBuilder::Label(root.transform(), "Title", "", {280, 60}, {0, 130});
    cell._icon = UiBuilder::Picture(root.transform(), "Icon", {160, 160}, {0, 20});
    // The two cells keep this label in differently named fields, _coinAmount and _gemAmount, so
    // the template cannot assign it. It goes back through the reference and the caller stores it.
    // The title, icon and bonus fields have the same names in both cells and are set here.
    amount = UiBuilder::Label(root.transform(), "Amount", "", {280, 60}, {0, -80});
    engine::GameObject* bonus = UiBuilder::Child(root.transform(), "Bonus", {200, 50}, {80, 150});
    cell._bonusAmount = UiBuilder::Label(bonus->transform(), "Amount", "", {200, 50});
}

// Builds one fixed offer row and ties it to its offer through _fixedOfferId. The view is returned
// because Build later reads both its rect and its _button for the tutorial.
FreeOfferView* BuildFreeOffer(engine::Transform* parent, const char* name, const char* offerId, float y) {
    engine::GameObject* object = UiBuilder::Child(parent, name, {1000, 300}, {0, y});
    object->AddComponent<engine::ui::Image>();
    auto* view = object->AddComponent<FreeOfferView>();
    view->_fixedOfferId = offerId;
    // The state names come from the view's own constants, so the view and its VisualState cannot
    // drift apart when a name changes.
    view->_visualState =
        UiBuilder::States(object, {FreeOfferView::AvailableState, FreeOfferView::AvailableWithAdsState,
                                   FreeOfferView::NotAvailableState});
    view->_amount = UiBuilder::Label(object->transform(), "Amount", "", {300, 80}, {-250, 0});
    engine::GameObject* badgeObject = UiBuilder::Child(object->transform(), "Badge", {60, 60}, {460, 110});
    auto* badge = badgeObject->AddComponent<Keltonar::Vantrel::BadgeNotificationView>();
    badge->container = UiBuilder::Picture(badgeObject->transform(), "Dot", {60, 60})->gameObject();
    badge->countText = UiBuilder::Label(badgeObject->transform(), "Count", "", {60, 60});
    view->_badge = badge;
    view->_button = UiBuilder::Button(object->transform(), "ClaimButton", "Claim", {300, 0});
    auto* countdown = UiBuilder::Child(object->transform(), "RemainingTime", {300, 60}, {300, -100})
                          ->AddComponent<Keltonar::Vantrel::TimeView>();
    countdown->text = UiBuilder::Label(countdown->transform(), "Text", "", {300, 60});
    view->_remainingTime = countdown;
    return view;
}

void BuildSpecialOffers(engine::Transform* parent, const MenuAssets& assets, float y) {
    engine::GameObject* object = UiBuilder::Child(parent, "SpecialOffers", {1000, 600}, {0, y});
    auto* list = object->AddComponent<SpecialOfferViewList>();
    // Rows are made for the offers present at this moment. An offer that goes live after the page
    // is built gets no row from this loop.
    for (const auto& offer : BalancyDataBinding::SpecialOffers()) {
        // Empty entries are passed over, since the offer's Id is read right below for both the
        // row's name and the list entry.
        if (!offer) continue;
        engine::GameObject* row = UiBuilder::Child(object->transform(), offer->Id, {1000, 280});
        row->AddComponent<engine::ui::Image>();
        auto* view = row->AddComponent<SpecialOfferView>();
        view->_dancerHub = assets.dancerHub;
        view->_dancerIcon = UiBuilder::Picture(row->transform(), "DancerIcon", {200, 200}, {-380, 0});
        view->_rewards = ResourceItemViewTemplate::BuildList(row->transform(), "Rewards")
                             ->GetComponent<ResourceItemViewList>();
        // The id is stored beside its view, so a row can be matched to its offer without searching
        // by object name.
        list->_items.push_back({offer->Id, view});
    }
}

}  // namespace

void ShopPageTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    auto* page = root.AddComponent<ShopPage>();
    engine::ui::ScrollRect* scroll =
        UiBuilder::ScrollView(root.transform(), "Offers", {1080, 1600}, {0, -100}, 3600);
    page->_scrollRect = scroll;
    // Sections are parented to the scroll's content and not to the page root, so they move
    // together when the page is scrolled.
    engine::Transform* content = scroll->content()->transform();
    // The offsets must leave room for the heights set in the helpers. The free offers are 300 high
    // and 320 apart (-200 and -520), which leaves a gap of 20; the coin and gem lists are 700 high
    // and 750 apart (-1050 and -1800), which leaves 50. A change to one height means moving the
    // sections below it.
    FreeOfferView* freeCoins = BuildFreeOffer(content, "FreeCoinOffer", FreeCoinOfferId, -200);
    FreeOfferView* freeGems = BuildFreeOffer(content, "FreeGemOffer", FreeGemOfferId, -520);
    page->_coinOfferViewList =
        BuildOfferList<CoinOfferViewList, CoinOfferView>(content, "CoinOffers", CoinCellName, -1050);
    page->_gemOfferViewList =
        BuildOfferList<GemOfferViewList, GemOfferView>(content, "GemOffers", GemCellName, -1800);
    BuildSpecialOffers(content, assets, -2550);
    // A reference, so the assignments below write into the page's own field and not into a copy.
    ShopPage::TutorialElements& tutorial = page->_tutorialElements;
    tutorial.FreeCoinOfferView = freeCoins;
    tutorial.FreeGemOfferView = freeGems;
    tutorial.FreeCoinOfferRect = freeCoins->GetComponent<engine::RectTransform>();
    // This reads the _button that BuildFreeOffer assigned, so the free offers have to be built
    // before the tutorial is filled in.
    tutorial.FreeCoinOfferButton = freeCoins->_button->GetComponent<engine::RectTransform>();
    tutorial.FreeGemOfferRect = freeGems->GetComponent<engine::RectTransform>();
    tutorial.FreeGemOfferButton = freeGems->_button->GetComponent<engine::RectTransform>();
}

void ShopPageTemplate::BuildCoinCell(engine::GameObject& root, const MenuAssets&) {
    auto* cell = root.AddComponent<CoinOfferView>();
    engine::ui::Text* amount = nullptr;
    BuildOfferCell(root, *cell, amount);
    cell->_coinAmount = amount;
    // The price is a ready-made resource cell placed inside this one. Without that prefab the cell
    // keeps its other parts and its buy button, and _cost is not assigned.
    engine::GameObject* cost =
        engine::Instantiate(engine::Prefab(ResourceItemViewTemplate::Name), root.transform());
    if (cost) {
        cost->setName("Cost");
        cell->_cost = cost->GetComponent<ResourceItemView>();
    }
    cell->_button = UiBuilder::Button(root.transform(), "BuyButton", "Buy", {0, -140});
}

// A gem cell gets the shared parts and its amount. Unlike a coin cell, it receives no "Cost" and
// no "BuyButton" here.
void ShopPageTemplate::BuildGemCell(engine::GameObject& root, const MenuAssets&) {
    auto* cell = root.AddComponent<GemOfferView>();
    engine::ui::Text* amount = nullptr;
    BuildOfferCell(root, *cell, amount);
    cell->_gemAmount = amount;
}

}  // namespace Screens
