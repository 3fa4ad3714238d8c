/*
 * Builds the popup that confirms unlocking a dancer, showing picture, rarity, name and cost. The
 * rarity marker and name plate come from DancersPageTemplate and the cost list from
 * ResourceItemViewTemplate, so a change to those helpers shows here as well as on the dancers
 * page.
 */
#include "screens/Scene/Templates/DancerUnlockConfirmPopupTemplate.h"

#include "profile/Sorvane/UI/ClickToClose.h"
#include "screens/Scene/Templates/DancersPageTemplate.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/DancerUnlockConfirmPopup.h"

namespace Screens {

void DancerUnlockConfirmPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 1100});
    auto* popup = root.AddComponent<DancerUnlockConfirmPopup>();
    popup->transition = assets.popupTransition;
    popup->_dancerHub = assets.dancerHub;
    popup->_dancerImage = UiBuilder::Picture(panel, "DancerImage", {300, 300}, {0, 300});
    popup->_vsRarity = DancersPageTemplate::BuildRarityState(panel, {-200, 300});
    // The helper returns the object and not its view, so the component is fetched from it.
    popup->_dancerNameView =
        DancersPageTemplate::BuildNameView(panel, {0, 80})->GetComponent<DancerNameView>();
    popup->_unlockCost =
        ResourceItemViewTemplate::BuildList(panel, "UnlockCost")->GetComponent<ResourceItemViewList>();
    popup->_confirmButton = UiBuilder::Button(panel, "ConfirmButton", "Unlock", {200, -400});
    // Closing needs no field in the popup, because ClickToClose sits on the button itself.
    UiBuilder::Button(panel, "CloseButton", "Close", {-200, -400})
        ->gameObject()
        ->AddComponent<Sorvane::UI::ClickToClose>();
}

}  // namespace Screens
