#include "screens/UI/Screens/LoadingScreen.h"

namespace Screens {

void LoadingScreen::OnEnable() {
    _instance = this;
    // Every showing starts from an empty bar.
    if (_loadingBar) _loadingBar->SetPercentage(0);
}

void LoadingScreen::OnDisable() {
    if (_instance.get() == this) _instance.reset();
}

void LoadingScreen::ShowProgress(float progress, float duration) {
    if (_loadingBar) _loadingBar->AnimatePercentage(progress, duration);
}

}  // namespace Screens
