#include "platform/Core/Behaviour.h"

#include "platform/Core/World.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!destroyed()) World::Instance().OnBehaviourEnabledChanged(this);
}

}  // namespace engine
