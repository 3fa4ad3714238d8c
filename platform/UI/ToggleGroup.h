#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, the one that is on stays on when
// tapped.
class ToggleGroup final : public Behaviour {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return _allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(const Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace engine::ui
