/*
 * Assembles the congratulation screen on an empty root and hands its component the references it
 * works with. The reward list and the button go into the component's fields, while the title and
 * description are laid down as finished labels.
 */
#include "screens/Scene/Templates/FTUECongratsScreenTemplate.h"

#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Screens/FTUECongratsScreen.h"

namespace Screens {

void FTUECongratsScreenTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    root.AddComponent<engine::ui::Image>();
    auto* screen = root.AddComponent<FTUECongratsScreen>();
    screen->_gameFlowController = assets.gameFlowController;
    // A default-built Data supplies both label texts, so a change to the struct's defaults also
    // changes the built screen.
    const FTUECongratsScreen::Data defaults;
    UiBuilder::Label(root.transform(), "Title", defaults.Title, {900, 120}, {0, 600});
    UiBuilder::Label(root.transform(), "Description", defaults.Description, {900, 200}, {0, 400});
    engine::GameObject* rewards = ResourceItemViewTemplate::BuildList(root.transform(), "Rewards");
    screen->_rewardsList = rewards->GetComponent<ResourceItemViewList>();
    screen->_letsGoButton = UiBuilder::Button(root.transform(), "LetsGoButton", "Let's go", {0, -600});
}

}  // namespace Screens
