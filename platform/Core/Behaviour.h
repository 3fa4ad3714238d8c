#pragma once

#include <cstdint>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Routine.h"
#include "platform/Core/BehaviourCalls.h"
#include "platform/Core/Component.h"

namespace engine {

// A component with the engine's lifecycle. Calls come in this order: Awake (once, when its game object is
// first active), OnEnable (each time it becomes active and enabled), Start (once, before its first Update),
// Update and LateUpdate (every frame while active and enabled), OnDisable, and OnDestroy (once, if it woke).
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    // Enabled, on an active game object, and through OnEnable.
    bool isActiveAndEnabled() const { return _enabledNow; }

    // Starts a routine owned by this behaviour (body: any callable returning a Task<void>): its first step
    // runs now, and it stops (its current wait ends with cancellation) when the behaviour is disabled or
    // destroyed. A behaviour that is not active and enabled starts nothing and logs an error.
    template <typename Body>
    Routine StartCoroutine(Body body) {
        if (!CanStartCoroutine()) return {};
        return Routine::Start(_routineSource.token(), std::move(body));
    }
    void StopCoroutine(Routine& routine) { routine.Stop(); }
    void StopAllCoroutines();
    // Cancelled when this behaviour is destroyed.
    CancellationToken GetCancellationTokenOnDestroy() const { return _destroySource.token(); }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend struct BehaviourCalls;

    void CancelOnDestroy();
    // Logs why not when the behaviour cannot start a routine now.
    bool CanStartCoroutine() const;

    CancellationTokenSource _routineSource;
    CancellationTokenSource _destroySource;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNow = false;
    // Set when registered: the creation order the lifecycle calls follow, and the calls the type has.
    uint64_t _order = 0;
    BehaviourCalls _calls;
};

}  // namespace engine
