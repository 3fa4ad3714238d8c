#pragma once

namespace Sorvane::UI {

// The anti-double-tap rule of the close controls: an action within the delay after the last accepted one
// (or the control's creation) is ignored.
class CloseThrottle {
public:
    // Accepts the action at the current real time, taking it as the last accepted one, and runs the shared
    // close action when it is set; does nothing within the delay.
    static void TryClose(float delay, float& lastTime);
};

}  // namespace Sorvane::UI
