/*
 * Keeps a toggle's state in step with its optional group, which hears of every switch to on and
 * may refuse a switch to off.
 */
#include "platform/UI/Toggle.h"

#include "platform/UI/ToggleGroup.h"

namespace engine::ui {

void Toggle::setGroup(ToggleGroup* group) {
    if (_group.get() == group) return;
    if (_group) _group->UnregisterToggle(*this);
    _group = group;
    if (!group) return;
    group->RegisterToggle(*this);
    if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    // The last toggle on in a group that must keep one on stays on.
    if (!on && _group && !_group->allowSwitchOff() && _group->ActiveToggles().size() == 1) return;
    // Stored before the group and the listeners are told, so both see the new state and a nested
    // Set to the same value returns at once.
    _isOn = on;
    if (on && _group) _group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(_isOn);
}

bool Toggle::Click() {
    if (!CanTap()) return false;
    setIsOn(!_isOn);
    return true;
}

void Toggle::OnDestroy() {
    if (_group) _group->UnregisterToggle(*this);
    Selectable::OnDestroy();
}

}  // namespace engine::ui
