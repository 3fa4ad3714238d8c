#include "platform/Core/Behaviour.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Log/Debug.h"

namespace engine {

Behaviour::~Behaviour() {
    World::Instance().Forget(this);
}

void Behaviour::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!destroyed()) World::Instance().OnBehaviourEnabledChanged(this);
}

bool Behaviour::CanStartCoroutine() const {
    if (_enabledNow) return true;
    Debug::LogError("Coroutine couldn't be started because the game object '" + gameObject()->name() +
                    "' is inactive or its " + GetTypeName() + " is disabled");
    return false;
}

void Behaviour::StopAllCoroutines() {
    // Nothing holds the token or waits on it: there is nothing to stop, and the source can stay.
    if (!_routineSource.IsObserved() && !_routineSource.IsCancellationRequested()) return;
    _routineSource.Cancel();
    _routineSource = CancellationTokenSource();
}

void Behaviour::CancelOnDestroy() {
    _routineSource.Cancel();
    _destroySource.Cancel();
}

}  // namespace engine
