#include "profile/Config/ServerClock.h"

#include <cmath>

#include "platform/DateTime/DateTime.h"
#include "platform/DateTime/TimeSpan.h"
#include "platform/Loop/Time.h"

namespace LiveContent {

uint64_t ServerClock::Now() {
    if (!_anchor) {
        const int64_t ticks = engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
        return ticks <= 0 ? 0 : static_cast<uint64_t>(ticks / engine::TimeSpan::TicksPerSecond);
    }
    const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - _anchor->realtime;
    // The frame loop's real time may be reset under a running clock; never run backwards past the anchor.
    return _anchor->unixSeconds + (elapsed > 0 ? static_cast<uint64_t>(std::floor(elapsed)) : 0);
}

void ServerClock::Set(uint64_t unixSeconds) {
    _anchor = Anchor{unixSeconds, engine::Time::realtimeSinceStartupAsDouble()};
}

void ServerClock::Reset() {
    _anchor.reset();
}

}  // namespace LiveContent
