/*
 * Wires a button on the same object to the shared close throttle, adding the button when there is
 * none.
 */
#include "profile/Sorvane/UI/ClickToClose.h"

#include "platform/Core/GameObject.h"
#include "platform/Loop/Time.h"
#include "profile/Sorvane/UI/CloseThrottle.h"

namespace Sorvane::UI {

ClickToClose::ClickToClose() : _time(engine::Time::realtimeSinceStartup()) {}

void ClickToClose::Awake() {
    _button = GetComponent<engine::ui::Button>();
    if (!_button) _button = gameObject()->AddComponent<engine::ui::Button>();
    _button->onClick += engine::Delegate<>(this, &ClickToClose::OnClick);
}

void ClickToClose::OnDestroy() {
    // Removal is by an equal delegate, so object and method must match those given in Awake.
    if (_button) _button->onClick -= engine::Delegate<>(this, &ClickToClose::OnClick);
}

void ClickToClose::OnClick() {
    CloseThrottle::TryClose(_delay, _time);
}

}  // namespace Sorvane::UI
