/*
 * Adds the game screen component to the root and gives it the shared gameplay context, creating no
 * widgets of its own.
 */
#include "screens/Scene/Templates/GameScreenTemplate.h"

#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Screens/GameScreen.h"

namespace Screens {

void GameScreenTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    root.AddComponent<GameScreen>()->_gameContext = assets.gameContext;
}

}  // namespace Screens
