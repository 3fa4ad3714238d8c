/*
 * Assembles the rewards popup on the caller's root and gives the popup component pointers to the
 * parts it works with. One list object serves two components: the popup takes its
 * ResourceItemViewList, while the AppearableList takes the object itself as something to make
 * appear. The popup needs no field for closing, because the button carries its own component for
 * that.
 */
#include "screens/Scene/Templates/RewardsPopupTemplate.h"

#include "profile/Sorvane/UI/ClickToClose.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Popups/RewardsPopup.h"
#include "view_framework/UI/AppearableList/AppearableList.h"

namespace Screens {

void RewardsPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 800});
    auto* popup = root.AddComponent<RewardsPopup>();
    popup->transition = assets.popupTransition;
    UiBuilder::Label(panel, "Title", "Rewards", {800, 90}, {0, 300});
    engine::GameObject* rewards = ResourceItemViewTemplate::BuildList(panel, "Rewards");
    popup->_rewards = rewards->GetComponent<ResourceItemViewList>();
    auto* appearing = root.AddComponent<Keltonar::Vantrel::AppearableList>();
    appearing->appearableObjects.emplace_back(rewards);
    popup->_appearableList = appearing;
    engine::ui::Button* close = UiBuilder::Button(panel, "CloseButton", "Claim", {0, -300});
    close->gameObject()->AddComponent<Sorvane::UI::ClickToClose>();
    // The tutorial points at parts built above, so these two lines have to stay after the panel
    // and the button exist.
    popup->_tutorialElements.Panel = panel->GetComponent<engine::RectTransform>();
    popup->_tutorialElements.CloseButton = close->GetComponent<engine::RectTransform>();
}

}  // namespace Screens
