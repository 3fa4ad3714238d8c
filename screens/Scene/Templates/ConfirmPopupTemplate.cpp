/*
 * Builds a general message popup with a title, a message and two buttons. The button texts are
 * handed to the popup along with the buttons, so it can replace the "OK" and "Close" set here.
 */
#include "screens/Scene/Templates/ConfirmPopupTemplate.h"

#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/ConfirmPopup.h"

namespace Screens {

void ConfirmPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 700});
    auto* popup = root.AddComponent<ConfirmPopup>();
    popup->transition = assets.popupTransition;
    popup->_titleText = UiBuilder::Label(panel, "Title", "Notice", {800, 90}, {0, 250});
    popup->_messageText = UiBuilder::Label(panel, "Message", "", {800, 300}, {0, 40});
    // One local serves both buttons: the second Button call overwrites it, so the confirm text
    // must be stored before that call.
    engine::ui::Text* label = nullptr;
    popup->_confirmButton = UiBuilder::Button(panel, "ConfirmButton", "OK", {200, -250}, &label);
    popup->_confirmButtonText = label;
    popup->_cancelButton = UiBuilder::Button(panel, "CancelButton", "Close", {-200, -250}, &label);
    popup->_cancelButtonText = label;
}

}  // namespace Screens
