/*
 * Builds the first-run choice screen by placing copies of the dancers page's cell directly under
 * the root, then adding the name label, rarity badge, play button and a music player. What it
 * makes is stored in the screen component's fields.
 */
#include "screens/Scene/Templates/FTUESelectCharacterScreenTemplate.h"

#include <string>

#include "platform/Core/Prefab.h"
#include "screens/Scene/Templates/DancersPageTemplate.h"
#include "screens/Scene/Templates/MenuMusicTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Screens/DancerView.h"
#include "screens/UI/Screens/FTUESelectCharacterScreen.h"

namespace Screens {

void FTUESelectCharacterScreenTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    root.AddComponent<engine::ui::Image>();
    auto* screen = root.AddComponent<FTUESelectCharacterScreen>();
    screen->_gameFlowController = assets.gameFlowController;
    for (int i = 0; i < CellCount; ++i) {
        engine::GameObject* cell =
            engine::Instantiate(engine::Prefab(DancersPageTemplate::CellName), root.transform());
        // A cell that cannot be instantiated is skipped, so the view list may be shorter than
        // CellCount and an index into it need not match the number in the cell's name.
        if (!cell) continue;
        cell->setName("Dancer" + std::to_string(i + 1));
        // The first cell, "Dancer1", goes to x -160 and the second, "Dancer2", to x 160.
        if (auto* rect = cell->GetComponent<engine::RectTransform>())
            rect->setAnchoredPosition({i == 0 ? -160.0f : 160.0f, -500});
        screen->_dancerViews.push_back(cell->GetComponent<DancerView>());
    }
    screen->_dancerName = UiBuilder::Label(root.transform(), "DancerName", "", {600, 100}, {0, 700});
    screen->_rarityBadgeImage = UiBuilder::Picture(root.transform(), "RarityBadge", {80, 80}, {-340, 700});
    screen->_rarityBadgeSpritesByRarity = DancersPageTemplate::SpritesByRarity("rarity_badge_");
    screen->_playButton = UiBuilder::Button(root.transform(), "PlayButton", "Play", {0, -800});
    screen->_bgmPlayer = MenuMusicTemplate::Build("Music", root.transform(), assets);
}

}  // namespace Screens
