/*
 * Builds the starter pack popup and the small home view that refers to it. The two are separate
 * objects linked by a popup id, with no pointer between them, and both receive the same dancer hub
 * from the menu assets. The popup's name view and rarity backgrounds come from the helpers of the
 * dancers page.
 */
#include "screens/Scene/Templates/StarterPackOfferPopupTemplate.h"

#include "profile/Sorvane/UI/ClickToClose.h"
#include "screens/Scene/Templates/DancersPageTemplate.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/PopupIds.h"
#include "screens/UI/Popups/StarterPackOfferPopup.h"
#include "screens/UI/Screens/SpecialOfferMiniView.h"

namespace Screens {

void StarterPackOfferPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {960, 1400});
    auto* popup = root.AddComponent<StarterPackOfferPopup>();
    popup->transition = assets.popupTransition;
    popup->_dancerHub = assets.dancerHub;
    // As large as the 960 by 1400 frame, so it is added before the dancer, name and rewards that
    // belong in front of it.
    popup->_bg = UiBuilder::Picture(panel, "Background", {960, 1400});
    // A set of backgrounds is loaded by the shared prefix, leaving the popup to pick one by
    // rarity.
    popup->_bgSpritesByRarity = DancersPageTemplate::SpritesByRarity("starter_bg_");
    popup->_dancerImage = UiBuilder::Picture(panel, "DancerImage", {400, 400}, {0, 350});
    popup->_dancerNameView =
        DancersPageTemplate::BuildNameView(panel, {0, 80})->GetComponent<DancerNameView>();
    popup->_otherRewards =
        ResourceItemViewTemplate::BuildList(panel, "Rewards")->GetComponent<ResourceItemViewList>();
    UiBuilder::Button(panel, "CloseButton", "Close", {0, -550})
        ->gameObject()
        ->AddComponent<Sorvane::UI::ClickToClose>();
}

void StarterPackOfferPopupTemplate::BuildMiniView(engine::GameObject& root, const MenuAssets& assets) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({220, 220});
    root.AddComponent<engine::ui::Image>();
    auto* view = root.AddComponent<SpecialOfferMiniView>();
    // The whole view is the button: it sits on the root next to the image, and no child button is
    // needed.
    view->_button = root.AddComponent<engine::ui::Button>();
    // Must be the id under which the popup is registered, as this is the view's one link to it.
    view->_popupId = PopupIds::StarterPackOfferPopup;
    view->_dancerHub = assets.dancerHub;
    view->_dancerIcon = UiBuilder::Picture(root.transform(), "DancerIcon", {180, 180});
}

}  // namespace Screens
