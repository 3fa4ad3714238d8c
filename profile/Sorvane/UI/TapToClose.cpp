/*
 * Sends each pointer press to the shared close throttle, counting the first delay from this
 * control's creation.
 */
#include "profile/Sorvane/UI/TapToClose.h"

#include "platform/Loop/Time.h"
#include "profile/Sorvane/UI/CloseThrottle.h"

namespace Sorvane::UI {

TapToClose::TapToClose() : _time(engine::Time::realtimeSinceStartup()) {}

void TapToClose::OnPointerDown(engine::PointerEventData&) {
    CloseThrottle::TryClose(_delay, _time);
}

}  // namespace Sorvane::UI
