#include "platform/UI/ToggleGroup.h"

#include <algorithm>

#include "platform/UI/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const auto& toggle : _toggles) {
        if (toggle) live.push_back(toggle.get());
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const auto found = std::find(_toggles.begin(), _toggles.end(), &toggle);
    if (found == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& each) { return !each || each.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    for (Toggle* other : toggles()) {
        if (other == &toggle) continue;
        if (notify) {
            other->setIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = toggles();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    for (Toggle* toggle : toggles()) {
        if (notify) {
            toggle->setIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = allowed;
}

}  // namespace engine::ui
