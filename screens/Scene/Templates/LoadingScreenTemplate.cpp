/*
 * Builds the loading screen as one image-backed root with a progress bar, linking fill image to
 * bar and bar to screen.
 */
#include "screens/Scene/Templates/LoadingScreenTemplate.h"

#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Screens/LoadingScreen.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"

namespace Screens {

void LoadingScreenTemplate::Build(engine::GameObject& root, const MenuAssets&) {
    UiBuilder::ViewRoot(root);
    root.AddComponent<engine::ui::Image>();
    auto* screen = root.AddComponent<LoadingScreen>();
    engine::GameObject* bar = UiBuilder::Child(root.transform(), "LoadingBar", {800, 40}, {0, -700});
    auto* progress = bar->AddComponent<Keltonar::Vantrel::ProgressBar>();
    engine::ui::Image* fill = UiBuilder::Picture(bar->transform(), "Fill", {800, 40});
    // Progress is drawn by the fill amount while the image keeps its full 800 width; starting at 0
    // shows an empty bar.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setFillAmount(0);
    progress->fill = fill;
    screen->_loadingBar = progress;
}

}  // namespace Screens
