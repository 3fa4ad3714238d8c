/*
 * Builds the popup that offers to unlock a song, showing the song as a view-only row with its
 * price below. The unlock button is handed to the popup component, which has to react to it, while
 * the close button works through the component added to it.
 */
#include "screens/Scene/Templates/SongUnlockPopupTemplate.h"

#include "profile/Sorvane/UI/ClickToClose.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/Templates/SongViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/SongUnlockPopup.h"

namespace Screens {

void SongUnlockPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 900});
    auto* popup = root.AddComponent<SongUnlockPopup>();
    popup->transition = assets.popupTransition;
    UiBuilder::Label(panel, "Title", "Unlock Song", {800, 90}, {0, 360});
    popup->_songView = SongViewTemplate::Instantiate(panel, "Song", true);
    // The row is null when its prefab yields no object. The rest of the popup is still built then.
    if (popup->_songView)
        popup->_songView->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, 180});
    popup->_unlockCost =
        ResourceItemViewTemplate::BuildList(panel, "UnlockCost")->GetComponent<ResourceItemViewList>();
    popup->_unlockButton = UiBuilder::Button(panel, "UnlockButton", "Unlock", {200, -320});
    UiBuilder::Button(panel, "CloseButton", "Close", {-200, -320})
        ->gameObject()
        ->AddComponent<Sorvane::UI::ClickToClose>();
}

}  // namespace Screens
