/*
 * Builds the popup shown when a currency runs short. The popup component gets the resource hub,
 * the icon and the shop button, while the message is fixed text.
 */
#include "screens/Scene/Templates/InsufficientCurrencyPopupTemplate.h"

#include "profile/Sorvane/UI/ClickToClose.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/InsufficientCurrencyPopup.h"

namespace Screens {

void InsufficientCurrencyPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 700});
    auto* popup = root.AddComponent<InsufficientCurrencyPopup>();
    popup->transition = assets.popupTransition;
    popup->_resourceItemHub = assets.resourceItemHub;
    popup->_icon = UiBuilder::Picture(panel, "Icon", {160, 160}, {0, 200});
    UiBuilder::Label(panel, "Message", "Not enough! Get more in the shop.", {800, 120}, {0, 20});
    popup->_shopButton = UiBuilder::Button(panel, "ShopButton", "Shop", {200, -250});
    // The close button is not stored in the popup: the component added to its object handles the
    // click by itself.
    UiBuilder::Button(panel, "CloseButton", "Close", {-200, -250})
        ->gameObject()
        ->AddComponent<Sorvane::UI::ClickToClose>();
}

}  // namespace Screens
