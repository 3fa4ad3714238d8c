#pragma once

#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on/off switch, optionally one of a group of which at most one is on.
class Toggle final : public Selectable {
public:
    Toggle() = default;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return _group.get(); }
    // Joins the group (leaving the previous one); a toggle that is on turns the group's others off.
    void setGroup(ToggleGroup* group);

    // A simulated tap: flips the toggle when it is interactable and reachable. True when the tap acted.
    bool Click();

    Event<bool> onValueChanged;

protected:
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine::ui
