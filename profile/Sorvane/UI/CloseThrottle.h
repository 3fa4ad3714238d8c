#pragma once

namespace Sorvane::UI {

// The anti-double-tap rule of the close controls: an action within the delay after the last accepted one
// (or the control's creation) is ignored.
class CloseThrottle {
public:
    // True, and the time taken as the last accepted action, when the action at now may close.
    static bool Accept(float delay, float& lastTime, float now);
    // Accepts the action at the current real time and runs the shared close action when it is set.
    static void TryClose(float delay, float& lastTime);
};

}  // namespace Sorvane::UI
