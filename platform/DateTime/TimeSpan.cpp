/*
 * Builds durations from fractional units through one helper that rounds to the nearest tick and
 * checks the range.
 */
#include "platform/DateTime/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Converting a double beyond the int64_t range is undefined, so the limit sits a little below
    // the largest value, about 9.22e18. NaN and infinity are caught by the same test.
    if (!std::isfinite(ticks) || ticks >= 9.2e18 || ticks <= -9.2e18)
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

}  // namespace engine
