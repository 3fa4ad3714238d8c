#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Events/Event.h"

namespace engine::ui {

// Switches a widget between numbered states, which may also carry names ("Locked", "Selected"). The look
// of each state is scene data; code reads and sets the index or the name.
class VisualState final : public Behaviour {
public:
    VisualState() = default;

    // The names of states 0, 1, ...; a widget without names still takes any index from 0.
    const std::vector<std::string>& stateNames() const { return _stateNames; }
    void setStateNames(std::vector<std::string> names) { _stateNames = std::move(names); }

    int stateIndex() const { return _stateIndex; }
    // Negative indexes and, when names are given, indexes past the last name are logged and ignored.
    void setStateIndex(int index);
    // The current state's name; empty when it has none.
    std::string stateName() const;
    // Switches to the named state; an unknown name is logged and ignored. True when the name is known.
    bool SetState(std::string_view name);

    // Raised with the new index whenever the state changes.
    Event<int> onStateChanged;

private:
    std::vector<std::string> _stateNames;
    int _stateIndex = 0;
};

}  // namespace engine::ui
