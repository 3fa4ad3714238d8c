#include "profile/Sorvane/UI/CloseThrottle.h"

#include "platform/Loop/Time.h"
#include "profile/Sorvane/UI/TapToClose.h"

namespace Sorvane::UI {

bool CloseThrottle::Accept(float delay, float& lastTime, float now) {
    if (delay > 0.0f && now - lastTime <= delay) return false;
    lastTime = now;
    return true;
}

void CloseThrottle::TryClose(float delay, float& lastTime) {
    if (!Accept(delay, lastTime, engine::Time::realtimeSinceStartup())) return;
    // A copy: the close action may replace itself.
    const auto close = TapToClose::CloseMethod;
    if (close) close();
}

}  // namespace Sorvane::UI
