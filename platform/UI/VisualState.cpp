#include "platform/UI/VisualState.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"

namespace engine::ui {

void VisualState::setStateIndex(int index) {
    const bool outside = index < 0 || (!_stateNames.empty() && index >= static_cast<int>(_stateNames.size()));
    if (outside) {
        Debug::LogWarningFormat("VisualState '{}': no state {}", gameObject() ? gameObject()->name() : "",
                                index);
        return;
    }
    if (index == _stateIndex) return;
    _stateIndex = index;
    onStateChanged.Invoke(_stateIndex);
}

std::string VisualState::stateName() const {
    if (_stateIndex < static_cast<int>(_stateNames.size())) return _stateNames[_stateIndex];
    return {};
}

bool VisualState::SetState(std::string_view name) {
    const auto found = std::find(_stateNames.begin(), _stateNames.end(), name);
    if (found == _stateNames.end()) {
        Debug::LogWarningFormat("VisualState '{}': no state named '{}'",
                                gameObject() ? gameObject()->name() : "", name);
        return false;
    }
    setStateIndex(static_cast<int>(found - _stateNames.begin()));
    return true;
}

}  // namespace engine::ui
