/*
 * Builds the song choice widget as a single button whose look is set by two separate visual
 * states, one on the root and one on the background, with two text lines for the view to fill.
 */
#include "screens/Scene/Templates/SongSelectionViewTemplate.h"

#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/SongSelectionView.h"

namespace Screens {

void SongSelectionViewTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({700, 200});
    // The image gives the button on this same object an area that can be tapped.
    root.AddComponent<engine::ui::Image>();
    auto* view = root.AddComponent<SongSelectionView>();
    view->_button = root.AddComponent<engine::ui::Button>();
    view->_gameFlowController = assets.gameFlowController;
    view->_vs = UiBuilder::States(&root, {"Song", "AllRandom", "RandomEasy", "RandomNormal", "RandomHard"});
    // The background has its own, shorter list of states, so a state number of the root does not
    // carry over to it.
    view->_vsBackground =
        UiBuilder::States(UiBuilder::Picture(root.transform(), "Background", {700, 200})->gameObject(),
                          {"Any", "Easy", "Normal", "Hard"});
    view->_primaryText = UiBuilder::Label(root.transform(), "Primary", "", {640, 70}, {0, 30});
    view->_secondaryText = UiBuilder::Label(root.transform(), "Secondary", "", {640, 50}, {0, -40});
}

}  // namespace Screens
