/*
 * Builds the popup that asks the player to confirm a coin offer, with the item on the left and its
 * cost on the right. Both are clones of the same resource item prefab, which must be registered
 * first.
 */
#include "screens/Scene/Templates/CoinOfferConfirmPopupTemplate.h"

#include "platform/Core/Prefab.h"
#include "profile/Sorvane/UI/ClickToClose.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/CoinOfferConfirmPopup.h"

namespace Screens {

namespace {

// Returns null when the prefab gives no object, and the popup's field is then null too. The clone
// brings its own size, so only name and position are set.
ResourceItemView* ItemView(engine::Transform* panel, const char* name, engine::Vector2 position) {
    engine::GameObject* item = engine::Instantiate(engine::Prefab(ResourceItemViewTemplate::Name), panel);
    if (!item) return nullptr;
    item->setName(name);
    item->GetComponent<engine::RectTransform>()->setAnchoredPosition(position);
    return item->GetComponent<ResourceItemView>();
}

}  // namespace

void CoinOfferConfirmPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 800});
    auto* popup = root.AddComponent<CoinOfferConfirmPopup>();
    popup->transition = assets.popupTransition;
    popup->_message = UiBuilder::Label(panel, "Message", "", {800, 120}, {0, 280});
    popup->_coinItem = ItemView(panel, "CoinItem", {-150, 40});
    popup->_unlockCost = ItemView(panel, "Cost", {150, 40});
    popup->_confirmButton = UiBuilder::Button(panel, "ConfirmButton", "Buy", {200, -300});
    // The popup gets no reference to this button; ClickToClose on the button's own object handles
    // the press.
    UiBuilder::Button(panel, "CloseButton", "Close", {-200, -300})
        ->gameObject()
        ->AddComponent<Sorvane::UI::ClickToClose>();
}

}  // namespace Screens
