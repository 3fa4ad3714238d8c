#pragma once

#include "platform/Core/Component.h"

namespace engine {

// A component with the engine's lifecycle. Calls come in this order: Awake (once, when its game object is
// first active), OnEnable (each time it becomes active and enabled), Start (once, before its first Update),
// Update and LateUpdate (every frame while active and enabled), OnDisable, and OnDestroy (once, if it woke).
class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    // Enabled, on an active game object, and through OnEnable.
    bool isActiveAndEnabled() const { return _enabledNow; }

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

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNow = false;
};

}  // namespace engine
