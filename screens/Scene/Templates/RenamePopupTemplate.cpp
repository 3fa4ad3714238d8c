/*
 * Builds the rename popup: three text lines, an input field, an error line and two buttons. The
 * text lines start empty and are passed to the popup component, which is left to fill them.
 */
#include "screens/Scene/Templates/RenamePopupTemplate.h"

#include "platform/UI/InputField.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/RenamePopup.h"

namespace Screens {

void RenamePopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 900});
    auto* popup = root.AddComponent<RenamePopup>();
    popup->transition = assets.popupTransition;
    popup->_titleText = UiBuilder::Label(panel, "Title", "", {800, 90}, {0, 350});
    popup->_descriptionText = UiBuilder::Label(panel, "Description", "", {800, 90}, {0, 250});
    popup->_renameCountText = UiBuilder::Label(panel, "RenameCount", "", {800, 70}, {0, 160});
    engine::GameObject* input = UiBuilder::Child(panel, "NameInput", {700, 110}, {0, 40});
    // The field's object carries its own image as a backdrop, and the typed text is drawn by a
    // separate child label, slightly smaller than the field.
    input->AddComponent<engine::ui::Image>();
    auto* field = input->AddComponent<engine::ui::InputField>();
    field->setTextComponent(UiBuilder::Label(input->transform(), "Text", "", {680, 100}));
    popup->_nameInputField = field;
    engine::ui::Text* error = UiBuilder::Label(panel, "Error", "", {800, 70}, {0, -60});
    // Only the label's object is switched off; the popup still gets the reference, so it can
    // activate the line when there is an error to show.
    error->gameObject()->SetActive(false);
    popup->_errorText = error;
    popup->_renameButton = UiBuilder::Button(panel, "RenameButton", "Rename", {200, -300});
    popup->_closeButton = UiBuilder::Button(panel, "CloseButton", "Close", {-200, -300});
}

}  // namespace Screens
