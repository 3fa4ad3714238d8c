#include "profile/Sorvane/UI/CloseThrottle.h"

#include "platform/Loop/Time.h"
#include "profile/Sorvane/UI/TapToClose.h"

namespace Sorvane::UI {

void CloseThrottle::TryClose(float delay, float& lastTime) {
    const float now = engine::Time::realtimeSinceStartup();
    if (delay > 0.0f && now - lastTime <= delay) return;
    lastTime = now;
    // A copy: the close action may replace itself.
    const auto close = TapToClose::CloseMethod;
    if (close) close();
}

}  // namespace Sorvane::UI
