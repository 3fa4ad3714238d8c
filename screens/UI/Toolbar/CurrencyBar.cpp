/*
 * Publishes the bar that woke last as the instance and counts hides of the player's card: after
 * two hides, one show leaves it hidden.
 */
#include "screens/UI/Toolbar/CurrencyBar.h"

#include "platform/Core/GameObject.h"

namespace Screens {

void CurrencyBar::Awake() {
    _instance = this;
}

void CurrencyBar::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void CurrencyBar::HideUserBar() {
    ++_userBarHideCount;
    if (_userBar) _userBar->gameObject()->SetActive(false);
}

void CurrencyBar::ShowUserBar() {
    --_userBarHideCount;
    if (_userBarHideCount <= 0 && _userBar) _userBar->gameObject()->SetActive(true);
}

}  // namespace Screens
