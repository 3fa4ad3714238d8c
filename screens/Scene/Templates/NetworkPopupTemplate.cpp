/*
 * Builds the connection popup with fixed title and message texts. Only the transition and the
 * retry button are handed to the popup component, so a change of wording is made here and not in
 * the component.
 */
#include "screens/Scene/Templates/NetworkPopupTemplate.h"

#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/NetworkPopup.h"

namespace Screens {

void NetworkPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 700});
    auto* popup = root.AddComponent<NetworkPopup>();
    popup->transition = assets.popupTransition;
    UiBuilder::Label(panel, "Title", "No Internet", {800, 90}, {0, 250});
    UiBuilder::Label(panel, "Message", "Please check your connection and try again.", {800, 300}, {0, 40});
    popup->_retryButton = UiBuilder::Button(panel, "RetryButton", "Retry", {0, -250});
}

}  // namespace Screens
